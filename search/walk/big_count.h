#pragma once

#include <cstdint>
#include <string>

// Wide enough for the whole tree of n = 19, 1 + 19 + … + 19^19 nodes, past 64 bits.
__extension__ typedef unsigned __int128 BigCount;

// The digits of a count, plain.
std::string decimal_text(BigCount value);
// The nodes of a full tree of `height` levels below its root, each inner node with n children:
// 1 + n + … + n^height.
BigCount full_tree_nodes(int32_t n, int32_t height);
BigCount factorial(int32_t n);
