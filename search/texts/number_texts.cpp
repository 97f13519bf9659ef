#include "number_texts.h"

#include <algorithm>
#include <cmath>

std::string grouped(uint64_t value) {
  std::string digits = std::to_string(value);
  if (digits.size() <= 4) return digits;
  std::string text;
  for (size_t k = 0; k < digits.size(); ++k) {
    if (k > 0 && (digits.size() - k) % 3 == 0) text += "\u00A0";
    text += digits[k];
  }
  return text;
}

std::string grouped(double value) {
  return whole_text(value, Digits::Grouped);
}

std::string whole_text(double value, Digits digits) {
  const double whole = std::round(std::max(0.0, value));
  const uint64_t number = whole >= 0x1p64 ? UINT64_MAX : uint64_t(whole);
  return whole_text(number, digits);
}

std::string whole_text(uint64_t value, Digits digits) {
  return digits == Digits::Grouped ? grouped(value) : std::to_string(value);
}
