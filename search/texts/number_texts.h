#pragma once

#include <cstdint>
#include <string>

#include "big_count.h"

// A whole number as the window writes it, its thousands apart: "15 721", "4 968 057 848"; the
// space is a no-break one, so that a number is never split at a line's end. Four digits stay
// together ("2680"), as Polish typesetting has them.
std::string grouped(uint64_t value);
// The nearest whole number, grouped; negative values do not occur.
std::string grouped(double value);

// Whole numbers as the command line prints them for scripts, or grouped as the window shows them.
enum class Digits { Plain, Grouped };
std::string whole_text(uint64_t value, Digits digits);
std::string whole_text(double value, Digits digits);
std::string big_text(BigCount value, Digits digits);
// A count read at a glance: three digits and a power of ten, "9,73 · 10¹²", from a million on;
// smaller counts grouped.
std::string readable_count(BigCount value);
