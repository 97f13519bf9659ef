#include "polish_plural.h"

std::string counted_noun(uint64_t count, const char* one, const char* few, const char* many) {
  const uint64_t units = count % 10, tens = count % 100;
  const char* noun = count == 1                                             ? one
                     : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few
                                                                            : many;
  return std::to_string(count) + " " + noun;
}
