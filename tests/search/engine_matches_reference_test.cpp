/*
 * Holds the fast search engine to the plain one, and to known totals where the boards get large.
 * Both engines run inside the same recorder, which can be told to fail at a given queen; observe
 * gathers what a run left behind and expect_same compares it field by field. Subtrees below given
 * nodes are compared too, and expect_counts checks the fast engine alone on boards 14 to 19.
 */
#include <gtest/gtest.h>

#include "fast_search.h"
#include "known_boards.h"
#include "plain_search.h"
#include "search_recorder.h"

namespace {

struct Observed {
  long double checked;
  int64_t promising;
  int64_t solutions;
  std::vector<std::pair<int, int>> queens;
  std::vector<std::pair<int64_t, int64_t>> entries;  // one pair per entry: (number, 1)
  bool failed = false;
};

// Runs one engine and returns its state afterwards. With `full` it walks the whole tree while
// solution `index` is the chosen one; otherwise it goes through re_run. fail_at_queen counts rows
// from 0, and callers pass -1 for a run with no planned failure.
template <class Engine>
Observed observe(int n, int64_t index, bool full, int fail_at_queen) {
  SearchRecorder<Engine> search;
  search.fail_at_queen = fail_at_queen;
  Observed seen{};
  try {
    if (full) {
      search.prepare_full_run(n);
      search.wybrane_rozw = index;  // a full run that shows another solution: the order of hooks
      search.krolowe(0);
    } else {
      search.n = n;
      search.re_run(index);
    }
  } catch (const typename SearchRecorder<Engine>::Failure&) {
    seen.failed = true;
  }
  // Read after a failure as well, so the engines must agree on the counters at the point where the
  // run broke off.
  seen.checked = search.liczba_sprawdzonych;
  seen.promising = search.liczba_obiecujacych;
  seen.solutions = search.liczba_rozwiazan;
  seen.queens = search.queens;
  // Batches are unrolled to single entries, so one append of (5, 3) equals appends of (5, 1), (6,
  // 1) and (7, 1): the engines may batch differently.
  for (auto [first, count] : search.appended)
    for (int64_t k = 0; k < count; ++k) seen.entries.emplace_back(first + k, 1);
  return seen;
}

void expect_same(const Observed& fast, const Observed& plain) {
  EXPECT_EQ(fast.failed, plain.failed);
  EXPECT_EQ(fast.checked, plain.checked);
  EXPECT_EQ(fast.promising, plain.promising);
  EXPECT_EQ(fast.solutions, plain.solutions);
  EXPECT_EQ(fast.queens, plain.queens);
  EXPECT_EQ(fast.entries, plain.entries);
}

TEST(EngineMatchesReference, CountsQueensEntriesAndFailures) {
  const std::vector<int64_t> solutions = {2, 10, 4, 40, 92, 352, 724, 2680};
  for (int n = 4; n <= 11; ++n) {
    const int64_t total = solutions[size_t(n - 4)];
    // The first, second, middle and last solution, then two indexes that name none. For n = 4 the
    // total is 2, so the second, middle and last are all index 1.
    for (int64_t index : {int64_t{0}, int64_t{1}, total / 2, total - 1, int64_t{-1}, total}) {
      for (bool full : {true, false}) {
        SCOPED_TRACE(testing::Message() << "n=" << n << " index=" << index << " full=" << full);
        expect_same(observe<FastSearch>(n, index, full, -1),
                    observe<PlainSearch>(n, index, full, -1));
        if (index < 0 || index >= total) continue;
        for (int row = 0; row < n; ++row) {
          SCOPED_TRACE(testing::Message() << "failing at row " << row + 1);
          expect_same(observe<FastSearch>(n, index, full, row),
                      observe<PlainSearch>(n, index, full, row));
        }
      }
    }
  }
}

TEST(EngineMatchesReference, SubtreeOfAPlacedNode) {
  // krolowe(i) for i > 0 walks below the node kol[1..i] as the plain walk does.
  for (const std::vector<int>& path :
       std::vector<std::vector<int>>{{2}, {3, 1}, {1, 2}, {4, 1, 5}}) {
    // The path 1, 2 puts two queens on one diagonal, so the engines must also agree below a node
    // that is not promising.
    SearchRecorder<PlainSearch> plain;
    SearchRecorder<FastSearch> fast;
    for (auto* search : {static_cast<QueensSearch*>(&plain), static_cast<QueensSearch*>(&fast)}) {
      search->n = 6;
      search->dopisuj_liste = true;
      for (size_t r = 0; r < path.size(); ++r) search->kol[r + 1] = path[r];
    }
    plain.krolowe(int32_t(path.size()));
    fast.krolowe(int32_t(path.size()));
    EXPECT_EQ(fast.liczba_sprawdzonych, plain.liczba_sprawdzonych);
    EXPECT_EQ(fast.liczba_obiecujacych, plain.liczba_obiecujacych);
    EXPECT_EQ(fast.liczba_rozwiazan, plain.liczba_rozwiazan);
    EXPECT_EQ(fast.queens, plain.queens);
    EXPECT_EQ(fast.entries_in_order(), plain.entries_in_order());
  }
}

void expect_counts(const KnownBoard& board) {
  SearchRecorder<FastSearch> search;
  search.full_run(board.n);
  EXPECT_EQ(search.liczba_sprawdzonych, board.checked());
  EXPECT_EQ(search.liczba_obiecujacych, board.promising);
  EXPECT_EQ(search.liczba_rozwiazan, board.solutions);
  EXPECT_EQ(search.entries_in_order(), board.solutions);

  // The last solution is found again by a re-run, with the counts of the whole walk.
  search.queens.clear();
  // Rows count from 0 here, so the re-run breaks off at the queen that completes the last
  // solution, before that solution is counted. The queens of the full run were cleared first;
  // otherwise they would add to the n expected below.
  search.fail_at_queen = board.n - 1;
  EXPECT_THROW(search.re_run(board.solutions - 1), SearchRecorder<FastSearch>::Failure);
  EXPECT_EQ(search.liczba_rozwiazan, board.solutions - 1);
  EXPECT_EQ(search.queens.size(), size_t(board.n));
}

TEST(EngineCounts, Boards14And15) {
  expect_counts(known_board(14));
  expect_counts(known_board(15));
}

// The largest boards take from seconds to minutes; ctest's label "long" runs them.
TEST(EngineCountsLong, Boards16To19) {
  for (int n = 16; n <= 19; ++n) expect_counts(known_board(n));
}

}  // namespace
