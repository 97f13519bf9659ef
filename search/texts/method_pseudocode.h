#pragma once

#include <string>
#include <vector>

#include "exhaustive_walk.h"
#include "step_pseudocode.h"

// The methods without backtracking as short Polish pseudocode, a line each, and the lines a
// check ran.
const std::vector<std::string>& method_pseudocode_lines(SearchMethod method);
PseudocodeStep method_pseudocode_step(const ExhaustiveWalk& walk);
