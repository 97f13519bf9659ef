/*
 * Shows one random or hand-made probe as pseudocode, with the lines its last step ran and its
 * variables after it. A probe alternates between two states: it has just arrived at a node, or it
 * has looked at that node's children. looked() tells them apart, and both the lines and the
 * variables depend on it.
 */
#include "probe_pseudocode.h"

#include "number_texts.h"

namespace {

// Positions in the vector below, to be kept in step with it. The enum is unscoped and based on
// size_t, so its values go into the lists of lines without a cast.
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

}  // namespace

// After "▹", the names of Knuth's algorithm as textbooks print it (mprod, t, numnodes), so that
// a class can read the two side by side.
const std::vector<std::string>& probe_pseudocode_lines(bool by_hand) {
  static const std::vector<std::string> random_lines = {
      "próba(n):",
      "  w := 1; sprawdzone := 1; obiecujące := 1",
      "  węzeł := korzeń",
      "  powtarzaj:",
      "    jeżeli węzeł jest rozwiązaniem:",
      "      rozwiązania := w; zakończ",
      "    m := liczba obiecujących dzieci węzła   ▹ t",
      "    sprawdzone := sprawdzone + w · n   ▹ numnodes",
      "    obiecujące := obiecujące + w · m",
      "    jeżeli m = 0: rozwiązania := 0; zakończ",
      "    w := w · m   ▹ mprod",
      "    węzeł := losowe z obiecujących dzieci",
  };
  // Copied from random_lines, so it must be initialised after it. Only the last line differs, so
  // the same indexes serve both versions.
  static const std::vector<std::string> hand_lines = [] {
    std::vector<std::string> lines = random_lines;
    lines.back() = "    węzeł := wybrane ręcznie z obiecujących dzieci";
    return lines;
  }();
  return by_hand ? hand_lines : random_lines;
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
    // The dead-end line counts as run only when it ends the probe, at m = 0.
    if (probe.promising_children() != 0) step.ran.pop_back();
  }
  step.last = step.ran.back();
  return step;
}

std::string probe_variables_text(const TreeProbe& probe) {
  std::string text = "w = " + grouped(probe.weight());
  const bool solution = probe.looked() && probe.depth() == probe.n();
  // On arrival m is the parent's count, which the root lacks; after looking it is the node's own,
  // which a solution lacks.
  if (probe.looked() ? !solution : probe.depth() > 0)
    text += ", m = " + std::to_string(__builtin_popcount(probe.promising_children()));
  const ProbeEstimate& figures = probe.estimate();
  text +=
      "\nsprawdzone = " + grouped(figures.checked) + "\nobiecujące = " + grouped(figures.promising);
  if (probe.done()) text += "\nrozwiązania = " + grouped(figures.solutions);
  return text;
}
