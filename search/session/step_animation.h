#pragma once

#include <cstdint>
#include <string>

#include "step_session.h"

// The longest animation of the walk, in steps.
constexpr uint64_t kLongestAnimation = 100'000;

// How far the walk is from its next solution in steps of `step`, walked on a copy.
struct StepsAhead {
  uint64_t steps = 0;
  enum class To { Solution, End, Longest } to = To::Solution;  // where the steps end
};
// Never more than kLongestAnimation steps; none of them counts a tree.
StepsAhead steps_to_next_solution(const StepSession& session, StepSession::StepSize step);

// A GIF shows a frame for whole hundredths of a second: the nearest to `fps` frames a second.
int frame_delay_cs(int fps);
constexpr int kSlowestPace = 1, kFastestPace = 25;

// "Do następnego rozwiązania: 7 kroków." and the like, for the steps found.
std::string steps_ahead_text(const StepsAhead& ahead);

// An animation asked past the walk's end, which came after `steps` steps: "Przeszukiwanie
// kończy się po 60 krokach: zapisano 61 klatek.", the first frame counted.
std::string walk_ended_text(uint64_t steps);
// Why an animation has fewer steps than chosen, after the steps it has: `why`, a sentence.
std::string ended_early_text(uint64_t steps, const std::string& why);
