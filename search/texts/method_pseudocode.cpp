/*
 * Supplies the pseudocode of the two methods without backtracking as lists of lines, and describes
 * the walk's current check as the line indices that ran, with the last of them kept apart. Walks
 * over arrangements and over the whole tree take separate branches.
 */
#include "method_pseudocode.h"

#include "translation.h"

namespace {

std::vector<std::string> whole_tree_lines() {
  return {
      i18n("wszystkie(i):"),
      i18n("  jeżeli i = n:"),
      i18n("    jeżeli żadne dwie królowe się nie atakują:"),
      i18n("      wypisz kol[1..n]"),
      i18n("  w przeciwnym razie:"),
      i18n("    dla j := 1, 2, …, n:"),
      i18n("      kol[i + 1] := j"),
      i18n("      wszystkie(i + 1)"),
  };
}

std::vector<std::string> arrangements_lines() {
  return {
      i18n("permutacje():"),
      i18n("  dla każdej permutacji kol[1..n]"),
      i18n("      liczb 1, 2, …, n w porządku"),
      i18n("      leksykograficznym:"),
      i18n("    jeżeli żadne dwie królowe nie stoją"),
      i18n("        na jednej przekątnej:"),
      i18n("      wypisz kol[1..n]"),
  };
}

}  // namespace

const std::vector<std::string>& whole_tree_pseudocode_lines() {
  return in_program_language<whole_tree_lines>();
}

const std::vector<std::string>& arrangements_pseudocode_lines() {
  return in_program_language<arrangements_lines>();
}

PseudocodeStep method_pseudocode_step(const ExhaustiveWalk& walk) {
  if (walk.arrangements()) {
    PseudocodeStep step{{1, 2, 3, 4}, 4};
    if (walk.check() == 1) step.ran.insert(step.ran.begin(), 0);
    if (walk.solution()) step.ran.push_back(step.last = 5);
    return step;
  }
  // The parent's loop puts the queen and calls; the call asks whether the board is full.
  PseudocodeStep step{{}, 0};
  // Indices count from 0 in whole_tree_lines, so moving a line there means changing them here. The
  // root has no calling loop and starts at 0. Below it, a solution gives 5, 6, 7, 0, 1, 2, 3 and
  // an inner node 5, 6, 7, 0, 1, 4.
  if (walk.depth() > 0) step.ran = {5, 6, 7};
  step.ran.insert(step.ran.end(), {0, 1});
  if (!walk.tested()) {
    // Assigning inside the argument keeps `last` equal to the final index in `ran`.
    step.ran.push_back(step.last = 4);
  } else {
    step.ran.push_back(step.last = 2);
    if (walk.solution()) step.ran.push_back(step.last = 3);
  }
  return step;
}
