#include "step_animation.h"

#include <gtest/gtest.h>

#include "search_recorder.h"
#include "walk_of.h"

namespace {

using StepSize = StepSession::StepSize;

struct Case {
  int32_t n;
  SearchMethod method;
  StepSize step;
  uint64_t steps;
  StepsAhead::To to;
};

// From the first place of each method: the first solution of 8 × 8 is node 877 of the walk and
// check 2843 of the arrangements; the whole tree's is past the longest animation.
TEST(StepAnimation, StepsFromTheStartToTheFirstSolution) {
  SearchRecorder<FastSearch> tables;
  const Case cases[] = {
      {4, SearchMethod::Backtracking, StepSize::Node, 26, StepsAhead::To::Solution},
      {8, SearchMethod::Backtracking, StepSize::Node, 876, StepsAhead::To::Solution},
      {8, SearchMethod::Arrangements, StepSize::Node, 2842, StepsAhead::To::Solution},
      {8, SearchMethod::Arrangements, StepSize::Queen, 2842, StepsAhead::To::Solution},
      {8, SearchMethod::WholeTree, StepSize::Node, kLongestAnimation, StepsAhead::To::Longest},
      {19, SearchMethod::Backtracking, StepSize::Solution, 1, StepsAhead::To::Solution},
  };
  for (const Case& c : cases) {
    StepSession session(
        tables, [](int32_t) { return nullptr; }, c.n);
    session.SetMethod(c.method);
    const StepsAhead ahead = steps_to_next_solution(session, c.step);
    EXPECT_EQ(ahead.steps, c.steps) << c.n << " " << int(c.method) << " " << int(c.step);
    EXPECT_EQ(ahead.to, c.to) << c.n << " " << int(c.method) << " " << int(c.step);
    EXPECT_TRUE(session.at_start()) << "the session itself does not move";
  }
}

// Queen steps reach the first solution in fewer steps than nodes; past the last solution the
// steps go to the walk's end.
TEST(StepAnimation, StepsOfAQueenAndAfterTheLastSolution) {
  SearchRecorder<FastSearch> tables;
  StepSession session(
      tables, [&](int32_t n) { return tables.count_table(n); }, 4);
  session.SetSize(4);
  const StepsAhead queens = steps_to_next_solution(session, StepSize::Queen);
  EXPECT_EQ(queens.to, StepsAhead::To::Solution);
  EXPECT_GT(queens.steps, 1u);
  EXPECT_LT(queens.steps, 26u);

  session.set_step_size(StepSize::Solution);
  ASSERT_TRUE(session.Step(true).moved);
  ASSERT_TRUE(session.Step(true).moved);  // the second and last solution
  const StepsAhead last = steps_to_next_solution(session, StepSize::Node);
  EXPECT_EQ(last.to, StepsAhead::To::End);
  EXPECT_EQ(last.steps, *session.total() - steps_of(session.walk()).node());
}

TEST(StepAnimation, ThePaceAndTheWords) {
  for (const auto& [fps, cs] : std::vector<std::pair<int, int>>{
           {1, 100}, {2, 50}, {3, 33}, {6, 17}, {7, 14}, {25, 4}, {0, 100}, {99, 4}})
    EXPECT_EQ(frame_delay_cs(fps), cs) << fps;
  EXPECT_EQ(steps_ahead_text({1, StepsAhead::To::Solution}), "Do następnego rozwiązania: 1 krok.");
  EXPECT_EQ(steps_ahead_text({26, StepsAhead::To::Solution}),
            "Do następnego rozwiązania: 26 kroków.");
  EXPECT_EQ(steps_ahead_text({3, StepsAhead::To::End}),
            "Dalej nie ma już rozwiązań; do końca przeszukiwania: 3 kroki.");
  EXPECT_EQ(steps_ahead_text({kLongestAnimation, StepsAhead::To::Longest}),
            "Następne rozwiązanie jest dalej niż 100\u00a0000 kroków: tyle ma najdłuższa "
            "animacja.");
  const std::string why = "Po tym węźle nie ma już rozwiązań.";
  EXPECT_EQ(ended_early_text(0, why), "Animacja ma tylko pierwszą klatkę. " + why);
  EXPECT_EQ(ended_early_text(1, why), "Animacja kończy się po 1 kroku. " + why);
  EXPECT_EQ(ended_early_text(22, why), "Animacja kończy się po 22 krokach. " + why);
  // Past the walk's end: the steps there were and the frames written, the first counted.
  EXPECT_EQ(walk_ended_text(0), "Przeszukiwanie jest już zakończone: zapisano 1 klatkę.");
  EXPECT_EQ(walk_ended_text(1), "Przeszukiwanie kończy się po 1 kroku: zapisano 2 klatki.");
  EXPECT_EQ(walk_ended_text(60), "Przeszukiwanie kończy się po 60 krokach: zapisano 61 klatek.");
}

}  // namespace
