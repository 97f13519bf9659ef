#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "subtree_sizes.h"

// Places in the walk's order by their paths: nodes by their columns from the root, solutions by
// their columns row by row from 1.

// The walk's number of the node placed at columns[1..depth] of board n.
uint64_t node_number(const int32_t* columns, int32_t depth, const SubtreeSizes& sizes);

// The first pair of rows, from the top, whose queens attack each other; none for a solution.
std::optional<std::pair<int, int>> attacking_rows(const std::vector<int>& columns);

// The number (from 1) of the solution with these columns; they must be one.
uint64_t solution_number(const std::vector<int>& columns, const SubtreeSizes& sizes);
