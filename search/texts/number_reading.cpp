/*
 * Reads numbers out of text under one strict rule: digits alone, so a sign, a space or an empty
 * text gives no number, and neither does a value too large for its type.
 */
#include "number_reading.h"

#include <charconv>

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<uint64_t> whole_number(std::string_view digits) {
  if (!all_digits(digits)) return std::nullopt;
  uint64_t number = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (parsed.ec != std::errc()) return std::nullopt;
  return number;
}

std::optional<BigCount> big_number(std::string_view digits) {
  if (!all_digits(digits)) return std::nullopt;
  BigCount number = 0;
  for (char c : digits) {
    const auto digit = unsigned(c - '0');
    // Tests before multiplying, since the product could wrap round unnoticed: number * 10 + digit
    // fits exactly when number is at most (max - digit) / 10, rounded down.
    if (number > (~BigCount(0) - digit) / 10) return std::nullopt;
    number = number * 10 + digit;
  }
  return number;
}

std::string refused(std::string_view name, std::string_view value, const std::string& why) {
  return std::string(name) + " = " + std::string(value) + ": " + why;
}
