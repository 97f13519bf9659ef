#pragma once

#include <cstdint>
#include <string>

// The texts of a run's figures, as the window's labels show them.
std::string duration_text(float seconds, char separator);
std::string count_text(int64_t count);
std::string checked_text(long double checked, char separator);
std::string non_promising_text(const std::string& checked, int64_t promising, char separator);
std::string total_text(int32_t n, char separator);
