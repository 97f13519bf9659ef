#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// SHA-256 of a byte string, for the check code of an exercise's summary and the draw of a
// student's questions: the same digest on every machine, with no library to install.
std::array<uint8_t, 32> sha256(std::string_view bytes);
