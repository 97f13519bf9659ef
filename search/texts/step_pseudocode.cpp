#include "step_pseudocode.h"

namespace {

// Indexes into the lines below.
enum Line : size_t { kSolution = 5, kChildren = 7, kRefusingTest = 11 };

}  // namespace

const std::vector<std::string>& pseudocode_lines() {
  static const std::vector<std::string> lines = {
      "królowe(i):",
      "  sprawdzone := sprawdzone + 1",
      "  jeżeli nie obiecujący(i): wróć",
      "  obiecujące := obiecujące + 1",
      "  jeżeli i = n:",
      "    rozwiązania := rozwiązania + 1; wróć",
      "  dla j := 1, 2, …, n:",
      "    kol[i + 1] := j; królowe(i + 1)",
      "",
      "obiecujący(i):",
      "  dla k := 1, 2, …, i − 1:",
      "    jeżeli kol[k] = kol[i] lub |kol[i] − kol[k]| = i − k:",
      "      zwróć fałsz",
      "  zwróć prawdę",
  };
  return lines;
}

size_t pseudocode_line(const StepWalk& walk) {
  switch (walk.verdict()) {
    case StepWalk::Verdict::NonPromising:
      return kRefusingTest;
    case StepWalk::Verdict::Solution:
      return kSolution;
    case StepWalk::Verdict::Promising:
      break;
  }
  return kChildren;
}
