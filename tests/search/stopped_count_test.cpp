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
  std::vector<double> stop_at;  // the part counted at which each run is stopped, in order
  std::vector<double> stopped;  // the part counted when each stop came

 protected:
  void wait_for_count(BackgroundWork& count) override {
    if (stop_at.empty()) return FastSearch::wait_for_count(count);
    const double target = stop_at.front();
    stop_at.erase(stop_at.begin());
    while (count.Fraction() < target && !count.WaitFor(std::chrono::milliseconds(0)))
      std::this_thread::yield();
    stopped.push_back(count.Fraction());
  }
};

TEST(StoppedCount, StopsAtRandomMomentsLoseNothingAndCountNothingTwice) {
  std::mt19937 random(20261216);
  for (int n = 13; n <= 15; ++n) {
    const KnownBoard& board = known_board(n);
    SCOPED_TRACE(board.n);
    StoppingSearch search;
    std::uniform_real_distribution<double> part(0.0, 0.9);
    for (int k = 0; k < 6; ++k) search.stop_at.push_back(part(random));
    std::sort(search.stop_at.begin(), search.stop_at.end());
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
    // A stop that comes as the last subtrees are counted may find the count ended.
    if (board.n >= 14) {
      EXPECT_GE(aborted, 3);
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
  }
}

TEST(StoppedCount, StopBeforeTheFirstQueenLeavesOnlyTheRoot) {
  StoppingSearch search;
  search.n = 14;
  search.stop_at = {0.0};
  EXPECT_THROW(search.re_run(5), EAbort);
  EXPECT_TRUE(search.queens.empty());
  EXPECT_TRUE(search.appended.empty());
  EXPECT_EQ(search.liczba_sprawdzonych, 1);
  EXPECT_EQ(search.liczba_obiecujacych, 1);
  EXPECT_EQ(search.liczba_rozwiazan, 0);

  search.re_run(5);
  SearchRecorder<FastSearch> reference;
  reference.n = 14;
  reference.re_run(5);
  EXPECT_EQ(search.queens, reference.queens);
  EXPECT_EQ(search.liczba_sprawdzonych, 377901399);
  EXPECT_EQ(search.liczba_obiecujacych, 27358553);
  EXPECT_EQ(search.liczba_rozwiazan, 365596);
}

}  // namespace
