#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "big_count.h"

// A whole number written in digits alone, as fields and the command line take it; none where
// the text is anything else or the number does not fit 64 bits.
std::optional<uint64_t> whole_number(std::string_view digits);

// A value refused on a command line: "K = 93: " and why, so that the reader sees which argument
// and which value were refused.
std::string refused(std::string_view name, std::string_view value, const std::string& why);

// The same for numbers to 128 bits.
std::optional<BigCount> big_number(std::string_view digits);

// Whether the text is digits alone, and some.
bool all_digits(std::string_view text);
