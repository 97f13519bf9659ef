/*
 * Checks a numbered walk over every candidate queen placement against slow reference enumerations,
 * then the nearest-solution search and the table of method costs. On boards of 4 to 6 the walk is
 * compared check by check with a full list: forwards, backwards and by direct jump. From 7 to 12
 * random places are sampled and their solution counts derived from the solution list instead.
 * Check numbers start at 1, while vectors index from 0, so entry k stands for check k + 1. Column
 * arrays passed to or read from the walk keep row 1 at index 1, with index 0 as filler.
 */
#include "exhaustive_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "fast_search.h"
#include "method_comparison.h"
#include "search_recorder.h"
#include "solution_search.h"
#include "walk_solutions.h"

namespace {

using Columns = std::vector<int>;

// Pairwise test on any prefix of rows: an empty or one-row placement passes. A pair fails on an
// equal column or when the column difference equals the row distance either way: {1, 2} gives d =
// 1 over one row and is refused, {1, 3} gives d = 2 and passes.
bool attacks_free(const Columns& columns) {
  for (size_t a = 0; a < columns.size(); ++a)
    for (size_t b = a + 1; b < columns.size(); ++b) {
      const int d = columns[b] - columns[a];
      if (d == 0 || d == int(b - a) || d == int(a - b)) return false;
    }
  return true;
}

// Every check of a method, written out by the plainest walk: each node of the tree in preorder,
// or each arrangement from std::next_permutation; with the solutions up to it.
struct Check {
  // Empty for the root of the whole tree, shorter than n for its inner nodes, and full length for
  // an arrangement.
  Columns columns;
  uint64_t solutions;
};

void every_node(int n, Columns& path, std::vector<Check>& out, uint64_t& found) {
  const bool full = int(path.size()) == n;
  // Counted before the entry is stored, so a solution's own check already includes it; the walk's
  // count is expected to turn at the same place.
  if (full && attacks_free(path)) ++found;
  out.push_back({path, found});
  if (full) return;
  // Children are entered without testing for attacks, so refused branches are listed too. For n =
  // 4 that makes 1 + 4 + 16 + 64 + 256 = 341 entries.
  for (int c = 1; c <= n; ++c) {
    path.push_back(c);
    every_node(n, path, out, found);
    path.pop_back();
  }
}

std::vector<Check> plain_checks(SearchMethod method, int n) {
  std::vector<Check> out;
  uint64_t found = 0;
  Columns columns;
  if (method == SearchMethod::WholeTree) {
    every_node(n, columns, out, found);
    return out;
  }
  columns.resize(size_t(n));
  // next_permutation reaches all n! arrangements only from the ascending one; it returns false
  // after the descending one, which ends the loop.
  std::iota(columns.begin(), columns.end(), 1);
  do {
    found += attacks_free(columns);
    out.push_back({columns, found});
  } while (std::next_permutation(columns.begin(), columns.end()));
  return out;
}

// Drops the filler at index 0 and keeps just the rows placed so far, so the result compares
// directly with a plain entry; at the root it is empty.
Columns columns_of(const ExhaustiveWalk& walk) {
  return Columns(walk.columns() + 1, walk.columns() + 1 + walk.depth());
}

std::vector<int32_t> with_row_zero(const Columns& columns) {
  std::vector<int32_t> path(1, 0);
  path.insert(path.end(), columns.begin(), columns.end());
  return path;
}

const SearchMethod kMethods[] = {SearchMethod::WholeTree, SearchMethod::Arrangements};

FastSearch& tables() {
  // One recorder lives through the whole test program and serves every size asked for; callers see
  // it as its base class.
  static SearchRecorder<FastSearch> counted;
  return counted;
}

SubtreeSizes sizes_of(int n) {
  return SubtreeSizes(n, tables().count_table(n));
}

TEST(ExhaustiveWalk, EveryCheckOfSmallBoardsForwardsBackwardsAndByNumber) {
  for (SearchMethod method : kMethods) {
    for (int n = 4; n <= 6; ++n) {
      SCOPED_TRACE(testing::Message() << "method " << int(method) << ", n = " << n);
      const std::vector<Check> plain = plain_checks(method, n);
      const SubtreeSizes sizes = sizes_of(n);
      ExhaustiveWalk walk(method, n);
      ASSERT_EQ(walk.total(), BigCount(plain.size()));
      for (size_t k = 0; k < plain.size(); ++k) {
        ASSERT_EQ(columns_of(walk), plain[k].columns) << "forwards at " << k + 1;
        ASSERT_EQ(walk.solutions(), plain[k].solutions) << "forwards at " << k + 1;
        ASSERT_EQ(walk.check(), BigCount(k + 1));
        if (k + 1 < plain.size()) {
          ASSERT_TRUE(walk.Forward());
        }
      }
      // A refused step must leave the walk on the last check, because the backward loop starts by
      // comparing that very place.
      EXPECT_FALSE(walk.Forward());
      for (size_t k = plain.size(); k-- > 0;) {
        ASSERT_EQ(columns_of(walk), plain[k].columns) << "backwards at " << k + 1;
        ASSERT_EQ(walk.solutions(), plain[k].solutions) << "backwards at " << k + 1;
        if (k > 0) {
          ASSERT_TRUE(walk.Back());
        }
      }
      EXPECT_FALSE(walk.Back());
      for (size_t k = 0; k < plain.size(); ++k) {
        // A fresh walk for each number, so a jump can't lean on where the previous one ended.
        ExhaustiveWalk jumped(method, n);
        ASSERT_TRUE(jumped.GoTo(BigCount(k + 1), &sizes));
        ASSERT_EQ(columns_of(jumped), plain[k].columns) << "by number " << k + 1;
        ASSERT_EQ(jumped.solutions(), plain[k].solutions) << "by number " << k + 1;
      }
      EXPECT_FALSE(walk.GoTo(walk.total() + 1, &sizes));
      EXPECT_FALSE(walk.GoTo(0, &sizes));
    }
  }
}

// Solutions up to a place, counted from the plain walk's list: those whose columns come before
// the place's at the first row they differ, and the place itself.
uint64_t solutions_up_to(const std::vector<Columns>& solutions, const Columns& place) {
  uint64_t count = 0;
  for (const Columns& s : solutions) {
    // Needs every solution to be at least as long as the place. A place that is a proper prefix of
    // a solution comes before it in preorder, so that solution isn't counted. For n = 4 and place
    // {3}, {2, 4, 1, 3} counts since 2 < 3, but {3, 1, 4, 2} doesn't: the result is 1.
    const auto differ = std::mismatch(place.begin(), place.end(), s.begin());
    count +=
        differ.first == place.end() ? s.size() == place.size() : *differ.second < *differ.first;
  }
  return count;
}

TEST(ExhaustiveWalk, RandomChecksOfLargerBoardsCountTheSolutionsBefore) {
  std::mt19937_64 random(7);
  for (SearchMethod method : kMethods) {
    for (int n = 7; n <= 12; ++n) {
      SCOPED_TRACE(testing::Message() << "method " << int(method) << ", n = " << n);
      std::vector<Columns> solutions;
      Columns root;
      solutions_by_walk(n, root, solutions);
      const SubtreeSizes sizes = sizes_of(n);
      ExhaustiveWalk walk(method, n);
      // Clamped so that the narrowing to 64 bits, needed for the random remainder, can't wrap.
      const auto total = uint64_t(std::min(walk.total(), BigCount(UINT64_MAX)));
      for (int trial = 0; trial < 40; ++trial) {
        // Half the trials at a solution, where the count turns.
        const BigCount k = trial % 2 ? BigCount(random() % total + 1) : [&] {
          ExhaustiveWalk at(method, n);
          const Columns& s = solutions[random() % solutions.size()];
          // Only the check number is read from this walk, so no solution count is handed over.
          at.GoToColumns(with_row_zero(s).data(), n, std::nullopt);
          return at.check();
        }();
        ASSERT_TRUE(walk.GoTo(k, &sizes));
        const Columns place = columns_of(walk);
        ASSERT_EQ(walk.solutions(), solutions_up_to(solutions, place));
        // The round trip: number to columns by the jump, then columns back to the same number.
        ExhaustiveWalk renumbered(method, n);
        renumbered.GoToColumns(with_row_zero(place).data(), int32_t(place.size()), 0);
        ASSERT_EQ(renumbered.check(), k);
        // One check on and back again keeps the count along.
        ExhaustiveWalk stepped = walk;
        // False when k is the last check, which has no successor to compare with.
        if (stepped.Forward()) {
          ExhaustiveWalk next(method, n);
          next.GoTo(k + 1, &sizes);
          ASSERT_EQ(stepped.solutions(), next.solutions());
          ASSERT_EQ(columns_of(stepped), columns_of(next));
          stepped.Back();
          ASSERT_EQ(stepped.solutions(), walk.solutions());
        }
      }
    }
  }
}

TEST(ExhaustiveWalk, AJumpWithoutCountsLeavesTheSolutionsUnknown) {
  ExhaustiveWalk walk(SearchMethod::WholeTree, 19);
  EXPECT_TRUE(walk.GoTo(walk.total(), nullptr));
  // The last node in preorder takes the rightmost column in every row: nineteen rows, each 19.
  EXPECT_EQ(columns_of(walk), Columns(19, 19));
  EXPECT_FALSE(walk.solutions());
  walk.Back();
  // Stepping can only adjust a known count, so an unknown one stays unknown while the check number
  // still moves.
  EXPECT_FALSE(walk.solutions());
  EXPECT_EQ(walk.check(), walk.total() - 1);
}

TEST(SolutionSearch, FindsTheNeighboursInTheWalksOrder) {
  const int n = 6;
  std::vector<Columns> solutions;
  Columns root;
  solutions_by_walk(n, root, solutions);
  ASSERT_EQ(solutions.size(), 4u);
  // Between the first two solutions, and inside a refused part of the tree.
  const auto found = [n](const SolutionSearch& search) {
    EXPECT_EQ(search.result, SolutionSearch::Result::Found);
    return Columns(search.columns.begin() + 1, search.columns.begin() + 1 + n);
  };
  // {3, 1} sorts after the first solution, which starts with 2, and before the second, {3, 6,
  // ...}. The repeated column 1 makes the prefix refused, so no solution lies below it.
  const std::vector<int32_t> between = with_row_zero({3, 1, 1, 6});
  EXPECT_EQ(found(solution_after(n, between.data(), 4, UINT64_MAX)), solutions[1]);
  EXPECT_EQ(found(solution_before(n, between.data(), 4, UINT64_MAX)), solutions[0]);
  // From a solution itself: the next and the previous one.
  const std::vector<int32_t> second = with_row_zero(solutions[1]);
  EXPECT_EQ(found(solution_after(n, second.data(), n, UINT64_MAX)), solutions[2]);
  EXPECT_EQ(found(solution_before(n, second.data(), n, UINT64_MAX)), solutions[0]);
  EXPECT_EQ(solution_before(n, with_row_zero(solutions[0]).data(), n, UINT64_MAX).result,
            SolutionSearch::Result::None);
  EXPECT_EQ(solution_after(n, with_row_zero(solutions[3]).data(), n, UINT64_MAX).result,
            SolutionSearch::Result::None);
  // The same start found a solution with the limit wide open; a limit of 3 must report giving up,
  // distinct from None.
  EXPECT_EQ(solution_after(n, between.data(), 4, 3).result, SolutionSearch::Result::TooFar);
}

TEST(MethodFigures, TheTableOfWhatBacktrackingSaves) {
  struct Row {
    int n;
    BigCount tree, arrangements;
    uint64_t checked, promising;
    BigCount tree_first, arrangements_first;
    uint64_t backtracking_first;
  };
  // The first solution for n = 4 is {2, 4, 1, 3}. In the tree it is check 1 + 85 + 1 + 3 · 21 + 1
  // + 1 + 2 + 1 = 155; among arrangements, 6 + 2 + 2 + 1 = 11. Backtracking checks the root and n
  // children of each promising node that isn't a solution: 1 + 4 · (17 - 2) = 61.
  for (const Row& row : {Row{4, 341, 24, 61, 17, 155, 11, 27},
                         Row{8, 19173961, 40320, 15721, 2057, 1485549, 2843, 877}}) {
    const SubtreeSizes sizes = sizes_of(row.n);
    const std::vector<MethodFigures> figures = method_figures(row.n, &sizes);
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[0].checks, row.tree);
    EXPECT_EQ(figures[1].checks, row.arrangements);
    EXPECT_EQ(figures[2].checks, BigCount(row.checked));
    EXPECT_EQ(figures[2].promising, row.promising);
    EXPECT_EQ(figures[0].checks_to_first, row.tree_first);
    EXPECT_EQ(figures[1].checks_to_first, row.arrangements_first);
    EXPECT_EQ(figures[2].checks_to_first, BigCount(row.backtracking_first));
  }
  // The textbook's three digits: 9,73 · 10¹² and 4,79 · 10⁸ at n = 12; 1,20 · 10¹⁶ and
  // 8,72 · 10¹⁰ at n = 14.
  const auto three_digits = [](BigCount value, double lead, int exponent) {
    // Half a unit of the third digit is the tolerance: 14! / 10¹⁰ = 8.7178 lies within 0.005 of
    // 8.72.
    return std::abs(double(value) / std::pow(10.0, exponent) - lead) < 0.005;
  };
  const std::vector<MethodFigures> twelve = method_figures(12, nullptr);
  EXPECT_TRUE(three_digits(*twelve[0].checks, 9.73, 12));
  EXPECT_TRUE(three_digits(*twelve[1].checks, 4.79, 8));
  // Without subtree sizes the first two totals are still given, but backtracking's is left empty.
  EXPECT_FALSE(twelve[2].checks);
  const std::vector<MethodFigures> fourteen = method_figures(14, nullptr);
  EXPECT_TRUE(three_digits(*fourteen[0].checks, 1.20, 16));
  EXPECT_TRUE(three_digits(*fourteen[1].checks, 8.72, 10));
  // Compared as text because the value exceeds 64 bits and a double would lose its last digits.
  EXPECT_EQ(decimal_text(*method_figures(19, nullptr)[0].checks), "2088331858752553232964200");
}

}  // namespace
