/*
 * Checks three helpers of the step view by their results alone: the Polish plural chosen for a
 * count, the reading of a typed node or solution number into either a number or a message, and the
 * pace that turns elapsed time into whole steps.
 */
#include "step_jump.h"

#include <gtest/gtest.h>

#include "step_pace.h"
#include "translation.h"

// The singular is for 1 alone, so 21 and 61 take "węzłów". Last digits 2 to 4 take "węzły" unless
// the last two are 12 to 14: 22 and 1004 do, 12 and 112 do not.
TEST(PolishPlural, TheCatalogsFormFollowsTheLastDigits) {
  const struct {
    uint64_t count;
    const char* text;
  } cases[] = {{0, "0 węzłów"},     {1, "1 węzeł"},      {2, "2 węzły"},    {4, "4 węzły"},
               {5, "5 węzłów"},     {11, "11 węzłów"},   {12, "12 węzłów"}, {14, "14 węzłów"},
               {21, "21 węzłów"},   {22, "22 węzły"},    {61, "61 węzłów"}, {92, "92 węzły"},
               {112, "112 węzłów"}, {1004, "1004 węzły"}};
  for (const auto& c : cases) EXPECT_EQ(i18np("%1 węzeł", "%1 węzły", c.count), c.text);
}

TEST(StepJump, NumbersTheTreeHasAndTheMessagesForOthers) {
  EXPECT_EQ(node_request("27", 61).number, 27u);
  EXPECT_EQ(node_request(" 61 ", 61).number, 61u);
  EXPECT_EQ(node_request("1", 61).number, 1u);
  // Text that is no whole number and a whole number outside the tree get different messages. The
  // twenty nines do not fit in 64 bits, yet are reported as out of range, with the digits as
  // typed.
  const struct {
    const char* typed;
    const char* error;
  } wrong[] = {
      {"", "Wpisz numer węzła od 1 do 61."},
      {"  ", "Wpisz numer węzła od 1 do 61."},
      {"abc", "„abc” nie jest liczbą całkowitą. Wpisz numer od 1 do 61."},
      {"-3", "Drzewo ma 61 węzłów, więc nie ma węzła o numerze -3. Wpisz numer od 1 do 61."},
      {"2.5", "„2.5” nie jest liczbą całkowitą. Wpisz numer od 1 do 61."},
      {"0", "Drzewo ma 61 węzłów, więc nie ma węzła o numerze 0. Wpisz numer od 1 do 61."},
      {"62", "Drzewo ma 61 węzłów, więc nie ma węzła o numerze 62. Wpisz numer od 1 do 61."},
      {"99999999999999999999",
       "Drzewo ma 61 węzłów, więc nie ma węzła o numerze 99999999999999999999. Wpisz numer od 1 "
       "do 61."},
  };
  for (const auto& c : wrong) {
    const JumpRequest request = node_request(c.typed, 61);
    EXPECT_FALSE(request.number) << c.typed;
    EXPECT_EQ(request.error, c.error);
  }
  // The arguments after the text are the board's size and its number of solutions.
  EXPECT_EQ(solution_request("2", 4, 2).number, 2u);
  EXPECT_EQ(solution_request("3", 4, 2).error,
            "Szachownica 4 × 4 ma 2 rozwiązania, więc nie ma rozwiązania o numerze 3. Wpisz "
            "numer od 1 do 2.");
  EXPECT_EQ(solution_request("93", 8, 92).error,
            "Szachownica 8 × 8 ma 92 rozwiązania, więc nie ma rozwiązania o numerze 93. Wpisz "
            "numer od 1 do 92.");
}

TEST(StepPace, TheScaleAndTheStepsDue) {
  // Equal distances multiply the speed equally: the first 200 positions take it from 1 to 100.
  EXPECT_DOUBLE_EQ(StepPace::speed_at(0), 1);
  EXPECT_DOUBLE_EQ(StepPace::speed_at(200), 100);
  EXPECT_NEAR(StepPace::speed_at(StepPace::kTopPosition), 10000, 1e-9);
  StepPace pace;
  pace.SetPosition(0);
  // At a node a second, frames of a quarter second bring a step every fourth frame.
  EXPECT_EQ(pace.Advance(0.25) + pace.Advance(0.25) + pace.Advance(0.25), 0u);
  EXPECT_EQ(pace.Advance(0.25), 1u);
  pace.SetPosition(StepPace::kTopPosition);
  uint64_t steps = 0;
  for (int frame = 0; frame < 60; ++frame) steps += pace.Advance(1.0 / 60);
  // Sixtieths of a second are not exact in binary, so the sum may miss a step.
  EXPECT_NEAR(double(steps), 10000, 1);
  // At 10000 steps a second this is half a step. Without the restart a second half could complete
  // a whole one.
  pace.Advance(0.00005);
  pace.Restart();
  EXPECT_EQ(pace.Advance(0.00005), 0u);
}
