#pragma once

#include <string>
#include <string_view>

// The check code that ends a summary, over every byte before its line: "Kod kontrolny: " and
// four groups of four hexadecimal digits of a keyed SHA-256.
inline constexpr std::string_view kCheckCodeLabel = "Kod kontrolny: ";
std::string summary_check_code(std::string_view body);
