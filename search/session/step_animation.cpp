/*
 * Measures how many steps lie between a session's place and its next solution, and words the
 * outcome for an animation. The search runs on a copy of the session, so the place shown never
 * moves, and its StepsAhead result tells steps_ahead_text which sentence to use. The texts about
 * recording count one frame more than steps, because the starting place is a frame too.
 */
#include "step_animation.h"

#include <algorithm>
#include <cmath>

#include "number_texts.h"
#include "translation.h"

StepsAhead steps_to_next_solution(const StepSession& session, StepSession::StepSize step) {
  if (step == StepSession::StepSize::Solution)
    return {session.at_end() ? 0u : 1u, StepsAhead::To::Solution};
  // A step of a node or a queen counts no tree.
  StepSession ahead(session, [](int32_t) -> const SubtreeTable* { return nullptr; });
  // The copy is made with the quiz off, so Step below moves instead of stopping at a question.
  ahead.set_step_size(step);
  for (uint64_t steps = 1; steps <= kLongestAnimation; ++steps) {
    // This step was not taken, hence the minus one: a walk that ends after 4 steps is noticed on
    // the fifth pass and gives 4, and one already at its end gives 0.
    if (ahead.at_end() || !ahead.Step(true).moved) return {steps - 1, StepsAhead::To::End};
    if (ahead.at_solution()) return {steps, StepsAhead::To::Solution};
  }
  return {kLongestAnimation, StepsAhead::To::Longest};
}

int frame_delay_cs(int fps) {
  // The clamp also keeps the divisor from zero: 15 fps gives 6.67, so 7 hundredths, while 60 is
  // cut to 25 and gives 4.
  return int(std::lround(100.0 / std::clamp(fps, kSlowestPace, kFastestPace)));
}

std::string steps_ahead_text(const StepsAhead& ahead) {
  switch (ahead.to) {
    case StepsAhead::To::Solution:
      return i18np("Do następnego rozwiązania: %1 krok.", "Do następnego rozwiązania: %1 kroki.",
                   ahead.steps);
    case StepsAhead::To::End:
      return i18np("Dalej nie ma już rozwiązań; do końca przeszukiwania: %1 krok.",
                   "Dalej nie ma już rozwiązań; do końca przeszukiwania: %1 kroki.", ahead.steps);
    case StepsAhead::To::Longest:
      return i18n("Następne rozwiązanie jest dalej niż %1 kroków: tyle ma najdłuższa animacja.",
                  readable_count(kLongestAnimation));
  }
  return {};
}

std::string walk_ended_text(uint64_t steps) {
  const std::string frames = i18np("zapisano %1 klatkę", "zapisano %1 klatki", steps + 1);
  if (steps == 0) return i18n("Przeszukiwanie jest już zakończone: %1.", frames);
  return i18np("Przeszukiwanie kończy się po %1 kroku: %2.",
               "Przeszukiwanie kończy się po %1 krokach: %2.", steps, frames);
}

std::string ended_early_text(uint64_t steps, const std::string& why) {
  if (steps == 0) return i18n("Animacja ma tylko pierwszą klatkę. %1", why);
  return i18np("Animacja kończy się po %1 kroku. %2", "Animacja kończy się po %1 krokach. %2",
               steps, why);
}
