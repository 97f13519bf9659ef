/*
 * Checks the per-depth node counts of the n-queens backtracking tree. A plain recursive walk gives
 * the profile expected from the table, known totals confirm its sums, and each available counting
 * kernel is held to the portable one. Index r of a profile stands for nodes with r queens placed,
 * so a profile has n + 1 entries and entry 0 is the root.
 */
#include "depth_profile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "known_boards.h"
#include "subtree_count.h"
#include "subtree_table.h"

namespace {

// The promising nodes at each depth, by the plain walk: every child tested against the rows above.
void walk(int n, std::vector<int>& columns, std::vector<uint64_t>& by_depth) {
  // Only the last queen is tested, because the rows above passed the same test on the way down. A
  // node that fails returns before it is counted.
  const int row = int(columns.size());
  for (int k = 0; k + 1 < row; ++k) {
    const int d = columns[size_t(row - 1)] - columns[size_t(k)];
    if (d == 0 || d == row - 1 - k || d == k - row + 1) return;
  }
  ++by_depth[size_t(row)];
  if (row == n) return;
  for (int j = 1; j <= n; ++j) {
    columns.push_back(j);
    walk(n, columns, by_depth);
    columns.pop_back();
  }
}

std::vector<uint64_t> plain_profile(int n) {
  std::vector<uint64_t> by_depth(size_t(n + 1), 0);
  std::vector<int> columns;
  walk(n, columns, by_depth);
  return by_depth;
}

std::vector<uint64_t> table_profile(int n) {
  SubtreeTable table(n);
  // The callback returns only once WaitFor gives true; the hour is one slice of waiting, not a
  // limit on the count.
  EXPECT_TRUE(table.count([](BackgroundWork& count) {
    while (!count.WaitFor(std::chrono::hours(1))) {
    }
  }));
  return table.promising_by_depth();
}

TEST(DepthProfile, TheTablesDepthsAreThePlainWalks) {
  for (int n = 4; n <= 12; ++n) {
    const std::vector<uint64_t> profile = table_profile(n);
    EXPECT_EQ(profile, plain_profile(n)) << n;
    uint64_t promising = 0;
    for (uint64_t count : profile) promising += count;
    EXPECT_EQ(int64_t(promising), known_board(n).promising) << n;
    EXPECT_EQ(int64_t(profile.back()), known_board(n).solutions) << n;
  }
  EXPECT_EQ(table_profile(8), (std::vector<uint64_t>{1, 8, 42, 140, 344, 568, 550, 312, 92}));
}

TEST(DepthProfile, CheckedNodesAreTheChildrenOfThePromisingAbove) {
  SubtreeTable table(8);
  table.count([](BackgroundWork& count) {
    while (!count.WaitFor(std::chrono::hours(1))) {
    }
  });
  const std::vector<DepthFigures> figures = depth_figures(table);
  ASSERT_EQ(figures.size(), 9u);
  uint64_t checked = 0;
  for (const DepthFigures& depth : figures) checked += depth.checked;
  // One root plus n children of each promising node above the last row: 1 + 8 · (2057 − 92) =
  // 15721, where 2057 is the sum of the n = 8 profile in the test above and 92 its last entry.
  EXPECT_EQ(checked, 15721u);
  EXPECT_EQ(figures[0].checked, 1u);
  EXPECT_EQ(figures[1].checked, 8u);
  EXPECT_EQ(figures[2].checked, 64u);
  EXPECT_EQ(figures[2].promising, 42u);
  EXPECT_EQ(figures[8].checked, 8u * 312u);
}

TEST(DepthProfile, EveryKernelCountsByDepthAsThePortableOne) {
  for (const CountingKernel& kernel : counting_kernels()) {
    if (!kernel.available()) continue;
    for (int n = 4; n <= 12; ++n) {
      for (int depth : {0, 1, 3}) {
        // The nodes of the left edge: column 1 in each row above `depth`, where promising.
        Placement node;
        bool promising = true;
        for (int r = 0; r < depth && promising; ++r) {
          // The mask has n ones, one per column. Below, free & (0u - free) keeps the lowest set
          // bit, so 1100 gives 0100.
          const uint32_t free = node.free((1u << n) - 1);
          promising = free != 0;
          if (promising) node = node.with(free & (0u - free));
        }
        std::vector<uint64_t> expected(size_t(n + 1), 0), counted(size_t(n + 1), 0);
        const SubtreeCounts a = count_below_portable_by_depth(n, depth, node, expected.data());
        const SubtreeCounts b = kernel.count_by_depth(n, depth, node, counted.data());
        EXPECT_EQ(counted, expected) << kernel.name << " n=" << n << " depth=" << depth;
        EXPECT_EQ(b.promising, a.promising);
        EXPECT_EQ(a.promising, count_below_portable(n, depth, node).promising);
      }
    }
  }
}

}  // namespace
