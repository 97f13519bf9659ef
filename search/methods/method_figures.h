#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "big_count.h"
#include "exhaustive_walk.h"
#include "subtree_sizes.h"

// The table of what backtracking saves: for one board, each method's checks in all and up to its
// first solution, and backtracking's promising nodes.
struct MethodFigures {
  SearchMethod method = kDefaultMethod;
  std::optional<BigCount> checks;     // backtracking's once the size is counted
  BigCount checks_to_first = 0;       // up to and with the check that finds it
  std::optional<uint64_t> promising;  // backtracking's, once counted
};

// The rows in the order the table shows them: without backtracking, the arrangements, then
// backtracking. `sizes` where the board has been counted.
std::vector<MethodFigures> method_figures(int32_t n, const SubtreeSizes* sizes);

// The checks a second this machine makes walking node by node on one core, each node with its
// promising test, measured over a few walks of a small board.
double measured_check_rate();
