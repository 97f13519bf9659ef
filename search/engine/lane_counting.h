// The subtree count of count_below, several nodes at a time, one in each lane of a vector.
// Each source that includes this header first sets its target instruction set and defines the
// lane operations for it: everything here has internal linkage, so that no function built for one
// instruction set can stand in for another.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "solution_keys.h"
#include "subtree_count.h"

namespace {

// Nodes are expanded a lane each, one child per lane and step. They wait in one buffer per level;
// the deepest non-empty level is expanded first, a chunk at a time, so every buffer stays
// bounded. A lane whose node has no children left takes the next node of the chunk.
//
// Lanes provides: Vector, kLanes, zero, splat, and_, or_, xor_, andnot (~a & b), sub_from_zero,
// shl1, shr1, nonzero and disjoint (lane masks of a != 0 and of (a & b) == 0), compress_store (the
// lanes of a mask to consecutive places; a whole vector is written) and expand_load (consecutive
// values into the lanes of a mask; a whole vector is read); keyed, also shl (by a count) and
// index_of (the index of each lane's single set bit).
//
// kKeyed carries each node's SolutionKeyLayout key along and keeps the keys of the solutions.
template <class Lanes, bool kKeyed = false>
class LaneCounter {
 public:
  using Vector = typename Lanes::Vector;
  static constexpr int kLanes = Lanes::kLanes;

  // Appends the keys of the solutions below the node, in no particular order; the node lies at
  // least 3 rows above the bottom and no higher than SolutionKeyLayout::shallowest(n).
  static void solutions(int n, int depth, Placement node, std::vector<uint64_t>& keys) {
    static_assert(kKeyed);
    const SolutionKeyLayout layout(n, depth);
    LaneCounter counter(Lanes::splat((1u << n) - 1), n, nullptr);
    for (int row = depth; row <= n - 2; ++row) {
      counter.high_[size_t(n - row)] = layout.position[size_t(row)] >= 32;
      counter.shift_[size_t(n - row)] = layout.position[size_t(row)] % 32;
    }
    counter.keys_ = &keys;
    counter.run(n - depth, node);
  }

  // `by_depth`, where given, gains the promising nodes found at each depth (n + 1 entries).
  static SubtreeCounts count(int n, int depth, Placement node, uint64_t* by_depth = nullptr) {
    const int rows_left = n - depth;
    if (rows_left < 3)
      return by_depth ? count_below_portable_by_depth(n, depth, node, by_depth)
                      : count_below_portable(n, depth, node);
    LaneCounter counter(Lanes::splat((1u << n) - 1), n, by_depth);
    counter.run(rows_left, node);
    return counter.counts_;
  }

 private:
  static constexpr size_t kChunk = 512;  // nodes taken from a level at once
  static constexpr size_t kArrays = kKeyed ? 6 : 4;

  // Nodes of one level as arrays: columns, diagonals, the free columns and, keyed, the two halves
  // of the key. Each array has a vector's slack at its end.
  struct Level {
    uint32_t* c;
    uint32_t* l;
    uint32_t* r;
    uint32_t* a;
    uint32_t* kh;
    uint32_t* kl;
    size_t size;
  };

  void run(int rows_left, Placement node) {
    const uint32_t free = node.free((1u << n_) - 1);
    if (!free) return;

    // Buffers for the levels 3 to rows_left rows above the bottom, kept per thread across calls.
    thread_local std::vector<uint32_t> storage;
    const size_t capacity = kChunk * size_t(n_) + kLanes;
    storage.resize(std::max(storage.size(), kArrays * capacity * size_t(rows_left - 2)));
    for (size_t k = 3; k <= size_t(rows_left); ++k) {
      uint32_t* at = storage.data() + kArrays * capacity * (k - 3);
      uint32_t* keys = kKeyed ? at + 4 * capacity : nullptr;
      levels_[k] = {at,
                    at + capacity,
                    at + 2 * capacity,
                    at + 3 * capacity,
                    keys,
                    keys ? keys + capacity : nullptr,
                    0};
    }
    Level& top = levels_[size_t(rows_left)];
    top.c[0] = node.columns;
    top.l[0] = node.left;
    top.r[0] = node.right;
    top.a[0] = free;
    if (kKeyed) top.kh[0] = top.kl[0] = 0;
    top.size = 1;

    for (;;) {
      int k = 3;
      while (k <= rows_left && levels_[size_t(k)].size == 0) ++k;
      if (k > rows_left) return;
      expand(k);
    }
  }

  LaneCounter(Vector full, int n, uint64_t* by_depth) : full_(full), n_(n), by_depth_(by_depth) {}

  // Expands up to kChunk nodes of the level with `rows_left` rows below it into the level under
  // it, or, for the level three rows above the bottom, counts the rest directly.
  void expand(int rows_left) {
    Level& in = levels_[size_t(rows_left)];
    const size_t take = std::min(in.size, kChunk);
    in.size -= take;
    const uint32_t* c_in = in.c + in.size;
    const uint32_t* l_in = in.l + in.size;
    const uint32_t* r_in = in.r + in.size;
    const uint32_t* a_in = in.a + in.size;
    Level& out = levels_[size_t(rows_left) - 1];

    Vector c = Lanes::zero(), l = c, r = c, a = c, kh = c, kl = c;
    size_t pos = 0;
    for (;;) {
      uint32_t idle = kAll & ~Lanes::nonzero(a);
      if (idle && pos < take) {
        const uint32_t fill = first_lanes(idle, take - pos);
        c = Lanes::expand_load(c, fill, c_in + pos);
        l = Lanes::expand_load(l, fill, l_in + pos);
        r = Lanes::expand_load(r, fill, r_in + pos);
        a = Lanes::expand_load(a, fill, a_in + pos);
        if constexpr (kKeyed) {
          kh = Lanes::expand_load(kh, fill, in.kh + in.size + pos);
          kl = Lanes::expand_load(kl, fill, in.kl + in.size + pos);
        }
        pos += unsigned(__builtin_popcount(fill));
        idle &= ~fill;
      }
      const uint32_t busy = kAll & ~idle;
      if (!busy) return;
      const Vector bit = Lanes::and_(a, Lanes::sub_from_zero(a));
      a = Lanes::xor_(a, bit);
      const Vector cc = Lanes::or_(c, bit);
      const Vector cl = Lanes::shl1(Lanes::or_(l, bit));
      const Vector cr = Lanes::shr1(Lanes::or_(r, bit));
      Vector child_kh = kh, child_kl = kl;
      if constexpr (kKeyed) {
        const Vector slot = Lanes::shl(Lanes::index_of(bit), shift_[size_t(rows_left)]);
        if (high_[size_t(rows_left)]) {
          child_kh = Lanes::or_(kh, slot);
        } else {
          child_kl = Lanes::or_(kl, slot);
        }
      }
      counts_.promising += unsigned(__builtin_popcount(busy));
      if (by_depth_) by_depth_[n_ - rows_left + 1] += unsigned(__builtin_popcount(busy));
      if (rows_left == 3) {
        two_rows_left(busy, cc, cl, cr, child_kh, child_kl);
      } else {
        // Children without free columns end here.
        const Vector free = Lanes::andnot(Lanes::or_(cc, Lanes::or_(cl, cr)), full_);
        append(out, busy & Lanes::nonzero(free), cc, cl, cr, free, child_kh, child_kl);
      }
    }
  }

  // The first lanes of `idle`, at most `count` of them.
  static uint32_t first_lanes(uint32_t idle, size_t count) {
    if (size_t(__builtin_popcount(idle)) <= count) return idle;
    uint32_t fill = 0;
    for (; count; --count, idle &= idle - 1) fill |= idle & (0u - idle);
    return fill;
  }

  static void append(Level& level, uint32_t which, Vector c, Vector l, Vector r, Vector a,
                     Vector kh, Vector kl) {
    Lanes::compress_store(level.c + level.size, which, c);
    Lanes::compress_store(level.l + level.size, which, l);
    Lanes::compress_store(level.r + level.size, which, r);
    Lanes::compress_store(level.a + level.size, which, a);
    if constexpr (kKeyed) {
      Lanes::compress_store(level.kh + level.size, which, kh);
      Lanes::compress_store(level.kl + level.size, which, kl);
    }
    level.size += unsigned(__builtin_popcount(which));
  }

  // The squares of the next row that the diagonals attack once a queen stands on `bit`.
  static Vector attacked_after(Vector l, Vector r, Vector bit) {
    return Lanes::or_(Lanes::shl1(Lanes::or_(l, bit)), Lanes::shr1(Lanes::or_(r, bit)));
  }

  // The children of nodes with exactly two unused columns a and b, and their children, without
  // storing them; keyed, their keys are kept.
  void two_rows_left(uint32_t lanes, Vector c, Vector l, Vector r, Vector kh, Vector kl) {
    const Vector unused = Lanes::andnot(c, full_);
    const Vector a = Lanes::and_(unused, Lanes::sub_from_zero(unused));
    const Vector b = Lanes::xor_(unused, a);
    const Vector lr = Lanes::or_(l, r);
    const uint32_t via_a = lanes & Lanes::disjoint(a, lr);
    const uint32_t via_b = lanes & Lanes::disjoint(b, lr);
    const uint32_t a_then_b = via_a & Lanes::disjoint(b, attacked_after(l, r, a));
    const uint32_t b_then_a = via_b & Lanes::disjoint(a, attacked_after(l, r, b));
    const unsigned found = unsigned(__builtin_popcount(a_then_b) + __builtin_popcount(b_then_a));
    const unsigned one_left = unsigned(__builtin_popcount(via_a) + __builtin_popcount(via_b));
    counts_.promising += one_left + found;
    counts_.solutions += found;
    if (by_depth_) {
      by_depth_[n_ - 1] += one_left;
      by_depth_[n_] += found;
    }
    if constexpr (kKeyed) {
      if (!found) return;
      // The flag's slot is the one after row n - 3's.
      const bool high = high_[2];
      const Vector flag = Lanes::splat(1u << shift_[2]);
      keep(a_then_b, kh, kl);
      keep(b_then_a, high ? Lanes::or_(kh, flag) : kh, high ? kl : Lanes::or_(kl, flag));
    }
  }

  void keep(uint32_t lanes, Vector kh, Vector kl) {
    if (!lanes) return;
    alignas(64) uint32_t high[kLanes], low[kLanes];
    Lanes::compress_store(high, lanes, kh);
    Lanes::compress_store(low, lanes, kl);
    for (int i = 0, count = __builtin_popcount(lanes); i < count; ++i)
      keys_->push_back(uint64_t(high[i]) << 32 | low[i]);
  }

  static constexpr uint32_t kAll = (1u << kLanes) - 1;

  Vector full_;
  int n_;
  uint64_t* by_depth_;
  SubtreeCounts counts_;
  std::array<Level, 32> levels_{};  // by rows left below the nodes
  // Keyed: where the row placed by expand(rows_left) keeps its column, by rows_left; the flag's
  // slot at 2.
  std::array<bool, 32> high_{};
  std::array<int, 32> shift_{};
  std::vector<uint64_t>* keys_ = nullptr;
};

}  // namespace
