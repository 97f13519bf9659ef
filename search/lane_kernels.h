#pragma once

#include "subtree_count.h"

// count_below on vector lanes, each only for a CPU where its *_available() holds.
bool avx512_available();
SubtreeCounts count_below_avx512(int n, int depth, Placement node);
bool avx2_available();
SubtreeCounts count_below_avx2(int n, int depth, Placement node);
