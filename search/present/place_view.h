#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board_marks.h"
#include "counter_texts.h"
#include "step_pseudocode.h"
#include "step_tree.h"

// The algorithm beside the place: its listing, the lines the step ran and the line it stopped at,
// and the variables of a probe under it.
struct ListingView {
  const std::vector<std::string>* lines = nullptr;
  std::string name;  // what a screen reader calls the listing
  PseudocodeStep step;
  std::string variables;
};

// The solution shown under rotations and reflections.
struct SymmetryView {
  std::optional<uint64_t> fundamental;  // none until the size is counted
  bool solution = false;
  std::vector<uint64_t> images;  // the class of the solution shown; empty where none or uncounted
  uint64_t shown = 0;            // its number
};

// Where the place stands in its walk.
struct EndsView {
  bool at_start = false;
  bool at_end = false;
};

// Everything the step window shows at one place of a walk, free of the toolkit: made by the
// presenter of the walk's kind, followed by every panel, and painted into pictures and frames,
// so that each shows the same place the same way.
struct PlaceView {
  BoardMarks board;
  TreeScene tree;
  std::string status;
  std::string explanation;
  // None for a probe, which leaves the walk's counters as they were, dimmed.
  std::optional<CounterTexts> counters;
  ListingView listing;
  std::optional<SymmetryView> symmetry;  // none for a probe
  std::optional<EndsView> ends;          // none for a probe, which has its own player
  // The square that the question waiting asks about, outlined on the board: row 0 for none.
  int32_t asked_row = 0;
  int32_t asked_column = 0;
};
