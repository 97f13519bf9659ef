/*
 * Chooses among three noun forms by the last two digits and puts the count in front.
 */
#include "polish_plural.h"

namespace {

const char* noun_of(BigCount count, const char* one, const char* few, const char* many) {
  // Only 1 itself is singular: 21 takes `many`. 13 does too, as its tens fall in 12 to 14, while
  // 23 takes `few`.
  const auto units = unsigned(count % 10), tens = unsigned(count % 100);
  return count == 1 ? one : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few : many;
}

}  // namespace

std::string counted_noun(uint64_t count, const char* one, const char* few, const char* many) {
  return std::to_string(count) + " " + noun_of(count, one, few, many);
}

std::string counted_big_noun(BigCount count, const char* one, const char* few, const char* many) {
  return decimal_text(count) + " " + noun_of(count, one, few, many);
}
