/*
 * Measures how far a walk is from its next solution by stepping a copy of the session, so the
 * caller's place stays put, and words such results in Polish. The same number of steps reads
 * differently by `to`: a solution reached, the walk's end, or the length limit. A pace in frames a
 * second also becomes a frame delay here.
 */
#include "step_animation.h"

#include <algorithm>
#include <cmath>

#include "number_texts.h"
#include "polish_plural.h"

StepsAhead steps_to_next_solution(const StepSession& session, StepSession::StepSize step) {
  if (step == StepSession::StepSize::Solution)
    return {session.at_end() ? 0u : 1u, StepsAhead::To::Solution};
  // A step of a node or a queen counts no tree.
  StepSession ahead(session, [](int32_t) -> const SubtreeTable* { return nullptr; });
  ahead.set_step_size(step);
  for (uint64_t steps = 1; steps <= kLongestAnimation; ++steps) {
    // The end is tested before the step, and a step that does not move counts as the end too. That
    // attempt is left out, hence steps - 1.
    if (ahead.at_end() || !ahead.Step(true).moved) return {steps - 1, StepsAhead::To::End};
    if (ahead.at_solution()) return {steps, StepsAhead::To::Solution};
  }
  return {kLongestAnimation, StepsAhead::To::Longest};
}

int frame_delay_cs(int fps) {
  // The clamp also keeps zero out of the division. At 15 fps, 6.67 rounds to 7; at 25 the delay is
  // 4.
  return int(std::lround(100.0 / std::clamp(fps, kSlowestPace, kFastestPace)));
}

std::string steps_ahead_text(const StepsAhead& ahead) {
  const std::string steps = counted_noun(ahead.steps, "krok", "kroki", "kroków");
  switch (ahead.to) {
    case StepsAhead::To::Solution:
      return "Do następnego rozwiązania: " + steps + ".";
    case StepsAhead::To::End:
      return "Dalej nie ma już rozwiązań; do końca przeszukiwania: " + steps + ".";
    case StepsAhead::To::Longest:
      return "Następne rozwiązanie jest dalej niż " + readable_count(kLongestAnimation) +
             " kroków: tyle ma najdłuższa animacja.";
  }
  return {};
}

std::string walk_ended_text(uint64_t steps) {
  const std::string frames = counted_noun(steps + 1, "klatkę", "klatki", "klatek");
  if (steps == 0) return "Przeszukiwanie jest już zakończone: zapisano " + frames + ".";
  return "Przeszukiwanie kończy się po " + counted_noun(steps, "kroku", "krokach", "krokach") +
         ": zapisano " + frames + ".";
}

std::string ended_early_text(uint64_t steps, const std::string& why) {
  if (steps == 0) return "Animacja ma tylko pierwszą klatkę. " + why;
  return "Animacja kończy się po " + counted_noun(steps, "kroku", "krokach", "krokach") + ". " +
         why;
}
