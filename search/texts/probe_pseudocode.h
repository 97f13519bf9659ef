#pragma once

#include <string>
#include <vector>

#include "step_pseudocode.h"
#include "tree_estimate.h"

// One probe of the estimate as short Polish pseudocode, a line each, with the textbook's names
// of w, m and the running sum of checks after "▹": mprod, t and numnodes.
// A probe by hand has its choice by hand in the last line.
const std::vector<std::string>& probe_pseudocode_lines(bool by_hand = false);
// The lines of probe_pseudocode_lines() that the probe's last step ran.
PseudocodeStep probe_pseudocode_step(const TreeProbe& probe);
// The probe's variables after that step: "w = 8, m = 0\nsprawdzone = 53\nobiecujące = 13"; m
// once the node's children are looked at, or the m the step chose by.
std::string probe_variables_text(const TreeProbe& probe);
