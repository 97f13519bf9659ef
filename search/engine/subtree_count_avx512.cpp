// Headers come before the target switch, so that their functions stay built for any CPU.
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <vector>

#include "lane_kernels.h"
#include "subtree_count.h"

#pragma GCC push_options
#pragma GCC target("avx512f,popcnt")
// GCC 12 warns inside its own AVX-512 headers about their deliberately undefined vectors.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include "lane_counting.h"

namespace {

struct Avx512Lanes {
  using Vector = __m512i;
  static constexpr int kLanes = 16;

  static Vector zero() { return _mm512_setzero_si512(); }
  static Vector splat(uint32_t x) { return _mm512_set1_epi32(int(x)); }
  static Vector and_(Vector a, Vector b) { return _mm512_and_si512(a, b); }
  static Vector or_(Vector a, Vector b) { return _mm512_or_si512(a, b); }
  static Vector xor_(Vector a, Vector b) { return _mm512_xor_si512(a, b); }
  static Vector andnot(Vector a, Vector b) { return _mm512_andnot_si512(a, b); }
  static Vector sub_from_zero(Vector a) { return _mm512_sub_epi32(zero(), a); }
  static Vector shl1(Vector a) { return _mm512_slli_epi32(a, 1); }
  static Vector shr1(Vector a) { return _mm512_srli_epi32(a, 1); }
  static Vector shl(Vector a, int count) { return _mm512_sll_epi32(a, _mm_cvtsi32_si128(count)); }
  // A power of two converts to a float exactly; its exponent is the bit's index.
  static Vector index_of(Vector bit) {
    const Vector exponent = _mm512_srli_epi32(_mm512_castps_si512(_mm512_cvtepi32_ps(bit)), 23);
    return _mm512_sub_epi32(exponent, splat(127));
  }
  static uint32_t nonzero(Vector a) { return _mm512_test_epi32_mask(a, a); }
  static uint32_t disjoint(Vector a, Vector b) { return _mm512_testn_epi32_mask(a, b); }
  // Compressing into a register and storing is much faster on some cores than a compressing
  // store.
  static void compress_store(uint32_t* to, uint32_t lanes, Vector v) {
    _mm512_storeu_si512(to, _mm512_maskz_compress_epi32(__mmask16(lanes), v));
  }
  static Vector expand_load(Vector into, uint32_t lanes, const uint32_t* from) {
    return _mm512_mask_expand_epi32(into, __mmask16(lanes), _mm512_loadu_si512(from));
  }
};

}  // namespace

SubtreeCounts count_below_avx512(int n, int depth, Placement node) {
  return LaneCounter<Avx512Lanes>::count(n, depth, node);
}

SubtreeCounts count_below_avx512_by_depth(int n, int depth, Placement node, uint64_t* by_depth) {
  return LaneCounter<Avx512Lanes>::count(n, depth, node, by_depth);
}

void solutions_below_avx512(int n, int depth, Placement node, std::vector<uint64_t>& keys) {
  LaneCounter<Avx512Lanes, true>::solutions(n, depth, node, keys);
}

#pragma GCC pop_options

bool avx512_available() {
  return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("popcnt");
}
