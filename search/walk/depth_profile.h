#pragma once

#include <cstdint>
#include <vector>

#include "subtree_table.h"

// The nodes of one depth of the tree: checked, and promising among them.
struct DepthFigures {
  uint64_t checked = 0;
  uint64_t promising = 0;
};

// The whole tree's nodes at each depth 0 to n, from a complete table. The root is checked without
// a parent; every other checked node is one of the n children of a promising node a row above.
std::vector<DepthFigures> depth_figures(const SubtreeTable& table);
