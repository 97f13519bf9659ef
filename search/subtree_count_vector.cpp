// GCC 12 warns inside its own AVX-512 headers about their deliberately undefined vectors.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <vector>

#include "subtree_count.h"

// Sixteen nodes are expanded at a time, one child per lane and step. Nodes wait in one buffer per
// level; the deepest non-empty level is expanded first, a chunk at a time, so every buffer stays
// bounded. A lane whose node has no children left takes the next node of the chunk.

namespace {

constexpr int kLanes = 16;
constexpr size_t kChunk = 512;  // nodes taken from a level at once

// Nodes of one level as four arrays: columns, diagonals and the free columns.
struct Level {
  uint32_t* c;
  uint32_t* l;
  uint32_t* r;
  uint32_t* a;
  size_t size;
};
using Levels = std::array<Level, 32>;  // by rows left below the nodes

// Every load and store moves a whole vector, so each array has a vector's slack at its end.
size_t level_capacity(int n) {
  return kChunk * size_t(n) + kLanes;
}

#define KROLOWE_VECTOR_TARGET __attribute__((target("avx512f,bmi2,popcnt")))

KROLOWE_VECTOR_TARGET inline void append(Level& level, __mmask16 which, __m512i c, __m512i l,
                                         __m512i r, __m512i a) {
  // Compressing into a register and storing is much faster on some cores than a compressing store.
  _mm512_storeu_si512(level.c + level.size, _mm512_maskz_compress_epi32(which, c));
  _mm512_storeu_si512(level.l + level.size, _mm512_maskz_compress_epi32(which, l));
  _mm512_storeu_si512(level.r + level.size, _mm512_maskz_compress_epi32(which, r));
  _mm512_storeu_si512(level.a + level.size, _mm512_maskz_compress_epi32(which, a));
  level.size += unsigned(__builtin_popcount(which));
}

// The squares of the next row that the diagonals attack once a queen stands on `bit`.
KROLOWE_VECTOR_TARGET inline __m512i attacked_after(__m512i l, __m512i r, __m512i bit) {
  return _mm512_or_si512(_mm512_slli_epi32(_mm512_or_si512(l, bit), 1),
                         _mm512_srli_epi32(_mm512_or_si512(r, bit), 1));
}

// The children of nodes with exactly two unused columns a and b, and their children, without
// storing them.
KROLOWE_VECTOR_TARGET inline void two_rows_left(__mmask16 lanes, __m512i full, __m512i c, __m512i l,
                                                __m512i r, SubtreeCounts& counts) {
  const __m512i unused = _mm512_andnot_si512(c, full);
  const __m512i a = _mm512_and_si512(unused, _mm512_sub_epi32(_mm512_setzero_si512(), unused));
  const __m512i b = _mm512_xor_si512(unused, a);
  const __m512i lr = _mm512_or_si512(l, r);
  const __mmask16 via_a = _mm512_mask_testn_epi32_mask(lanes, a, lr);
  const __mmask16 via_b = _mm512_mask_testn_epi32_mask(lanes, b, lr);
  const __mmask16 a_then_b = _mm512_mask_testn_epi32_mask(via_a, b, attacked_after(l, r, a));
  const __mmask16 b_then_a = _mm512_mask_testn_epi32_mask(via_b, a, attacked_after(l, r, b));
  const unsigned found = unsigned(__builtin_popcount(a_then_b) + __builtin_popcount(b_then_a));
  counts.promising += unsigned(__builtin_popcount(via_a) + __builtin_popcount(via_b)) + found;
  counts.solutions += found;
}

// Expands up to kChunk nodes of the level with `rows_left` rows below it into the level under it.
KROLOWE_VECTOR_TARGET void expand(Levels& levels, int rows_left, __m512i full,
                                  SubtreeCounts& counts) {
  Level& in = levels[size_t(rows_left)];
  const size_t take = std::min(in.size, kChunk);
  in.size -= take;
  const size_t base = in.size;
  const bool children_are_last_two = rows_left == 3;
  Level* out = children_are_last_two ? nullptr : &levels[size_t(rows_left) - 1];

  __m512i c = _mm512_setzero_si512(), l = c, r = c, a = c;
  size_t pos = 0;
  for (;;) {
    __mmask16 idle = _mm512_testn_epi32_mask(a, a);
    if (idle && pos < take) {
      const unsigned count =
          unsigned(std::min<size_t>(unsigned(__builtin_popcount(idle)), take - pos));
      const __mmask16 fill = __mmask16(_pdep_u32((1u << count) - 1, idle));
      c = _mm512_mask_expand_epi32(c, fill, _mm512_loadu_si512(in.c + base + pos));
      l = _mm512_mask_expand_epi32(l, fill, _mm512_loadu_si512(in.l + base + pos));
      r = _mm512_mask_expand_epi32(r, fill, _mm512_loadu_si512(in.r + base + pos));
      a = _mm512_mask_expand_epi32(a, fill, _mm512_loadu_si512(in.a + base + pos));
      pos += count;
      idle = __mmask16(idle & ~fill);
    }
    const __mmask16 busy = __mmask16(~idle);
    if (!busy) return;
    const unsigned busy_count = unsigned(__builtin_popcount(busy));
    const __m512i bit = _mm512_and_si512(a, _mm512_sub_epi32(_mm512_setzero_si512(), a));
    a = _mm512_xor_si512(a, bit);
    const __m512i cc = _mm512_or_si512(c, bit);
    const __m512i cl = _mm512_slli_epi32(_mm512_or_si512(l, bit), 1);
    const __m512i cr = _mm512_srli_epi32(_mm512_or_si512(r, bit), 1);
    counts.promising += busy_count;
    if (children_are_last_two) {
      two_rows_left(busy, full, cc, cl, cr, counts);
    } else {
      // free = ~(cc | cl | cr) & full; children without free columns end here.
      const __m512i free = _mm512_ternarylogic_epi32(full, cc, _mm512_or_si512(cl, cr), 0x10);
      append(*out, _mm512_mask_test_epi32_mask(busy, free, free), cc, cl, cr, free);
    }
  }
}

}  // namespace

bool vector_counting_available() {
  static const bool available = __builtin_cpu_supports("avx512f") &&
                                __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
  return available;
}

KROLOWE_VECTOR_TARGET SubtreeCounts count_below_vector(int n, int depth, Placement node) {
  const int rows_left = n - depth;
  if (rows_left < 3) return count_below_portable(n, depth, node);
  const uint32_t full = (1u << n) - 1;
  SubtreeCounts counts;
  const uint32_t free = node.free(full);
  if (!free) return counts;

  // Buffers for the levels 3 to rows_left rows above the bottom, kept per thread across calls.
  thread_local std::vector<uint32_t> storage;
  const size_t capacity = level_capacity(n);
  storage.resize(std::max(storage.size(), 4 * capacity * size_t(rows_left + 1)));
  Levels levels{};
  for (size_t k = 3; k <= size_t(rows_left); ++k) {
    uint32_t* at = storage.data() + 4 * capacity * k;
    levels[k] = {at, at + capacity, at + 2 * capacity, at + 3 * capacity, 0};
  }
  Level& top = levels[size_t(rows_left)];
  top.c[0] = node.columns;
  top.l[0] = node.left;
  top.r[0] = node.right;
  top.a[0] = free;
  top.size = 1;

  const __m512i wide_full = _mm512_set1_epi32(int(full));
  for (;;) {
    int k = 3;
    while (k <= rows_left && levels[size_t(k)].size == 0) ++k;
    if (k > rows_left) return counts;
    expand(levels, k, wide_full, counts);
  }
}
