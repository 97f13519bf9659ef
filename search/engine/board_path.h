#pragma once

#include <array>
#include <cstdint>

// The largest board the program takes.
constexpr int32_t kLargestBoard = 19;

// One value for each row, column or depth of a board to 19 × 19, indexed 0 to 19.
template <class T>
using BoardIndexed = std::array<T, kLargestBoard + 1>;

// The columns of a path down the tree, row by row from 1; [0] is unused, as in the search's
// `kol`.
using BoardPath = BoardIndexed<int32_t>;
