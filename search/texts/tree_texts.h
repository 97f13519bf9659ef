#pragma once

#include <cstdint>
#include <string>

#include "step_tree.h"

// A node or a fold in words, for a screen reader.
std::string tree_node_text(const TreeNode& node);
std::string tree_fold_text(const TreeFold& fold);
// A count short enough for a fold's label: "950", "12 tys.", "3,4 mln", "1,2 mld"; from a
// trylion on, "9,73 · 10¹⁸".
std::string short_count(BigCount count);
