#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board_marks.h"
#include "counter_texts.h"
#include "depth_profile.h"
#include "method_figures.h"
#include "step_pseudocode.h"
#include "step_tree.h"
#include "walk_kinds.h"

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

// Where the place stands in its walk, and whether it is being played.
struct EndsView {
  bool at_start = false;
  bool at_end = false;
  bool playing = false;
};

// The nodes at each depth: of the walk so far, and of the whole walk once counted.
struct DepthsView {
  std::vector<DepthFigures> walked;
  const std::vector<DepthFigures>* whole = nullptr;
};

// "Sprawdź się" as it stands: the score, the question waiting and the answers it takes, the
// number typed so far and the feedback on the last answer.
struct QuizView {
  bool offered = false;  // the method has questions
  bool on = false;
  std::string score;
  std::string summary;  // the score by the kind of question
  bool waiting = false;
  std::string question;  // the question waiting, else what comes instead
  bool yes = false, no = false, nowhere = false, number = false;  // the answers it takes
  std::string typed;     // the number typed, or how to give one
  std::string feedback;  // on the last answer
};

// The methods compared on the board: their figures, and the checks a second this machine makes.
struct ComparisonView {
  int32_t n = 0;
  bool counted = false;
  std::vector<MethodFigures> rows;
  double rate = 0;
};

// The standard search beside a variant's walk, at the same node number or the same solution:
// its tree, where it stands and its counters; or, where the board is not counted yet, why not.
struct BesideView {
  TreeScene tree;
  std::string status;
  std::string counters;
};

// Everything the step window shows at one place of a walk, free of the toolkit: made by the walk
// of its method and the session, followed by every panel, and painted into pictures and frames,
// so that each shows the same place the same way.
struct PlaceView {
  int32_t n = 0;
  bool announce = false;           // a screen reader hears of this place
  const WalkKind* kind = nullptr;  // the method walked; none for a probe
  BoardMarks board;
  TreeScene tree;
  std::string status;
  std::string explanation;
  // None for a probe, which leaves the walk's counters as they were, dimmed.
  std::optional<CounterTexts> counters;
  ListingView listing;
  std::optional<SymmetryView> symmetry;  // none for a probe
  std::optional<EndsView> ends;          // none for a probe, which has its own player
  std::optional<DepthsView> depths;      // none for a probe, and a method that refuses none
  QuizView quiz;
  std::optional<ComparisonView> comparison;  // none for a probe
  std::optional<BesideView> beside;          // none but for a variant walked beside the standard
  // The square that the question waiting asks about, outlined on the board: row 0 for none.
  int32_t asked_row = 0;
  int32_t asked_column = 0;
};
