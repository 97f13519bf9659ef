#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "csv_tables.h"
#include "depth_profile.h"
#include "method_figures.h"
#include "subtree_table.h"
#include "tree_estimate.h"

namespace {

// A probe whose squares a hand chooses as the random numbers did goes the same way, with the
// same weight and figures; its path's m's multiply up to the weight.
TEST(ProbePath, AHandThatChoosesAsTheRandomNumbersDidGivesTheSameProbe) {
  for (int n : {4, 8, 13}) {
    ProbeRandom random{uint64_t(n)};
    for (int k = 0; k < 50; ++k) {
      SCOPED_TRACE(testing::Message() << n << ", probe " << k + 1);
      const TreeProbe drawn = finished_probe(n, random);
      const std::vector<ProbeStep> path = probe_path(drawn);
      ASSERT_EQ(int(path.size()), drawn.depth());
      TreeProbe by_hand(n);
      double product = 1;
      for (const ProbeStep& step : path) {
        by_hand.Look();
        ASSERT_EQ(__builtin_popcount(by_hand.promising_children()), step.promising);
        // Its number among the promising squares, from the left.
        const uint32_t left = by_hand.promising_children() & ((1u << (step.column - 1)) - 1);
        ASSERT_TRUE(by_hand.promising_children() & (1u << (step.column - 1)));
        EXPECT_FALSE(by_hand.ChooseNth(uint32_t(step.promising)))
            << "no square past the last promising one";
        ASSERT_TRUE(by_hand.ChooseNth(uint32_t(__builtin_popcount(left))));
        product *= step.promising;
      }
      by_hand.Look();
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

TEST(CsvTables, EachTableReadBackIsItsRows) {
  EXPECT_EQ(read_csv(csv_row({"a,b", "\"c\"", "d\ne", ""})),
            (std::vector<std::vector<std::string>>{{"a,b", "\"c\"", "d\ne", ""}}));

  ProbeRandom random(1);
  std::vector<EstimateRun::Taken> probes;
  for (int k = 0; k < 3; ++k) {
    const TreeProbe probe = finished_probe(4, random);
    probes.push_back({probe.depth(), probe.weight(), probe.estimate(), probe_path(probe)});
  }
  // Seed 1's three probes of 4 × 4, as a class computes them: 53, 53 and 85 checked.
  EXPECT_EQ(
      read_csv(probes_csv(probes)),
      (std::vector<std::vector<std::string>>{
          {"próba", "głębokość", "kolumny", "m", "w", "sprawdzone", "obiecujące", "rozwiązania"},
          {"1", "2", "1 3", "4 2", "8", "53", "13", "0"},
          {"2", "4", "3 1 4 2", "4 1 1 1", "4", "53", "17", "4"},
          {"3", "3", "1 4 2", "4 2 1", "8", "85", "21", "0"}}));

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
