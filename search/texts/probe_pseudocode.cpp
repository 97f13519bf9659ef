/*
 * Shows a probe as pseudocode, the lines its last step ran and the variables after it. A probe
 * alternates between arriving at a node and looking at that node's children; looked() tells which
 * came last, and both the highlighted lines and the variables depend on it. Line numbers link the
 * step to the listing, so the two must change together.
 */
#include "probe_pseudocode.h"

#include "number_texts.h"
#include "translation.h"

namespace {

// Indexes into the list that probe_lines() builds, from 0; a line added or moved there shifts
// these values.
enum Line : size_t {
  kStart = 2,
  kLoop = 3,
  kIsSolution = 4,
  kSolution = 5,
  kCount = 6,
  kChecked = 7,
  kPromising = 8,
  kDeadEnd = 9,
  kWeight = 10,
  kChoice = 11,
};

// The choice of last line is a template parameter because in_program_language() is handed the
// builder itself, with no arguments to pass on.
template <bool by_hand>
std::vector<std::string> probe_lines() {
  return {
      i18n("próba(n):"),
      i18n("  w := 1; sprawdzone := 1; obiecujące := 1"),
      i18n("  węzeł := korzeń"),
      i18n("  powtarzaj:"),
      i18n("    jeżeli węzeł jest rozwiązaniem:"),
      i18n("      rozwiązania := w; zakończ"),
      i18n("    m := liczba obiecujących dzieci węzła   ▹ t"),
      i18n("    sprawdzone := sprawdzone + w · n   ▹ numnodes"),
      i18n("    obiecujące := obiecujące + w · m"),
      i18n("    jeżeli m = 0: rozwiązania := 0; zakończ"),
      i18n("    w := w · m   ▹ mprod"),
      by_hand ? i18n("    węzeł := wybrane ręcznie z obiecujących dzieci")
              : i18n("    węzeł := losowe z obiecujących dzieci"),
  };
}

}  // namespace

// After "▹", the names of Knuth's algorithm as textbooks print it (mprod, t, numnodes), so that
// a class can read the two side by side.
const std::vector<std::string>& probe_pseudocode_lines(bool by_hand) {
  return by_hand ? in_program_language<probe_lines<true>>()
                 : in_program_language<probe_lines<false>>();
}

PseudocodeStep probe_pseudocode_step(const TreeProbe& probe) {
  PseudocodeStep step;
  if (!probe.looked()) {
    step.ran = probe.depth() == 0 ? std::vector<size_t>{0, 1, kStart}
                                  : std::vector<size_t>{kWeight, kChoice};
  } else if (probe.depth() == probe.n()) {
    step.ran = {kLoop, kIsSolution, kSolution};
  } else {
    step.ran = {kLoop, kIsSolution, kCount, kChecked, kPromising, kDeadEnd};
    // The dead-end line counts as run when m = 0; otherwise it is dropped and the step ends on the
    // sum of promising nodes.
    if (probe.promising_children() != 0) step.ran.pop_back();
  }
  step.last = step.ran.back();
  return step;
}

std::string probe_variables_text(const TreeProbe& probe) {
  std::string text = "w = " + grouped(probe.weight());
  const bool solution = probe.looked() && probe.depth() == probe.n();
  // There is no m at a solution, whose children are not counted, nor at the root before its
  // children are looked at. Below the root, before looking, m is still the parent's, the one that
  // w was just multiplied by.
  if (probe.looked() ? !solution : probe.depth() > 0)
    text += ", m = " + std::to_string(__builtin_popcount(probe.promising_children()));
  const ProbeEstimate& figures = probe.estimate();
  text += i18n("\nsprawdzone = %1\nobiecujące = %2", grouped(figures.checked),
               grouped(figures.promising));
  if (probe.done()) text += i18n("\nrozwiązania = %1", grouped(figures.solutions));
  return text;
}
