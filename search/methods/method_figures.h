#pragma once

#include <cstdint>
#include <optional>

#include "big_count.h"
#include "subtree_sizes.h"
#include "walk_kinds.h"

// The table of what backtracking saves: for one board, each method's checks in all and up to its
// first solution, and backtracking's promising nodes.
struct MethodFigures {
  SearchMethod method = kDefaultMethod;
  std::optional<BigCount> checks;     // backtracking's once the size is counted
  BigCount checks_to_first = 0;       // up to and with the check that finds it
  std::optional<uint64_t> promising;  // backtracking's, once counted
  bool has_promising = false;         // the method refuses nodes, and so counts promising ones
};
