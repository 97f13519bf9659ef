/*
 * Keeps the pseudocode of the two exhaustive methods and translates a walk's current check into
 * indexes of those lines, counted from 0. The numbers in the step function are positions in the
 * vectors above, so adding, removing or reordering a line means changing them too.
 */
#include "method_pseudocode.h"

namespace {

const std::vector<std::string> kWholeTree = {
    "wszystkie(i):",
    "  jeżeli i = n:",
    "    jeżeli żadne dwie królowe się nie atakują:",
    "      wypisz kol[1..n]",
    "  w przeciwnym razie:",
    "    dla j := 1, 2, …, n:",
    "      kol[i + 1] := j",
    "      wszystkie(i + 1)",
};

const std::vector<std::string> kArrangements = {
    "permutacje():",
    "  dla każdej permutacji kol[1..n]",
    "      liczb 1, 2, …, n w porządku",
    "      leksykograficznym:",
    "    jeżeli żadne dwie królowe nie stoją",
    "        na jednej przekątnej:",
    "      wypisz kol[1..n]",
};

}  // namespace

const std::vector<std::string>& whole_tree_pseudocode_lines() {
  return kWholeTree;
}

const std::vector<std::string>& arrangements_pseudocode_lines() {
  return kArrangements;
}

PseudocodeStep method_pseudocode_step(const ExhaustiveWalk& walk) {
  if (walk.arrangements()) {
    PseudocodeStep step{{1, 2, 3, 4}, 4};
    // The heading is entered once, so only the first check includes it, put in front to keep the
    // order of running.
    if (walk.check() == 1) step.ran.insert(step.ran.begin(), 0);
    if (walk.solution()) step.ran.push_back(step.last = 5);
    return step;
  }
  // The parent's loop puts the queen and calls; the call asks whether the board is full.
  PseudocodeStep step{{}, 0};
  if (walk.depth() > 0) step.ran = {5, 6, 7};
  step.ran.insert(step.ran.end(), {0, 1});
  if (!walk.tested()) {
    step.ran.push_back(step.last = 4);
  } else {
    step.ran.push_back(step.last = 2);
    if (walk.solution()) step.ran.push_back(step.last = 3);
  }
  return step;
}
