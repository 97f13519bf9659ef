/*
 * Builds the Polish status lines for the walk's current step from its counters, depth and columns,
 * leaving the walk unchanged.
 */
#include "step_texts.h"

std::string node_text(const StepWalk& walk, std::optional<uint64_t> total) {
  std::string text = "Węzeł " + std::to_string(walk.node()) + " z " +
                     (total ? std::to_string(*total) : std::string("…")) + ": ";
  // The root has no row or column to show, so it returns before the columns are read.
  if (walk.depth() == 0) return text + "korzeń";
  text += "wiersz " + std::to_string(walk.depth()) + ", kolumna " +
          std::to_string(walk.columns()[walk.depth()]) + ", ";
  switch (walk.verdict()) {
    case StepWalk::Verdict::Promising:
      return text + "obiecujący";
    case StepWalk::Verdict::NonPromising:
      return text + "nieobiecujący";
    // Leaves the switch so that the return below can add the number, taken from the running
    // solution count.
    case StepWalk::Verdict::Solution:
      break;
  }
  return text + "rozwiązanie nr " + std::to_string(walk.solutions());
}

// The last column listed is the tested one, present even when it is refused.
std::string queens_text(const StepWalk& walk) {
  if (walk.depth() == 0) return "Królowe: brak";
  std::string text = "Królowe:";
  for (int32_t r = 1; r <= walk.depth(); ++r) text += " " + std::to_string(walk.columns()[r]);
  return text;
}

std::string counters_text(const StepWalk& walk) {
  return "Sprawdzone: " + std::to_string(walk.node()) +
         ", obiecujące: " + std::to_string(walk.promising()) +
         ", nieobiecujące: " + std::to_string(walk.non_promising()) +
         ", rozwiązania: " + std::to_string(walk.solutions());
}
