#pragma once

#include <string>
#include <vector>

#include "exhaustive_walk.h"
#include "step_pseudocode.h"

// The methods without backtracking as short Polish pseudocode, a line each, and the lines a
// check ran.
const std::vector<std::string>& whole_tree_pseudocode_lines();
const std::vector<std::string>& arrangements_pseudocode_lines();
PseudocodeStep method_pseudocode_step(const ExhaustiveWalk& walk);
