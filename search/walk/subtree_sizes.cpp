/*
 * Answers from the table down to its depth and counts below the node otherwise; both ways include
 * the node itself.
 */
#include "subtree_sizes.h"

SubtreeCounts SubtreeSizes::of(const int32_t* columns, int depth) const {
  if (table_ && depth <= table_->depth()) return table_->subtree(columns, depth);
  // A promising node in the last row is a solution, with nothing below it to count.
  if (depth == n_) return {1, 1};
  Placement node;
  for (int r = 1; r <= depth; ++r) node = node.with(1u << (columns[r] - 1));
  SubtreeCounts counts = count_below(n_, depth, node);
  counts.promising += 1;  // the node itself
  return counts;
}

SubtreeCounts SubtreeSizes::of(const int32_t* columns, int depth, uint64_t* by_depth) const {
  if (table_ && depth <= table_->depth()) {
    table_->add_promising_by_depth(columns, depth, by_depth);
    return table_->subtree(columns, depth);
  }
  // The count below leaves out this node, so it is added here.
  ++by_depth[depth];
  if (depth == n_) return {1, 1};
  Placement node;
  for (int r = 1; r <= depth; ++r) node = node.with(1u << (columns[r] - 1));
  SubtreeCounts counts = count_below_by_depth(n_, depth, node, by_depth);
  counts.promising += 1;
  return counts;
}
