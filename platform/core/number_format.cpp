#include "number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSignificantDigits = 18;

// value = 0.d1 d2 d3 ... x 10^exponent; no digits means zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Exact decimal expansion of the extended value, rounded to nearest at 18 significant digits.
Decimal reduce(long double value) {
  Decimal d;
  if (value == 0.0L || !std::isfinite(value)) return d;
  d.negative = value < 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", kSignificantDigits - 1, std::fabs(value));
  // text is "d.ddddddddddddddddde[+-]x"
  d.digits.push_back(text[0]);
  const char* p = text + 2;
  while (*p != 'e') d.digits.push_back(*p++);
  d.exponent = std::atoi(p + 1) + 1;
  return d;
}

// Keeps the first `keep` digits; a dropped first digit of 5 or more rounds the kept ones up.
void round_half_up(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    // All kept digits were nines (or none was kept): the carry adds a leading digit.
    d.digits.insert(d.digits.begin(), '1');
    if (keep > 0) d.digits.pop_back();
    ++d.exponent;
  }
}

bool is_zero(const Decimal& d) {
  return d.digits.find_first_not_of('0') == std::string::npos;
}

char digit_at(const Decimal& d, int position) {
  return position >= 0 && position < static_cast<int>(d.digits.size()) ? d.digits[position] : '0';
}

}  // namespace

std::string format_fixed(long double value, int decimals, char separator) {
  Decimal d = reduce(value);
  if (d.exponent > kSignificantDigits && !is_zero(d)) {
    return format_general(value, kSignificantDigits, separator);
  }
  round_half_up(d, d.exponent + decimals);
  std::string text;
  if (is_zero(d)) {
    text = "0";
  } else {
    if (d.negative) text = "-";
    if (d.exponent <= 0) text += '0';
    for (int i = 0; i < d.exponent; ++i) text += digit_at(d, i);
  }
  if (decimals > 0) {
    text += separator;
    for (int i = 0; i < decimals; ++i) text += is_zero(d) ? '0' : digit_at(d, d.exponent + i);
  }
  return text;
}

std::string format_general(long double value, int precision, char separator) {
  Decimal d = reduce(value);
  round_half_up(d, precision);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) return "0";

  std::string text = d.negative ? "-" : "";
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= -3 && d.exponent <= precision) {
    if (d.exponent > 0) {
      for (int i = 0; i < d.exponent; ++i) text += digit_at(d, i);
      if (count > d.exponent) text += separator + d.digits.substr(d.exponent);
    } else {
      text += '0';
      text += separator;
      text.append(-d.exponent, '0');
      text += d.digits;
    }
  } else {
    text += d.digits[0];
    if (count > 1) text += separator + d.digits.substr(1);
    text += 'E' + std::to_string(d.exponent - 1);
  }
  return text;
}
