/*
 * Finds a path's place by adding up what the walk passes before it: in each row, the subtrees left
 * of the path's column. Nodes and solutions are counted alike, through the same subtree counts.
 */
#include "walk_numbers.h"

#include "board_path.h"
#include "step_walk.h"

uint64_t node_number(const int32_t* columns, int32_t depth, const SubtreeSizes& sizes) {
  BoardPath path{};
  uint64_t number = 1;
  for (int32_t row = 1; row <= depth; ++row) {
    for (int32_t j = 1; j < columns[row]; ++j) {
      path[row] = j;
      // A refused sibling is a single node. On board 4 the node at column 2 has number 1 + 17 + 1
      // = 19.
      number += first_attacker(path.data(), row) ? 1 : sizes.checked(sizes.of(path.data(), row));
    }
    path[row] = columns[row];
    ++number;
  }
  return number;
}

std::optional<std::pair<int, int>> attacking_rows(const std::vector<int>& columns) {
  BoardPath path{};
  for (int row = 1; row <= int(columns.size()); ++row) {
    path[row] = columns[size_t(row - 1)];
    // Rows above are already free of attacks, so testing the newest queen is enough.
    if (const int32_t by = first_attacker(path.data(), row)) return std::pair(int(by), row);
  }
  return std::nullopt;
}

uint64_t solution_number(const std::vector<int>& columns, const SubtreeSizes& sizes) {
  BoardPath path{};
  uint64_t before = 0;
  for (int row = 1; row <= int(columns.size()); ++row) {
    // The promising nodes left of the path in this row hold the solutions before it.
    for (path[row] = 1; path[row] < columns[size_t(row - 1)]; ++path[row])
      if (!first_attacker(path.data(), row)) before += sizes.of(path.data(), row).solutions;
  }
  return before + 1;
}
