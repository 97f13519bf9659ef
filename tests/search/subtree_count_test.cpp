#include "subtree_count.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "known_boards.h"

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

// The kernels this CPU runs.
std::vector<CountingKernel> runnable_kernels() {
  std::vector<CountingKernel> kernels;
  for (const CountingKernel& kernel : counting_kernels()) {
    if (kernel.available()) {
      kernels.push_back(kernel);
    } else {
      std::cout << "not on this CPU: " << kernel.name << '\n';
    }
  }
  return kernels;
}

// Every kernel this CPU runs against the portable one: the top levels, where the buffers fill and
// drain many times, and the bottom ones, where a node may have no child at all.
TEST(SubtreeCount, KernelsMatchPortable) {
  const std::vector<CountingKernel> kernels = runnable_kernels();
  for (int n = 4; n <= 14; ++n) {
    for (int depth : {0, 1, 2, 4, n - 5, n - 4, n - 3, n - 2, n - 1}) {
      // The millions of small subtrees low in n = 14 add time but nothing new.
      if (depth < 0 || (n == 14 && depth > 4)) continue;
      std::vector<Placement> nodes;
      nodes_at(n, depth, 0, {}, nodes);
      for (const Placement& node : nodes) {
        const SubtreeCounts expected = count_below_portable(n, depth, node);
        for (const CountingKernel& kernel : kernels) {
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

void expect_whole_trees(int from, int to) {
  for (const CountingKernel& kernel : runnable_kernels()) {
    for (int n = from; n <= to; ++n) {
      const KnownBoard& board = known_board(n);
      const SubtreeCounts counted = kernel.count(n, 0, {});
      EXPECT_EQ(int64_t(counted.promising + 1), board.promising) << kernel.name << " " << n;
      EXPECT_EQ(int64_t(counted.solutions), board.solutions) << kernel.name << " " << n;
    }
  }
}

// The whole tree by each kernel: the figures of the walk, the root aside.
TEST(SubtreeCount, EveryKernelCountsTheWholeTree) {
  expect_whole_trees(4, 15);
}

// n = 16 by every kernel takes seconds; ctest's label "long" runs it.
TEST(SubtreeCountLong, EveryKernelCountsTheWholeTreeOf16) {
  expect_whole_trees(16, 16);
}

}  // namespace
