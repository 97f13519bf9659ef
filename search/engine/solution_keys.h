#pragma once

#include <array>
#include <cstdint>

// The solutions below one node at `depth`, each as a 64-bit key that orders them as the walk
// finds them. Each row from `depth` to n - 3 holds its column index (from 0) in a slot of `bits`
// bits, the first row in the highest slot; no slot straddles the key's two 32-bit halves, so that
// vector lanes of 32 bits can build them. The slot after them is 1 where the last two rows take
// their two free columns right to left.
struct SolutionKeyLayout {
  SolutionKeyLayout(int size, int first_row) : n(size), depth(first_row), bits(size <= 16 ? 4 : 5) {
    const int per_half = 32 / bits;
    for (int row = depth; row <= n - 2; ++row) {
      const int slot = row - depth;
      position[size_t(row)] = (slot < per_half ? 64 : 32) - bits * (slot % per_half + 1);
    }
  }

  // The shallowest depth whose nodes' solutions fit a key, at least 0.
  static int shallowest(int n) {
    const int slots = 2 * (32 / (n <= 16 ? 4 : 5));
    return n - 1 - slots > 0 ? n - 1 - slots : 0;
  }
  uint64_t slot(int row, uint32_t value) const { return uint64_t(value) << position[size_t(row)]; }
  uint32_t index(uint64_t key, int row) const {
    return uint32_t(key >> position[size_t(row)]) & ((1u << bits) - 1);
  }
  // Whether the last two rows take the higher free column first.
  bool reversed(uint64_t key) const { return (key & slot(n - 2, 1)) != 0; }

  int n;
  int depth;
  int bits;
  std::array<int, 32> position{};  // of each row's slot's lowest bit, and of the flag at n - 2
};
