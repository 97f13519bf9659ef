#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "number_texts.h"
#include "step_walk.h"

// The state of a step of the walk in words, as the command line prints it and the step-by-step
// window shows it:
//   "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1" ("z …" while the total is unknown;
//   the root is "korzeń", the verdicts "obiecujący", "nieobiecujący", "rozwiązanie nr S"),
//   "Królowe: 2 4 1 3" (the node's columns row by row, the tested one included; "brak" at the
//   root),
//   "Sprawdzone: 27, obiecujące: 9, nieobiecujące: 18, rozwiązania: 1".
// The window groups the digits of the node's line; the command line prints them plain.
std::string node_text(const StepWalk& walk, std::optional<uint64_t> total,
                      Digits digits = Digits::Plain);
// One or two sentences that explain the step to a student: the square tried, why it is refused
// (the column or the diagonal of the queen of which row), that a queen is put or a solution
// found, and that rows without a column left send the walk back.
std::string explanation_text(const StepWalk& walk);
std::string queens_text(const StepWalk& walk);
// The same of any queens placed in rows 1 to depth.
std::string queens_text(const int32_t* columns, int32_t depth);
std::string counters_text(const StepWalk& walk);
