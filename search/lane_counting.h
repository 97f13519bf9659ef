// The subtree count of count_below, several nodes at a time, one in each lane of a vector.
// Each source that includes this header first sets its target instruction set and defines the
// lane operations for it: everything here has internal linkage, so that no function built for one
// instruction set can stand in for another.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "subtree_count.h"

namespace {

// Nodes are expanded a lane each, one child per lane and step. They wait in one buffer per level;
// the deepest non-empty level is expanded first, a chunk at a time, so every buffer stays
// bounded. A lane whose node has no children left takes the next node of the chunk.
//
// Lanes provides: Vector, kLanes, zero, splat, and_, or_, xor_, andnot (~a & b), sub_from_zero,
// shl1, shr1, nonzero and disjoint (lane masks of a != 0 and of (a & b) == 0), compress_store (the
// lanes of a mask to consecutive places; a whole vector is written) and expand_load (consecutive
// values into the lanes of a mask; a whole vector is read).
template <class Lanes>
class LaneCounter {
 public:
  using Vector = typename Lanes::Vector;
  static constexpr int kLanes = Lanes::kLanes;

  // `by_depth`, where given, gains the promising nodes found at each depth (n + 1 entries).
  static SubtreeCounts count(int n, int depth, Placement node, uint64_t* by_depth = nullptr) {
    const int rows_left = n - depth;
    if (rows_left < 3)
      return by_depth ? count_below_portable_by_depth(n, depth, node, by_depth)
                      : count_below_portable(n, depth, node);
    const uint32_t full = (1u << n) - 1;
    const uint32_t free = node.free(full);
    if (!free) return {};

    // Buffers for the levels 3 to rows_left rows above the bottom, kept per thread across calls.
    thread_local std::vector<uint32_t> storage;
    const size_t capacity = kChunk * size_t(n) + kLanes;
    storage.resize(std::max(storage.size(), 4 * capacity * size_t(rows_left - 2)));
    LaneCounter counter(Lanes::splat(full), n, by_depth);
    for (size_t k = 3; k <= size_t(rows_left); ++k) {
      uint32_t* at = storage.data() + 4 * capacity * (k - 3);
      counter.levels_[k] = {at, at + capacity, at + 2 * capacity, at + 3 * capacity, 0};
    }
    Level& top = counter.levels_[size_t(rows_left)];
    top.c[0] = node.columns;
    top.l[0] = node.left;
    top.r[0] = node.right;
    top.a[0] = free;
    top.size = 1;

    for (;;) {
      int k = 3;
      while (k <= rows_left && counter.levels_[size_t(k)].size == 0) ++k;
      if (k > rows_left) return counter.counts_;
      counter.expand(k);
    }
  }

 private:
  static constexpr size_t kChunk = 512;  // nodes taken from a level at once

  // Nodes of one level as four arrays: columns, diagonals and the free columns. Each array has a
  // vector's slack at its end.
  struct Level {
    uint32_t* c;
    uint32_t* l;
    uint32_t* r;
    uint32_t* a;
    size_t size;
  };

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

    Vector c = Lanes::zero(), l = c, r = c, a = c;
    size_t pos = 0;
    for (;;) {
      uint32_t idle = kAll & ~Lanes::nonzero(a);
      if (idle && pos < take) {
        const uint32_t fill = first_lanes(idle, take - pos);
        c = Lanes::expand_load(c, fill, c_in + pos);
        l = Lanes::expand_load(l, fill, l_in + pos);
        r = Lanes::expand_load(r, fill, r_in + pos);
        a = Lanes::expand_load(a, fill, a_in + pos);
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
      counts_.promising += unsigned(__builtin_popcount(busy));
      if (by_depth_) by_depth_[n_ - rows_left + 1] += unsigned(__builtin_popcount(busy));
      if (rows_left == 3) {
        two_rows_left(busy, cc, cl, cr);
      } else {
        // Children without free columns end here.
        const Vector free = Lanes::andnot(Lanes::or_(cc, Lanes::or_(cl, cr)), full_);
        append(out, busy & Lanes::nonzero(free), cc, cl, cr, free);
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

  static void append(Level& level, uint32_t which, Vector c, Vector l, Vector r, Vector a) {
    Lanes::compress_store(level.c + level.size, which, c);
    Lanes::compress_store(level.l + level.size, which, l);
    Lanes::compress_store(level.r + level.size, which, r);
    Lanes::compress_store(level.a + level.size, which, a);
    level.size += unsigned(__builtin_popcount(which));
  }

  // The squares of the next row that the diagonals attack once a queen stands on `bit`.
  static Vector attacked_after(Vector l, Vector r, Vector bit) {
    return Lanes::or_(Lanes::shl1(Lanes::or_(l, bit)), Lanes::shr1(Lanes::or_(r, bit)));
  }

  // The children of nodes with exactly two unused columns a and b, and their children, without
  // storing them.
  void two_rows_left(uint32_t lanes, Vector c, Vector l, Vector r) {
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
  }

  static constexpr uint32_t kAll = (1u << kLanes) - 1;

  Vector full_;
  int n_;
  uint64_t* by_depth_;
  SubtreeCounts counts_;
  std::array<Level, 32> levels_{};  // by rows left below the nodes
};

}  // namespace
