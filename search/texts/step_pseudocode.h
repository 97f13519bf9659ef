#pragma once

#include <string>
#include <vector>

#include "step_walk.h"

// The search's two procedures as short Polish pseudocode, a line each.
const std::vector<std::string>& pseudocode_lines();
// The line of pseudocode_lines() that the node of `walk` stops at: the refusing test for a
// refused node, the found solution, or the walk into the children of a promising node.
size_t pseudocode_line(const StepWalk& walk);
