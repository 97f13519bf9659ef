// The four-lane kernel for every x86-64 processor: SSE2 is part of the architecture.
#include "lane_counting.h"
#include "lane_kernels.h"
#include "vector4_lanes.h"

SubtreeCounts count_below_sse2(int n, int depth, Placement node) {
  return LaneCounter<Vector4Lanes>::count(n, depth, node);
}
