// Headers come before the target switch, so that their functions stay built for any CPU.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "lane_kernels.h"
#include "subtree_count.h"

#pragma GCC push_options
#pragma GCC target("ssse3,sse4.1,popcnt")

// The same four lanes where SSSE3 shuffles them in one instruction and SSE4.1 blends them.
#include "lane_counting.h"
#include "vector4_lanes.h"

SubtreeCounts count_below_sse41(int n, int depth, Placement node) {
  return LaneCounter<Vector4Lanes>::count(n, depth, node);
}

SubtreeCounts count_below_sse41_by_depth(int n, int depth, Placement node, uint64_t* by_depth) {
  return LaneCounter<Vector4Lanes>::count(n, depth, node, by_depth);
}

void solutions_below_sse41(int n, int depth, Placement node, std::vector<uint64_t>& keys) {
  LaneCounter<Vector4Lanes, true>::solutions(n, depth, node, keys);
}

#pragma GCC pop_options

bool sse41_available() {
  return __builtin_cpu_supports("ssse3") && __builtin_cpu_supports("sse4.1") &&
         __builtin_cpu_supports("popcnt");
}
