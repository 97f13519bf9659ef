#pragma once

#include <cstdint>

#include "board_path.h"
#include "subtree_sizes.h"

// Solutions near a place among all sequences of columns, in the walk's order (a sequence before
// its extensions, sequences that differ by their first differing column): the order in which
// every method finds them. For the methods that keep no walk's counters.

struct SolutionSearch {
  enum class Result { Found, None, TooFar };
  Result result = Result::None;
  BoardPath columns{};  // the solution found
};

// The first solution after the sequence columns[1..depth], and the last one before it, looking at
// up to `limit` nodes of the walk; TooFar where that was not enough.
SolutionSearch solution_after(int32_t n, const int32_t* columns, int32_t depth, uint64_t limit);
SolutionSearch solution_before(int32_t n, const int32_t* columns, int32_t depth, uint64_t limit);

// How many solutions come before the sequence columns[1..depth] and its extensions.
uint64_t solutions_before(const int32_t* columns, int32_t depth, const SubtreeSizes& sizes);
// The columns of solution s (from 1); s must be one of the board's.
BoardPath solution_columns(uint64_t s, const SubtreeSizes& sizes);
// The first row, from the top, whose queen attacks a queen above it; 0 where none.
int32_t first_refused_row(const int32_t* columns, int32_t depth);
