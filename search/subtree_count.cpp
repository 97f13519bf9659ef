/*
 * Counts the promising nodes and solutions strictly below a node by a depth-first walk with an
 * explicit stack, which keeps each depth's placement and untried columns.
 */
#include "subtree_count.h"

SubtreeCounts count_below(int n, int depth, Placement node) {
  const uint32_t full = (1u << n) - 1;
  if (depth >= n) return {};
  // A node at depth n - 1 has one free column at most, so its children are counted, not visited.
  const int last = n - 1;
  uint32_t free_at_last = node.free(full);
  if (depth == last) return {free_at_last ? 1u : 0u, free_at_last ? 1u : 0u};

  uint64_t promising = 0, solutions = 0;
  Placement stack[20];
  uint32_t remaining[20];
  int d = depth;
  stack[d] = node;
  remaining[d] = node.free(full);
  for (;;) {
    if (!remaining[d]) {
      // The starting node's columns are used up; going higher would leave its subtree.
      if (d == depth) break;
      --d;
      continue;
    }
    const uint32_t bit = remaining[d] & (0u - remaining[d]);
    remaining[d] ^= bit;
    ++promising;
    const Placement child = stack[d].with(bit);
    const uint32_t free = child.free(full);
    if (d + 1 == last) {
      const uint64_t found = free ? 1 : 0;
      // The single child at depth n is both a promising node and a solution.
      promising += found;
      solutions += found;
      continue;
    }
    ++d;
    stack[d] = child;
    remaining[d] = free;
  }
  return {promising, solutions};
}
