// The lane operations of lane_counting.h on four 32-bit lanes, written with the compiler's
// portable vector types, so that the same code builds for x86-64 with SSSE3 and SSE4.1 and for
// AArch64 (NEON): both shuffle bytes by a register in one instruction. (Built for SSE2 alone, the
// shuffles are emulated lane by lane and the kernel counts slower than the portable one.) Each
// source that includes it sets its target first; everything here has internal linkage.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace {

using Vector4 = uint32_t __attribute__((vector_size(16)));
using Bytes16 = uint8_t __attribute__((vector_size(16)));

// For every mask of four lanes: which bytes each lane takes when the lanes of the mask are packed
// to the front (compress) and when the front values are spread over them (expand), as a byte
// shuffle, which is one instruction on SSSE3 and on NEON; and the mask itself as whole lanes.
struct Vector4Tables {
  using Row = std::array<uint8_t, 16>;
  alignas(16) std::array<Row, 16> compress{};
  alignas(16) std::array<Row, 16> expand{};
  alignas(16) std::array<Row, 16> lanes{};
};

constexpr Vector4Tables vector4_tables() {
  Vector4Tables tables;
  for (uint32_t mask = 0; mask < 16; ++mask) {
    uint32_t next = 0;
    for (uint32_t lane = 0; lane < 4; ++lane) {
      if (!(mask >> lane & 1)) continue;
      for (uint32_t byte = 0; byte < 4; ++byte) {
        tables.compress[mask][4 * next + byte] = uint8_t(4 * lane + byte);
        tables.expand[mask][4 * lane + byte] = uint8_t(4 * next + byte);
        tables.lanes[mask][4 * lane + byte] = 0xFF;
      }
      ++next;
    }
  }
  return tables;
}

constexpr Vector4Tables kVector4 = vector4_tables();

struct Vector4Lanes {
  using Vector = Vector4;
  static constexpr int kLanes = 4;

  static Vector zero() { return Vector{0, 0, 0, 0}; }
  static Vector splat(uint32_t x) { return Vector{x, x, x, x}; }
  static Vector and_(Vector a, Vector b) { return a & b; }
  static Vector or_(Vector a, Vector b) { return a | b; }
  static Vector xor_(Vector a, Vector b) { return a ^ b; }
  static Vector andnot(Vector a, Vector b) { return ~a & b; }
  static Vector sub_from_zero(Vector a) { return zero() - a; }
  static Vector shl1(Vector a) { return a << 1; }
  static Vector shr1(Vector a) { return a >> 1; }
  static Vector shl(Vector a, int count) { return a << count; }
  // A power of two converts to a float exactly; its exponent is the bit's index.
  static Vector index_of(Vector bit) {
    using Float4 = float __attribute__((vector_size(16)));
    const Float4 exact = __builtin_convertvector(bit, Float4);
    Vector exponent;
    std::memcpy(&exponent, &exact, sizeof exponent);
    return (exponent >> 23) - 127;
  }
  // The lanes of a comparison's result (all ones or zero) as the bits of a mask.
  static uint32_t mask_of(Vector whole_lanes) {
#if defined(__aarch64__)
    const Vector bits = Vector{1, 2, 4, 8} & whole_lanes;
    return vaddvq_u32(uint32x4_t(bits));
#else
    using Float4 = float __attribute__((vector_size(16)));
    return uint32_t(__builtin_ia32_movmskps(Float4(whole_lanes)));
#endif
  }
  static uint32_t nonzero(Vector a) {
    return mask_of(Vector(a != zero()));
  }
  static uint32_t disjoint(Vector a, Vector b) {
    return mask_of(Vector((a & b) == zero()));
  }
  static Bytes16 row(const Vector4Tables::Row& bytes) {
    Bytes16 v;
    std::memcpy(&v, bytes.data(), sizeof v);
    return v;
  }
  static Vector shuffled(Vector v, const Vector4Tables::Row& bytes) {
    return Vector(__builtin_shuffle(Bytes16(v), row(bytes)));
  }
  static void compress_store(uint32_t* to, uint32_t lanes, Vector v) {
    const Vector packed = shuffled(v, kVector4.compress[lanes]);
    std::memcpy(to, &packed, sizeof packed);
  }
  static Vector expand_load(Vector into, uint32_t lanes, const uint32_t* from) {
    Vector loaded;
    std::memcpy(&loaded, from, sizeof loaded);
    const Vector chosen = Vector(row(kVector4.lanes[lanes]));
    return chosen ? shuffled(loaded, kVector4.expand[lanes]) : into;
  }
};

}  // namespace
