#pragma once

#include <string>
#include <vector>

#include "step_walk.h"

// The search's two procedures as short Polish pseudocode, a line each.
const std::vector<std::string>& pseudocode_lines();

// The lines of a listing that one step ran, the last of them the line it stopped at.
struct PseudocodeStep {
  std::vector<size_t> ran;
  size_t last = 0;
};
// The lines that the step to the node of `walk` ran: the call from the parent's loop, the
// counting, the promising test (to its refusing line for a refused node), then the found
// solution or the loop into the children; and where the rows above have no column left, the
// end of each loop and its return.
PseudocodeStep pseudocode_step(const StepWalk& walk);

// The call being run, "królowe(3)", and the promising test's loop in words: "k = 2: atak,
// fałsz", "k = 1, 2: bez ataku, prawda".
std::string call_text(const StepWalk& walk);
std::string test_text(const StepWalk& walk);
