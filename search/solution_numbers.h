#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "subtree_sizes.h"

// Solutions by their columns, row by row from 1, and by their numbers in the walk's order.

// The first pair of rows, from the top, whose queens attack each other; none for a solution.
std::optional<std::pair<int, int>> attacking_rows(const std::vector<int>& columns);

// The number (from 1) of the solution with these columns; they must be one.
uint64_t solution_number(const std::vector<int>& columns, const SubtreeSizes& sizes);

// The solution's distinct images under the board's rotations and reflections (8, 4 or 2), itself
// among them.
std::vector<std::vector<int>> symmetry_images(const std::vector<int>& columns);

// The numbers of the solution's distinct images, itself among them, in increasing order: its
// class, of 8, 4 or 2 solutions.
std::vector<uint64_t> class_numbers(const std::vector<int>& columns, const SubtreeSizes& sizes);
