#include "subtree_count.h"

#include <gtest/gtest.h>

#include <iostream>
#include <vector>

namespace {

// Every promising node of board n at `depth`.
void nodes_at(int n, int depth, int d, Placement p, std::vector<Placement>& out) {
  if (d == depth) {
    out.push_back(p);
    return;
  }
  for (uint32_t free = p.free((1u << n) - 1); free; free &= free - 1)
    nodes_at(n, depth, d + 1, p.with(free & (0u - free)), out);
}

// Every kernel this CPU runs against the portable one: the top levels, where the buffers fill and
// drain many times, and the bottom ones, where a node may have no child at all.
TEST(SubtreeCount, KernelsMatchPortable) {
  for (const CountingKernel& kernel : counting_kernels()) {
    if (!kernel.available()) {
      std::cout << "not on this CPU: " << kernel.name << '\n';
      continue;
    }
    for (int n = 4; n <= 13; ++n) {
      for (int depth : {0, 1, 2, 4, n - 5, n - 4, n - 3, n - 2, n - 1}) {
        if (depth < 0) continue;
        std::vector<Placement> nodes;
        nodes_at(n, depth, 0, {}, nodes);
        for (const Placement& node : nodes) {
          const SubtreeCounts expected = count_below_portable(n, depth, node);
          const SubtreeCounts counted = kernel.count(n, depth, node);
          ASSERT_EQ(counted.promising, expected.promising)
              << kernel.name << " n=" << n << " depth=" << depth;
          ASSERT_EQ(counted.solutions, expected.solutions)
              << kernel.name << " n=" << n << " depth=" << depth;
        }
      }
    }
  }
}

}  // namespace
