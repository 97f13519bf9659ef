#include "subtree_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "known_boards.h"
#include "solution_keys.h"
#include "walk_solutions.h"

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

std::vector<int> decoded(const SolutionKeyLayout& layout, std::vector<int> columns, uint64_t key) {
  const int n = layout.n;
  uint32_t used = 0;
  for (int c : columns) used |= 1u << (c - 1);
  for (int row = layout.depth; row < n - 2; ++row) {
    columns.push_back(int(layout.index(key, row)) + 1);
    used |= 1u << (columns.back() - 1);
  }
  const uint32_t unused = ((1u << n) - 1) & ~used;
  const int low = __builtin_ctz(unused) + 1, high = 32 - __builtin_clz(unused);
  columns.push_back(layout.reversed(key) ? high : low);
  columns.push_back(layout.reversed(key) ? low : high);
  return columns;
}

// The keys of the solutions below a node: the portable walk's come in the walk's order and name
// its solutions; every kernel finds the same keys. The cases take every layout: keys of 4 and of
// 5 bits a row, both halves, the shallowest depth of each size and the deepest one.
TEST(SubtreeCount, SolutionKeysNameTheWalksSolutions) {
  const std::vector<CountingKernel> kernels = runnable_kernels();
  // A few nodes by their columns, and the board's size.
  const std::vector<std::pair<int, std::vector<int>>> cases{
      {4, {2}},
      {5, {2, 4}},
      {8, {}},
      {8, {1}},
      {8, {3, 6, 2, 7, 1}},
      {13, {}},
      {14, {1, 3}},
      {16, {16, 14, 12, 15, 4, 8, 3, 5, 2, 11, 1, 10}},
      {17, {1, 3, 5, 2}},
      {18, {17, 1, 4, 2, 7, 10}},
      {19, {1, 3, 5, 2, 4, 9}},
      {19, {10, 2, 17, 5, 8, 18}},
  };
  for (const auto& [n, above] : cases) {
    const int depth = int(above.size());
    SCOPED_TRACE("n=" + std::to_string(n) + " depth=" + std::to_string(depth));
    ASSERT_GE(depth, SolutionKeyLayout::shallowest(n));
    Placement node;
    for (int c : above) {
      ASSERT_TRUE(node.free((1u << n) - 1) & 1u << (c - 1));
      node = node.with(1u << (c - 1));
    }
    std::vector<int> columns = above;
    std::vector<std::vector<int>> expected;
    solutions_by_walk(n, columns, expected);
    ASSERT_FALSE(expected.empty());

    const SolutionKeyLayout layout(n, depth);
    std::vector<uint64_t> keys;
    solutions_below_portable(n, depth, node, keys);
    ASSERT_EQ(keys.size(), expected.size());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    for (size_t k = 0; k < keys.size(); ++k)
      ASSERT_EQ(decoded(layout, above, keys[k]), expected[k]) << k;
    for (const CountingKernel& kernel : kernels) {
      std::vector<uint64_t> found;
      kernel.solutions(n, depth, node, found);
      std::sort(found.begin(), found.end());
      EXPECT_EQ(found, keys) << kernel.name;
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
