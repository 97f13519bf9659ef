/*
 * Formats a run's figures for labels, with the decimal separator passed in by the caller.
 */
#include "run_texts.h"

#include "number_format.h"
#include "text_to_number.h"
#include "translation.h"

std::string duration_text(float seconds, char separator) {
  return i18n("%1 sek.", format_fixed(static_cast<long double>(seconds), 3, separator));
}

std::string count_text(int64_t count) {
  return std::to_string(count);
}

std::string checked_text(long double checked, char separator) {
  return format_fixed(checked, 0, separator);
}

std::string non_promising_text(const std::string& checked, int64_t promising, char separator) {
  // The checked count is read back from its text, so the separator must be the one it was written
  // with.
  const double difference = text_to_double(checked, separator) - static_cast<double>(promising);
  return format_general(difference, 15, separator);
}

std::string total_text(int32_t n, char separator) {
  // n^(n+1) by binary exponentiation from the leading bit, every product rounded to extended.
  const uint32_t exponent = static_cast<uint32_t>(n) + 1;
  // For n = 4 the exponent is 5, binary 101: p goes 4, 16, 256, 1024, and (1024 - 1) / 3 = 341,
  // the sum 1 + 4 + 16 + 64 + 256.
  long double p = n;
  for (int bit = 30 - __builtin_clz(exponent); bit >= 0; --bit) {
    p = p * p;
    if (exponent >> bit & 1) p = p * n;
  }
  p = p - 1;
  p = p / (n - 1);
  return format_general(static_cast<double>(p), 15, separator);
}
