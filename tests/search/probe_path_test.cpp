#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "csv_tables.h"
#include "depth_profile.h"
#include "estimate_run.h"
#include "method_comparison.h"
#include "probe_texts.h"
#include "subtree_table.h"
#include "tree_estimate.h"

namespace {

// A probe whose squares a hand chooses as the random numbers did goes the same way, with the
// same weight and figures; its path's m's multiply up to the weight, and a probe that ended with
// no promising square ends its path with that row, m = 0.
TEST(ProbePath, AHandThatChoosesAsTheRandomNumbersDidGivesTheSameProbe) {
  for (int n : {4, 8, 13}) {
    ProbeRandom random{uint64_t(n)};
    for (int k = 0; k < 50; ++k) {
      SCOPED_TRACE(testing::Message() << n << ", probe " << k + 1);
      const TreeProbe drawn = finished_probe(n, random);
      const std::vector<ProbeStep> path = probe_path(drawn);
      const bool dead_end = drawn.depth() < n;
      ASSERT_EQ(int(path.size()), drawn.depth() + (dead_end ? 1 : 0));
      EXPECT_EQ(path.back().column == 0, dead_end);
      TreeProbe by_hand(n);
      double product = 1;
      for (const ProbeStep& step : path) {
        by_hand.Look();
        ASSERT_EQ(__builtin_popcount(by_hand.promising_children()), step.promising);
        if (step.column == 0) break;
        // Its number among the promising squares, from the left.
        const uint32_t left = by_hand.promising_children() & ((1u << (step.column - 1)) - 1);
        ASSERT_TRUE(by_hand.promising_children() & (1u << (step.column - 1)));
        EXPECT_FALSE(by_hand.ChooseNth(uint32_t(step.promising)))
            << "no square past the last promising one";
        ASSERT_TRUE(by_hand.ChooseNth(uint32_t(__builtin_popcount(left))));
        product *= step.promising;
      }
      if (!dead_end) by_hand.Look();
      EXPECT_TRUE(by_hand.done());
      EXPECT_EQ(by_hand.weight(), drawn.weight());
      EXPECT_EQ(product, drawn.weight());
      EXPECT_EQ(by_hand.estimate().checked, drawn.estimate().checked);
      EXPECT_EQ(by_hand.estimate().promising, drawn.estimate().promising);
      EXPECT_EQ(by_hand.estimate().solutions, drawn.estimate().solutions);
      EXPECT_FALSE(by_hand.ChooseNth(0)) << "an ended probe goes nowhere";
    }
  }
}

// A probe by hand waits at each row of more than one promising square, takes the square chosen,
// and is added like any other; it draws no random number, so the random probes after it are
// the seed's. Stopped halfway, it is dropped rather than finished at random.
TEST(ProbePath, AProbeByHandIsAddedAndLeavesTheRandomProbesAsTheyWere) {
  EstimateRun run(4, 1, 1, true);
  EXPECT_FALSE(run.ChooseByHand(0)) << "nothing waits before the root is looked at";
  int choices = 0;
  while (run.watching()) {
    run.Step();
    if (!run.waiting_for_hand()) continue;
    const int m = __builtin_popcount(run.shown().promising_children());
    EXPECT_FALSE(run.ChooseByHand(uint32_t(m)));
    run.Step();
    EXPECT_TRUE(run.waiting_for_hand()) << "a step does not choose for the hand";
    ASSERT_TRUE(run.ChooseByHand(0));
    ++choices;
  }
  EXPECT_EQ(choices, 2);
  ASSERT_EQ(run.taken().size(), 1u);
  const EstimateRun::Taken& hand = run.taken()[0];
  EXPECT_TRUE(hand.by_hand);
  EXPECT_EQ(probe_path_text(hand.path), "1: 1 z 4 · 2: 3 z 2 · 3: brak (m = 0)");
  EXPECT_EQ(hand.figures.checked, 53);
  EXPECT_EQ(run.estimate().checked.mean(), 53);

  // The second square of row 1 leaves one promising square in each row below: taken at once.
  run.WatchAnother(true);
  run.Step();
  ASSERT_TRUE(run.ChooseByHand(1));
  while (run.watching()) {
    EXPECT_FALSE(run.waiting_for_hand());
    run.Step();
  }
  ASSERT_EQ(run.taken().size(), 2u);
  EXPECT_EQ(probe_path_text(run.taken()[1].path), "1: 2 z 4 · 2: 4 z 1 · 3: 1 z 1 · 4: 3 z 1");
  EXPECT_EQ(run.taken()[1].figures.solutions, 4);
  run.WatchAnother(true);
  run.Step();  // the root looked at: the hand's turn
  ASSERT_TRUE(run.waiting_for_hand());
  run.WatchAnother();  // the probe by hand is dropped, the next one random
  run.Run(0);
  ASSERT_EQ(run.taken().size(), 3u);
  EXPECT_FALSE(run.taken()[2].by_hand);
  ProbeRandom random(1);
  EXPECT_EQ(probe_path_text(run.taken()[2].path),
            probe_path_text(probe_path(finished_probe(4, random))))
      << "the first random probe of the seed";
  EXPECT_EQ(run.estimate().checked.count(), 3u);
}

// Cells split back as a spreadsheet splits them: commas outside quotes, doubled quotes inside.
std::vector<std::vector<std::string>> read_csv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (quoted && c == '"' && k + 1 < text.size() && text[k + 1] == '"') {
      rows.back().back() += '"';
      ++k;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && c == ',') {
      rows.back().emplace_back();
    } else if (!quoted && c == '\n') {
      rows.emplace_back(1);
    } else {
      rows.back().back() += c;
    }
  }
  rows.pop_back();  // after the last line's end
  return rows;
}

// A probe by hand at the 4 × 4 root takes any of the four promising squares of row 1, the last
// as well as the first, clicked or typed by its number from the left, and nothing else.
TEST(ProbePath, TheHandTakesEveryPromisingSquareAndNothingElse) {
  EstimateRun run(4, 1, 1, true);
  run.Step();
  ASSERT_TRUE(run.waiting_for_hand());
  const TreeProbe& root = run.shown();
  struct Case {
    int32_t row, column;
    std::optional<uint32_t> index;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{1, 4, 3}, Case{1, 0, std::nullopt},
                        Case{1, 5, std::nullopt}, Case{2, 1, std::nullopt}}) {
    const ProbeChoice choice = probe_square_choice(root, c.row, c.column);
    EXPECT_EQ(choice.index, c.index) << c.row << ", " << c.column;
    EXPECT_EQ(choice.refusal.empty(), c.index.has_value()) << choice.refusal;
  }
  EXPECT_EQ(probe_square_choice(root, 2, 1).refusal,
            "Kliknij jedno z obiecujących pól wiersza 1 (z kółkiem).");
  for (uint64_t k : {1, 4}) EXPECT_EQ(probe_number_choice(root, k).index, uint32_t(k - 1));
  for (uint64_t k : {0, 5})
    EXPECT_EQ(probe_number_choice(root, k).refusal,
              "Wpisz numer obiecującego pola od 1 do 4, licząc od lewej.");
  ASSERT_TRUE(run.ChooseByHand(*probe_square_choice(root, 1, 4).index));
  while (run.watching()) {
    run.Step();
    if (run.waiting_for_hand()) {
      ASSERT_TRUE(run.ChooseByHand(0));
    }
  }
  ASSERT_EQ(run.taken().size(), 1u);
  EXPECT_EQ(probe_path_text(run.taken()[0].path).rfind("1: 4 z 4", 0), 0u)
      << probe_path_text(run.taken()[0].path);
}

TEST(CsvTables, EachTableReadBackIsItsRows) {
  EXPECT_EQ(read_csv(csv_row({"a,b", "\"c\"", "d\ne", ""})),
            (std::vector<std::vector<std::string>>{{"a,b", "\"c\"", "d\ne", ""}}));

  ProbeRandom random(1);
  std::vector<EstimateRun::Taken> probes;
  for (int k = 0; k < 3; ++k) {
    const TreeProbe probe = finished_probe(4, random);
    probes.push_back({probe.depth(), probe.weight(), probe.estimate(), probe_path(probe)});
  }
  probes.back().by_hand = true;
  // Seed 1's three probes of 4 × 4, as a class computes them: 53, 53 and 85 checked.
  EXPECT_EQ(read_csv(probes_csv(probes)),
            (std::vector<std::vector<std::string>>{
                {"próba", "głębokość", "kolumny", "m", "w", "sprawdzone", "obiecujące",
                 "rozwiązania", "ręcznie"},
                {"1", "2", "1 3", "4 2 0", "8", "53", "13", "0", "nie"},
                {"2", "4", "3 1 4 2", "4 1 1 1", "4", "53", "17", "4", "nie"},
                {"3", "3", "1 4 2", "4 2 1 0", "8", "85", "21", "0", "tak"}}));

  SubtreeTable table(8);
  table.count([](BackgroundWork& count) {
    while (!count.WaitFor(std::chrono::hours(1))) {
    }
  });
  const std::vector<DepthFigures> depths = depth_figures(table);
  const auto depth_rows = read_csv(depths_csv(depths));
  ASSERT_EQ(depth_rows.size(), depths.size() + 1);
  EXPECT_EQ(depth_rows[0], (std::vector<std::string>{"głębokość", "sprawdzone", "obiecujące"}));
  EXPECT_EQ(depth_rows[9], (std::vector<std::string>{"8", "2496", "92"}));

  // Before the count: the whole tree of 19 × 19, past 64 bits, written whole; backtracking's
  // checks left empty.
  const auto methods = read_csv(comparison_csv(method_figures(19, nullptr)));
  ASSERT_EQ(methods.size(), 4u);
  EXPECT_EQ(methods[1][0], "Bez powrotów");
  EXPECT_EQ(methods[1][1], "2088331858752553232964200");
  EXPECT_EQ(methods[3][0], "Z powrotami");
  EXPECT_EQ(methods[3][1], "");
}

}  // namespace
