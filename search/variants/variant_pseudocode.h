#pragma once

#include <string>
#include <vector>

#include "step_pseudocode.h"
#include "variant_step_walk.h"

// A variant's search as short Polish pseudocode, a line each: the standard listing with the
// variant's order of columns, queens placed beforehand and parts of the test; with forward
// checking, the rows filled by choice and the test that crosses squares off. The lines of each
// variant are made once and kept, so that a listing's address names it.
const std::vector<std::string>& variant_pseudocode_lines(int32_t n, const SearchVariant& variant);

// The lines that the step to the walk's node ran, the last of them the line it stopped at.
PseudocodeStep variant_pseudocode_step(const VariantStepWalk& walk);

// The levels, counted from the node's up, that have no square left to try after it: the loops a
// refused node or a solution ends.
int32_t variant_levels_done(const VariantStepWalk& walk);
