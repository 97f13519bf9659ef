#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "subtree_count.h"

// The counts of every node of the top levels of the tree for board n: promising nodes (the node
// itself included) and solutions in the subtree of each. The lowest level is counted in parallel
// on every core, each mirror pair once; the levels above are sums of the one below.
class SubtreeTable {
 public:
  // progress, if set, is called now and then on the calling thread with the fraction done.
  SubtreeTable(int n, const std::function<void(double)>& progress = {});

  int depth() const { return depth_; }
  // The subtree of the node at depth `length` (at most depth()) placed at columns[1..length];
  // zero for a node that is not promising.
  SubtreeCounts subtree(const int32_t* columns, int length) const;
  // The whole tree, the root included.
  SubtreeCounts total() const { return levels_[0][0]; }

 private:
  int n_;
  int depth_;
  // levels_[d] holds the nodes of depth d, indexed by their columns read as a base-n number.
  std::vector<std::vector<SubtreeCounts>> levels_;
};
