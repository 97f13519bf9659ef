#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "exceptions.h"
#include "fast_search.h"
#include "known_boards.h"
#include "search_recorder.h"

namespace {

// Stops the count of its next runs once the given parts of the tree have been counted; with no
// stops left it waits for the end.
class StoppingSearch : public SearchRecorder<FastSearch> {
 public:
  std::vector<double> stop_at;     // the part counted at which each run is stopped, in order
  std::vector<double> stopped;     // the part counted when each stop came
  bool stop_before_start = false;  // the next count is stopped before any part is counted

 protected:
  void count_starting(BackgroundWork& count) override {
    if (!stop_before_start) return;
    stop_before_start = false;
    count.Stop();
  }
  void wait_for_count(BackgroundWork& count) override {
    if (stop_at.empty()) return FastSearch::wait_for_count(count);
    const double target = stop_at.front();
    stop_at.erase(stop_at.begin());
    while (count.Fraction() < target && !count.WaitFor(std::chrono::milliseconds(0)))
      std::this_thread::yield();
    stopped.push_back(count.Fraction());
  }
};

// One count stopped at the given parts of the tree and resumed until it ends; the number of runs
// stopped.
int stop_and_resume(const KnownBoard& board, std::vector<double> stop_at) {
  StoppingSearch search;
  search.stop_at = std::move(stop_at);
  int aborted = 0;
  for (;;) {
    search.queens.clear();
    search.appended.clear();
    try {
      search.full_run(board.n);
      break;
    } catch (const EAbort&) {
      ++aborted;
      // As a failing search: the queens put stay, nothing is listed, no text is due.
      EXPECT_EQ(search.queen_columns(), board.first);
      EXPECT_TRUE(search.appended.empty());
      EXPECT_EQ(search.liczba_rozwiazan, 1);
      EXPECT_FALSE(search.counted(board.n));
    }
  }
  for (size_t k = 1; k < search.stopped.size(); ++k)
    EXPECT_GE(search.stopped[k], search.stopped[k - 1]) << "progress went back";
  EXPECT_TRUE(search.counted(board.n));
  EXPECT_EQ(search.liczba_sprawdzonych, board.checked());
  EXPECT_EQ(search.liczba_obiecujacych, board.promising);
  EXPECT_EQ(search.liczba_rozwiazan, board.solutions);
  EXPECT_EQ(search.entries_in_order(), board.solutions);
  EXPECT_EQ(search.queen_columns(), board.first);
  // Nor is a depth counted twice: the profile adds up to the figures.
  const std::vector<uint64_t> depths = search.counted_table(board.n)->promising_by_depth();
  uint64_t promising = 0;
  for (uint64_t count : depths) promising += count;
  EXPECT_EQ(int64_t(promising), board.promising);
  EXPECT_EQ(int64_t(depths.back()), board.solutions);
  return aborted;
}

TEST(StoppedCount, StopsAtRandomMomentsLoseNothingAndCountNothingTwice) {
  std::mt19937 random(20261216);
  std::uniform_real_distribution<double> part(0.0, 0.9);
  for (int n = 13; n <= 15; ++n) {
    SCOPED_TRACE(n);
    // A stop that comes as the last subtrees are counted may find the count ended, more often on
    // a busy machine: counts are stopped afresh until three stops have come in time.
    int aborted = 0;
    for (int count = 0; count < 50 && (count == 0 || (n >= 14 && aborted < 3)); ++count) {
      std::vector<double> stop_at;
      for (int k = 0; k < 6; ++k) stop_at.push_back(part(random));
      std::sort(stop_at.begin(), stop_at.end());
      aborted += stop_and_resume(known_board(n), stop_at);
    }
    if (n >= 14) {
      EXPECT_GE(aborted, 3);
    }
  }
}

TEST(StoppedCount, StopBeforeTheFirstQueenLeavesOnlyTheRoot) {
  const KnownBoard& board = known_board(15);
  StoppingSearch search;
  search.n = board.n;
  search.stop_before_start = true;
  EXPECT_THROW(search.re_run(5), EAbort);
  EXPECT_TRUE(search.queens.empty());
  EXPECT_TRUE(search.appended.empty());
  EXPECT_EQ(search.liczba_sprawdzonych, 1);
  EXPECT_EQ(search.liczba_obiecujacych, 1);
  EXPECT_EQ(search.liczba_rozwiazan, 0);

  search.re_run(5);
  SearchRecorder<FastSearch> reference;
  reference.n = board.n;
  reference.re_run(5);
  EXPECT_EQ(search.queens, reference.queens);
  EXPECT_EQ(search.liczba_sprawdzonych, board.checked());
  EXPECT_EQ(search.liczba_obiecujacych, board.promising);
  EXPECT_EQ(search.liczba_rozwiazan, board.solutions);
}

}  // namespace
