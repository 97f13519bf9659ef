// The four-lane kernel of every AArch64 processor: NEON is part of the architecture.
#include "lane_counting.h"
#include "lane_kernels.h"
#include "vector4_lanes.h"

SubtreeCounts count_below_neon(int n, int depth, Placement node) {
  return LaneCounter<Vector4Lanes>::count(n, depth, node);
}

SubtreeCounts count_below_neon_by_depth(int n, int depth, Placement node, uint64_t* by_depth) {
  return LaneCounter<Vector4Lanes>::count(n, depth, node, by_depth);
}

void solutions_below_neon(int n, int depth, Placement node, std::vector<uint64_t>& keys) {
  LaneCounter<Vector4Lanes, true>::solutions(n, depth, node, keys);
}
