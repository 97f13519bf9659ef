/*
 * Writes counts as text, plain or with thousands grouped, and large ones as three digits and a
 * power of ten. The grouping works on decimal digits already made, so 64-bit and wider counts
 * share it.
 */
#include "number_texts.h"

#include <algorithm>
#include <cmath>

#include "translation.h"

namespace {

std::string grouped_digits(const std::string& digits) {
  if (digits.size() <= 4) return digits;
  std::string text;
  for (size_t k = 0; k < digits.size(); ++k) {
    // A space goes in where a multiple of three digits is left: 15721 gets one before its third
    // digit, with three to go.
    if (k > 0 && (digits.size() - k) % 3 == 0) text += "\u00A0";
    text += digits[k];
  }
  return text;
}

const char* const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

}  // namespace

std::string grouped(uint64_t value) {
  return grouped_digits(std::to_string(value));
}

std::string grouped(double value) {
  return whole_text(value, Digits::Grouped);
}

std::string whole_text(double value, Digits digits) {
  const double whole = std::round(std::max(0.0, value));
  // Converting a double of 2^64 or more to uint64_t is undefined, so such values stop at the
  // largest integer.
  const uint64_t number = whole >= 0x1p64 ? UINT64_MAX : uint64_t(whole);
  return whole_text(number, digits);
}

std::string whole_text(uint64_t value, Digits digits) {
  return digits == Digits::Grouped ? grouped(value) : std::to_string(value);
}

std::string big_text(BigCount value, Digits digits) {
  const std::string plain = decimal_text(value);
  return digits == Digits::Grouped ? grouped_digits(plain) : plain;
}

std::string readable_count(BigCount value) {
  if (value < 1'000'000) return big_text(value, Digits::Grouped);
  std::string digits = decimal_text(value);
  // For 19173961 the exponent is 7, the lead 191 and the next digit 7, which rounds it up to 192:
  // 1,92 · 10⁷.
  auto exponent = int(digits.size()) - 1;
  // Rounded to three digits, half up; 9,995 · 10⁶ becomes 1,00 · 10⁷.
  unsigned lead = unsigned(std::stoi(digits.substr(0, 3))) + (digits[3] >= '5' ? 1 : 0);
  if (lead == 1000) {
    lead = 100;
    ++exponent;
  }
  const std::string three = std::to_string(lead);
  std::string power;
  for (char c : std::to_string(exponent)) power += kSuperscripts[c - '0'];
  return three.substr(0, 1) + language_decimal_point() + three.substr(1) + "\u00A0·\u00A010" +
         power;
}
