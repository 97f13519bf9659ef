// Headers come before the target switch, so that their functions stay built for any CPU.
#include <immintrin.h>

#include <algorithm>
#include <array>
#include <vector>

#include "lane_kernels.h"
#include "subtree_count.h"

namespace {

using Permutation = std::array<uint32_t, 8>;

// For every mask of eight lanes: where each of its lanes' values comes from when the lanes are
// packed to the front (compress), and when the front values are spread over them (expand).
constexpr std::array<Permutation, 256> permutations(bool compress) {
  // Entries outside the mask stay 0. For mask 0b00100110 (lanes 1, 2 and 5) the compress row
  // starts 1, 2, 5, and the expand row holds 0 at lane 1, 1 at lane 2 and 2 at lane 5.
  std::array<Permutation, 256> table{};
  for (uint32_t mask = 0; mask < 256; ++mask) {
    uint32_t next = 0;
    for (uint32_t lane = 0; lane < 8; ++lane) {
      if (!(mask >> lane & 1)) continue;
      if (compress) {
        table[mask][next] = lane;
      } else {
        table[mask][lane] = next;
      }
      ++next;
    }
  }
  return table;
}

// A row is 32 bytes, so aligning the table aligns each row, which the aligned load in
// permutation() needs.
alignas(32) constexpr std::array<Permutation, 256> kCompress = permutations(true);
alignas(32) constexpr std::array<Permutation, 256> kExpand = permutations(false);

}  // namespace

#pragma GCC push_options
#pragma GCC target("avx2,popcnt")

#include "lane_counting.h"

namespace {

struct Avx2Lanes {
  using Vector = __m256i;
  static constexpr int kLanes = 8;

  static Vector zero() { return _mm256_setzero_si256(); }
  static Vector splat(uint32_t x) { return _mm256_set1_epi32(int(x)); }
  static Vector and_(Vector a, Vector b) { return _mm256_and_si256(a, b); }
  static Vector or_(Vector a, Vector b) { return _mm256_or_si256(a, b); }
  static Vector xor_(Vector a, Vector b) { return _mm256_xor_si256(a, b); }
  // The first operand is the one inverted: ~a & b.
  static Vector andnot(Vector a, Vector b) { return _mm256_andnot_si256(a, b); }
  static Vector sub_from_zero(Vector a) { return _mm256_sub_epi32(zero(), a); }
  static Vector shl1(Vector a) { return _mm256_slli_epi32(a, 1); }
  static Vector shr1(Vector a) { return _mm256_srli_epi32(a, 1); }
  static Vector shl(Vector a, int count) { return _mm256_sll_epi32(a, _mm_cvtsi32_si128(count)); }
  // A power of two converts to a float exactly; its exponent is the bit's index.
  static Vector index_of(Vector bit) {
    // For bit value 8, the float 8.0 has biased exponent 130, and 130 - 127 gives 3. The
    // conversion is signed, so each lane must hold one set bit at index 0 to 30; a zero lane would
    // give -127, wrapped.
    const Vector exponent = _mm256_srli_epi32(_mm256_castps_si256(_mm256_cvtepi32_ps(bit)), 23);
    return _mm256_sub_epi32(exponent, splat(127));
  }
  static uint32_t zero_lanes(Vector a) {
    return uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(a, zero()))));
  }
  // The complement also sets the 24 bits above the lanes; 0xFF clears them, which keeps the mask a
  // valid index into the 256-row tables.
  static uint32_t nonzero(Vector a) { return ~zero_lanes(a) & 0xFF; }
  static uint32_t disjoint(Vector a, Vector b) { return zero_lanes(and_(a, b)); }
  static Vector permutation(const std::array<Permutation, 256>& table, uint32_t lanes) {
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(table[lanes].data()));
  }
  static void compress_store(uint32_t* to, uint32_t lanes, Vector v) {
    // All eight values are written however few lanes are chosen, so `to` needs room for eight;
    // those past the packed ones are copies of lane 0.
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to),
                        _mm256_permutevar8x32_epi32(v, permutation(kCompress, lanes)));
  }
  static Vector expand_load(Vector into, uint32_t lanes, const uint32_t* from) {
    const Vector loaded = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const Vector spread = _mm256_permutevar8x32_epi32(loaded, permutation(kExpand, lanes));
    // Each lane tests its own bit of the mask: with lanes = 5, lanes 0 and 2 become all ones and
    // take the loaded values, while the rest keep `into`.
    const Vector bits = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
    const Vector chosen = _mm256_cmpeq_epi32(and_(splat(lanes), bits), bits);
    return _mm256_blendv_epi8(into, spread, chosen);
  }
};

}  // namespace

SubtreeCounts count_below_avx2(int n, int depth, Placement node) {
  return LaneCounter<Avx2Lanes>::count(n, depth, node);
}

SubtreeCounts count_below_avx2_by_depth(int n, int depth, Placement node, uint64_t* by_depth) {
  return LaneCounter<Avx2Lanes>::count(n, depth, node, by_depth);
}

void solutions_below_avx2(int n, int depth, Placement node, std::vector<uint64_t>& keys) {
  LaneCounter<Avx2Lanes, true>::solutions(n, depth, node, keys);
}

#pragma GCC pop_options

// Built after the target is restored, so the check itself needs no AVX2; it must return true
// before the functions above are entered.
bool avx2_available() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
}
