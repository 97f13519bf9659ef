/*
 * Checks the counters, the solution order and the hook calls of two search engines against known
 * values, running each test once per engine. A SearchRecorder derived from the engine stands in
 * for the window: it sets up a run, starts it at row 0 and records what the hooks get. Full runs
 * are compared with the table of known boards, re-runs with solutions picked by index. A queen
 * hook that throws ends a walk early and shows the counters as they stood at that moment.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fast_search.h"
#include "known_boards.h"
#include "plain_search.h"
#include "search_recorder.h"

namespace {

template <class Engine>
class SearchCountsTest : public testing::Test {};
using Engines = testing::Types<PlainSearch, FastSearch>;
TYPED_TEST_SUITE(SearchCountsTest, Engines);

TYPED_TEST(SearchCountsTest, FullRunCountsAndFirstSolution) {
  for (const KnownBoard& board : known_boards()) {
    // The break ends the whole loop, so the table has to be in ascending order of n: a small board
    // listed after a larger one would go untested.
    if (board.n > 13) break;  // the larger boards: the engine's own tests
    SCOPED_TRACE(board.n);
    SearchRecorder<TypeParam> search;
    search.full_run(board.n);
    EXPECT_EQ(search.liczba_sprawdzonych, board.checked());
    EXPECT_EQ(search.liczba_obiecujacych, board.promising);
    EXPECT_EQ(search.liczba_rozwiazan, board.solutions);
    // The root is one check, and each promising node that is not a solution has its n children
    // checked. For n = 4 that is 1 + 4 * (17 - 2) = 61.
    EXPECT_EQ(search.liczba_sprawdzonych,
              1 + board.n * (search.liczba_obiecujacych - search.liczba_rozwiazan));
    EXPECT_EQ(search.queen_columns(), board.first);
    for (size_t r = 0; r < search.queens.size(); ++r) EXPECT_EQ(search.queens[r].first, r + 1);
    EXPECT_EQ(search.entries_in_order(), board.solutions);
  }
}

TYPED_TEST(SearchCountsTest, SolutionsInLexicographicOrder) {
  const std::vector<std::vector<int>> four = {{2, 4, 1, 3}, {3, 1, 4, 2}};
  const std::vector<std::vector<int>> six = {
      {2, 4, 6, 1, 3, 5}, {3, 6, 2, 5, 1, 4}, {4, 1, 5, 2, 6, 3}, {5, 3, 1, 6, 4, 2}};
  struct Case {
    int n;
    int64_t index;
    std::vector<int> columns;
  };
  // Indices count from 0, so 9 is the last of the ten solutions of n = 5.
  std::vector<Case> cases = {{5, 0, {1, 3, 5, 2, 4}}, {5, 9, {5, 3, 1, 4, 2}}};
  for (int k = 0; k < 2; ++k) cases.push_back({4, k, four[size_t(k)]});
  for (int k = 0; k < 4; ++k) cases.push_back({6, k, six[size_t(k)]});

  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n=" << c.n << " index=" << c.index);
    SearchRecorder<TypeParam> search;
    search.full_run(c.n);
    const long double checked = search.liczba_sprawdzonych;
    const int64_t promising = search.liczba_obiecujacych, solutions = search.liczba_rozwiazan;
    // Drops the queens of the full run, so that what is compared below comes from the re-run
    // alone. The appended entries are kept on purpose, since their total must not change.
    search.queens.clear();
    search.re_run(c.index);
    EXPECT_EQ(search.queen_columns(), c.columns);
    EXPECT_EQ(search.liczba_sprawdzonych, checked);
    EXPECT_EQ(search.liczba_obiecujacych, promising);
    EXPECT_EQ(search.liczba_rozwiazan, solutions);
    EXPECT_EQ(search.entries_in_order(), solutions) << "a re-run appends nothing";
  }
}

TYPED_TEST(SearchCountsTest, IndexNamingNoSolutionPutsNoQueen) {
  for (int64_t index : {int64_t{-1}, int64_t{2}}) {
    SearchRecorder<TypeParam> search;
    // No full run comes before this one to set the size, and re_run takes only the index, so n is
    // set by hand.
    search.n = 4;
    // The two solutions of n = 4 have indices 0 and 1, so -1 and 2 lie just outside on either
    // side. The tree is still walked to its end, which gives the full counts below.
    search.re_run(index);
    EXPECT_TRUE(search.queens.empty()) << index;
    EXPECT_EQ(search.liczba_sprawdzonych, 61);
    EXPECT_EQ(search.liczba_obiecujacych, 17);
    EXPECT_EQ(search.liczba_rozwiazan, 2);
  }
}

TYPED_TEST(SearchCountsTest, FirstSolutionsOfTheLargestBoards) {
  const std::vector<std::pair<int, std::vector<int>>> boards = {
      {17, {1, 3, 5, 2, 8, 11, 15, 7, 16, 14, 17, 4, 6, 9, 12, 10, 13}},
      {18, {1, 3, 5, 2, 8, 15, 12, 16, 13, 17, 6, 18, 7, 4, 11, 9, 14, 10}},
      {19, {1, 3, 5, 2, 4, 9, 13, 15, 17, 19, 7, 16, 18, 11, 6, 8, 10, 12, 14}}};
  for (const auto& [n, first] : boards) {
    SearchRecorder<TypeParam> search;
    search.fail_at_queen = n - 1;  // stops the walk once the solution is known
    EXPECT_THROW(search.full_run(n), typename SearchRecorder<TypeParam>::Failure);
    EXPECT_EQ(search.queen_columns(), first) << n;
    // The last queen is put before its solution is counted, so a throw there leaves the count at
    // 0.
    EXPECT_EQ(search.liczba_rozwiazan, 0);
  }
}

TYPED_TEST(SearchCountsTest, FailingQueenLeavesCountersOfThatMoment) {
  // n = 4: the first queen stands on a white square (1, 2), the second on a grey one (2, 4).
  for (int fail_at : {0, 1}) {
    SearchRecorder<TypeParam> search;
    search.fail_at_queen = fail_at;
    try {
      search.full_run(4);
      ADD_FAILURE() << "the run went on";
    } catch (const typename SearchRecorder<TypeParam>::Failure& e) {
      EXPECT_STREQ(e.what(), "queen picture");
    }
    // Both failures leave the same counters because queens are put only once the whole solution is
    // found, at check 27. The 9 promising nodes include the root and the solution itself.
    EXPECT_EQ(search.liczba_sprawdzonych, 27);
    EXPECT_EQ(search.liczba_obiecujacych, 9);
    EXPECT_EQ(search.liczba_rozwiazan, 0);
    EXPECT_EQ(search.queens.size(), size_t(fail_at) + 1);
    EXPECT_TRUE(search.appended.empty());
  }
}

}  // namespace
