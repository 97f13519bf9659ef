#pragma once

#include <cstdint>

#include "subtree_count.h"
#include "subtree_table.h"

// The counts of the subtree of any promising node of board n: from the counted table of the size
// where it reaches that deep, else counted on the spot.
class SubtreeSizes {
 public:
  // `table`: the complete table of board n, or none.
  SubtreeSizes(int n, const SubtreeTable* table) : n_(n), table_(table) {}

  int n() const { return n_; }
  // Promising nodes and solutions in the subtree of the promising node columns[1..depth], the
  // node itself included.
  SubtreeCounts of(const int32_t* columns, int depth) const;
  // The same, adding the subtree's promising nodes at each depth d to by_depth[d] (n + 1 of them).
  SubtreeCounts of(const int32_t* columns, int depth, uint64_t* by_depth) const;
  // Nodes checked in that subtree: the node, and n children of each promising node that is no
  // solution.
  uint64_t checked(const SubtreeCounts& counts) const {
    return 1 + uint64_t(n_) * (counts.promising - counts.solutions);
  }

 private:
  int n_;
  const SubtreeTable* table_;
};
