#include <gtest/gtest.h>

#include <vector>

#include "subtree_count.h"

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

// The vector kernel against the portable one: the top levels, where its buffers fill and drain
// many times, and the bottom ones, where a node may have no child at all.
TEST(SubtreeCount, VectorKernelMatchesPortable) {
  if (!vector_counting_available()) GTEST_SKIP() << "no AVX-512 on this CPU";
  for (int n = 4; n <= 13; ++n) {
    for (int depth : {0, 1, 2, 4, n - 5, n - 4, n - 3, n - 2, n - 1}) {
      if (depth < 0) continue;
      std::vector<Placement> nodes;
      nodes_at(n, depth, 0, {}, nodes);
      for (const Placement& node : nodes) {
        const SubtreeCounts portable = count_below_portable(n, depth, node);
        const SubtreeCounts vector = count_below_vector(n, depth, node);
        ASSERT_EQ(vector.promising, portable.promising) << "n=" << n << " depth=" << depth;
        ASSERT_EQ(vector.solutions, portable.solutions) << "n=" << n << " depth=" << depth;
      }
    }
  }
}

}  // namespace
