#pragma once

#include <cstdint>
#include <vector>

#include "method_figures.h"
#include "subtree_sizes.h"

// The rows in the order the table shows them: without backtracking, the arrangements, then
// backtracking. `sizes` where the board has been counted.
std::vector<MethodFigures> method_figures(int32_t n, const SubtreeSizes* sizes);

// The checks a second this machine makes walking node by node on one core, each node with its
// promising test, measured over a few walks of a small board.
double measured_check_rate();
