/*
 * Declares the vector versions of the subtree count for each processor family, three functions to
 * an instruction set: totals, totals with a split by depth, and solution keys. Their signatures
 * match across the sets, so counting_kernels can list them in one table and chosen_kernel can pick
 * among them.
 */
#pragma once

#include "subtree_count.h"

// count_below on vector lanes, each only for a CPU where its *_available() holds.
#if defined(__x86_64__)
bool avx512_available();
SubtreeCounts count_below_avx512(int n, int depth, Placement node);
// by_depth is indexed by depth up to n, so it needs n + 1 entries.
SubtreeCounts count_below_avx512_by_depth(int n, int depth, Placement node, uint64_t* by_depth);
void solutions_below_avx512(int n, int depth, Placement node, std::vector<uint64_t>& keys);
bool avx2_available();
SubtreeCounts count_below_avx2(int n, int depth, Placement node);
SubtreeCounts count_below_avx2_by_depth(int n, int depth, Placement node, uint64_t* by_depth);
void solutions_below_avx2(int n, int depth, Placement node, std::vector<uint64_t>& keys);
// Four lanes, with SSSE3 and SSE4.1.
bool sse41_available();
SubtreeCounts count_below_sse41(int n, int depth, Placement node);
SubtreeCounts count_below_sse41_by_depth(int n, int depth, Placement node, uint64_t* by_depth);
void solutions_below_sse41(int n, int depth, Placement node, std::vector<uint64_t>& keys);
#elif defined(__aarch64__)
// There is no availability test here: counting_kernels reports this one as present on every such
// processor.
SubtreeCounts count_below_neon(int n, int depth, Placement node);
SubtreeCounts count_below_neon_by_depth(int n, int depth, Placement node, uint64_t* by_depth);
void solutions_below_neon(int n, int depth, Placement node, std::vector<uint64_t>& keys);
#endif
