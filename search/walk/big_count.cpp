/*
 * Does 128-bit count arithmetic, with its own decimal output because std::to_string takes no such
 * type.
 */
#include "big_count.h"

std::string decimal_text(BigCount value) {
  std::string digits;
  do {
    digits.insert(digits.begin(), char('0' + int(value % 10)));
    value /= 10;
  } while (value);
  return digits;
}

BigCount full_tree_nodes(int32_t n, int32_t height) {
  BigCount nodes = 0, level = 1;
  for (int32_t d = 0; d <= height; ++d, level *= unsigned(n)) nodes += level;
  return nodes;
}

// Gives 1 for 0 and 1; 34! is the largest that fits 128 bits.
BigCount factorial(int32_t n) {
  BigCount product = 1;
  for (int32_t k = 2; k <= n; ++k) product *= unsigned(k);
  return product;
}
