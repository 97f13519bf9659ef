/*
 * Holds the search as a listing and works out from the state of a walk which of its lines the
 * latest step ran. The Line values are positions in the vector that lines_in_program_language
 * builds, so a line added, removed or moved there must be matched in the enum. The two texts at
 * the end describe the same step as a call and as the run of the test's loop.
 */
#include "step_pseudocode.h"

#include "translation.h"

namespace {

// Indexes into the lines below.
enum Line : size_t {
  kCall = 0,
  kCount = 1,
  kTest = 2,
  kCountPromising = 3,
  kIsSolution = 4,
  kSolution = 5,
  kLoop = 6,
  kChild = 7,
  kLoopEnd = 8,
  // Positions 9 and 10 are skipped: the blank line between the procedures and the heading of the
  // second one, which no step marks.
  kTestLoop = 11,
  kTestRow = 12,  // the test of a row, on two lines
  kTestRowEnd = 13,
  kFalse = 14,
  kTrue = 15,
};

}  // namespace

namespace {

std::vector<std::string> lines_in_program_language() {
  return {
      i18n("królowe(i):"),
      i18n("  sprawdzone := sprawdzone + 1"),
      i18n("  jeżeli nie obiecujący(i): wróć"),
      i18n("  obiecujące := obiecujące + 1"),
      i18n("  jeżeli i = n:"),
      i18n("    rozwiązania := rozwiązania + 1; wróć"),
      i18n("  dla j := 1, 2, …, n:"),
      i18n("    kol[i + 1] := j; królowe(i + 1)"),
      i18n("  wróć (pętla skończona)"),
      "",
      i18n("obiecujący(i):"),
      i18n("  dla k := 1, 2, …, i − 1:"),
      i18n("    jeżeli kol[k] = kol[i] lub"),
      i18n("        |kol[i] − kol[k]| = i − k:"),
      i18n("      zwróć fałsz"),
      i18n("  zwróć prawdę"),
  };
}

}  // namespace

const std::vector<std::string>& pseudocode_lines() {
  return in_program_language<lines_in_program_language>();
}

PseudocodeStep pseudocode_step(const StepWalk& walk) {
  PseudocodeStep step;
  const int32_t i = walk.depth();
  // The root is not called from a parent's loop, so its step starts at the call itself.
  if (i > 0) step.ran.push_back(kChild);
  for (size_t line : {kCall, kCount, kTest, kTestLoop}) step.ran.push_back(line);
  const StepWalk::Verdict verdict = walk.verdict();
  if (verdict == StepWalk::Verdict::NonPromising) {
    // The return of false leads back to the line that called the test, where the refused call
    // returns. That is why kTest comes twice, and why it is the last line unless loops end below.
    for (size_t line : {kTestRow, kTestRowEnd, kFalse, kTest}) step.ran.push_back(line);
  } else {
    // For i = 1 the loop over k = 1 … i − 1 is empty, so the lines in its body are not run.
    if (i > 1) step.ran.insert(step.ran.end(), {kTestRow, kTestRowEnd});
    for (size_t line : {kTrue, kCountPromising, kIsSolution}) step.ran.push_back(line);
    step.ran.push_back(verdict == StepWalk::Verdict::Solution ? kSolution : kLoop);
  }
  // A refused node or a solution whose row has no column left ends the loops above it.
  if (verdict != StepWalk::Verdict::Promising && walk.next_row() < i) {
    // One pair stands for all the loops that end, however many rows the walk goes back.
    step.ran.push_back(kLoop);
    step.ran.push_back(kLoopEnd);
  }
  step.last = step.ran.back();
  return step;
}

std::string call_text(const StepWalk& walk) {
  return i18n("królowe(%1)", walk.depth());
}

std::string test_text(const StepWalk& walk) {
  const int32_t i = walk.depth();
  if (walk.verdict() == StepWalk::Verdict::NonPromising)
    return i18n("k = %1: atak, fałsz", walk.attacker());
  if (i <= 1) return i18n("pętla pusta, prawda");
  // The rows as the listing's loop counts them: each of up to four, else "1, 2, …, i − 1".
  std::string rows = "k = 1";
  // For i = 5 this gives "k = 1, 2, 3, 4", for i = 6 the short form "k = 1, 2, …, 5".
  if (i <= 5) {
    for (int32_t k = 2; k < i; ++k) rows += ", " + std::to_string(k);
  } else {
    rows += ", 2, …, " + std::to_string(i - 1);
  }
  return i18n("%1: bez ataku, prawda", rows);
}
