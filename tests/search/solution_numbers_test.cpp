/*
 * Checks the numbering of solutions in both directions, from a number to the queens' columns and
 * back, and the grouping of solutions into symmetry classes. Small boards are covered completely,
 * with the plain engine's re-runs as the reference. Board 19 is sampled at its ends and at a few
 * numbers between, using subtree sizes built from the fast engine's count table. Engine indices
 * start at 0 and solution numbers at 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "fast_search.h"
#include "known_boards.h"
#include "plain_search.h"
#include "search_recorder.h"
#include "solution_classes.h"
#include "step_walk.h"
#include "walk_numbers.h"

namespace {

TEST(SolutionNumbers, EverySolutionOfSmallBoardsByItsColumnsAndItsClass) {
  for (int n = 4; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const SubtreeSizes sizes(n, nullptr);
    const int64_t solutions = known_board(n).solutions;
    std::map<std::vector<int>, uint64_t> number_of;
    for (int64_t s = 0; s < solutions; ++s) {
      SearchRecorder<PlainSearch> plain;
      plain.n = n;
      plain.re_run(s);
      const std::vector<int> columns = plain.queen_columns();
      ASSERT_FALSE(attacking_rows(columns).has_value());
      ASSERT_EQ(solution_number(columns, sizes), uint64_t(s + 1));
      number_of[columns] = uint64_t(s + 1);
    }
    // Every image of a solution is a solution, and the classes split the solutions.
    std::map<size_t, int> classes_by_size;
    std::set<uint64_t> seen;
    for (const auto& [columns, number] : number_of) {
      const std::vector<std::vector<int>> images = symmetry_images(columns);
      ASSERT_TRUE(std::count(images.begin(), images.end(), columns));
      for (const auto& image : images) ASSERT_TRUE(number_of.count(image));
      // A number already seen belongs to a class counted through an earlier member, so each class
      // is counted once.
      if (seen.count(number)) continue;
      for (const auto& image : images) seen.insert(number_of[image]);
      ++classes_by_size[images.size()];
    }
    EXPECT_EQ(seen.size(), size_t(solutions));
    if (n == 8) {
      // A symmetric solution has fewer distinct images: one class of 4 and eleven of 8 give 4 + 88
      // = 92 solutions.
      EXPECT_EQ(classes_by_size, (std::map<size_t, int>{{4, 1}, {8, 11}}));
    }
  }
}

// Rows are numbered from 1, the earlier one first. In the last case row 4 is attacked by row 1
// along the column and by row 3 along a diagonal, and the lower row is the one reported.
TEST(SolutionNumbers, WhichRowsAttackEachOther) {
  const struct {
    std::vector<int> columns;
    std::optional<std::pair<int, int>> rows;
  } cases[] = {
      {{2, 4, 1, 3}, std::nullopt},    {{1, 1, 4, 2}, std::pair(1, 2)},  // a column
      {{2, 4, 3, 1}, std::pair(2, 3)},                                   // a diagonal
      {{1, 3, 2, 4}, std::pair(2, 3)},  // the first the walk meets: rows 1 and 4 come later
      {{1, 4, 2, 1}, std::pair(1, 4)},
  };
  for (const auto& c : cases) EXPECT_EQ(attacking_rows(c.columns), c.rows);
}

// n = 19 counts its tree for minutes; ctest's label "long" runs it.
TEST(SolutionNumbersLong, SolutionsOf19ByTheirColumnsAndTheirClass) {
  const KnownBoard& board = known_board(19);
  SearchRecorder<FastSearch> engine;
  // The small boards pass nullptr here; this one passes the engine's table, whose counting takes
  // up the time.
  const SubtreeSizes sizes(19, engine.count_table(19));
  const auto last = uint64_t(board.solutions);
  std::vector<int> mirrored;
  // Mirroring turns column c into 20 - c, which reverses the lexicographic order, so the mirror
  // image of the first solution is the last.
  for (int column : board.first) mirrored.push_back(20 - column);
  EXPECT_EQ(solution_number(board.first, sizes), 1u);
  EXPECT_EQ(solution_number(mirrored, sizes), last);
  const std::vector<uint64_t> first_class = class_numbers(board.first, sizes);
  EXPECT_EQ(first_class.front(), 1u);
  EXPECT_EQ(first_class.back(), last);
  // A few numbers there and back: to the solution, its columns, its number again.
  for (const uint64_t k : {uint64_t{2}, last / 3, last / 2, last - 1}) {
    StepWalk walk(19);
    ASSERT_TRUE(walk.GoToSolution(k, sizes));
    // Columns are indexed by row from 1, so the range skips element 0 and takes the 19 entries of
    // rows 1 to 19.
    const std::vector<int> columns(walk.columns() + 1, walk.columns() + 20);
    EXPECT_FALSE(attacking_rows(columns).has_value()) << k;
    EXPECT_EQ(solution_number(columns, sizes), k);
    const std::vector<uint64_t> numbers = class_numbers(columns, sizes);
    // The binary search relies on class_numbers giving its numbers in ascending order.
    EXPECT_TRUE(std::binary_search(numbers.begin(), numbers.end(), k)) << k;
  }
}

}  // namespace
