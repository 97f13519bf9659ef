#pragma once

#include <cstdint>
#include <vector>

#include "subtree_sizes.h"

// The images of a solution, given by its columns row by row from 1, under the board's rotations
// and reflections.

// The solution's distinct images under the board's rotations and reflections (8, 4 or 2), itself
// among them.
std::vector<std::vector<int>> symmetry_images(const std::vector<int>& columns);

// The numbers of the solution's distinct images, itself among them, in increasing order: its
// class, of 8, 4 or 2 solutions.
std::vector<uint64_t> class_numbers(const std::vector<int>& columns, const SubtreeSizes& sizes);
