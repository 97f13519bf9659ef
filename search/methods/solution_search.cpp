#include "solution_search.h"

#include "step_walk.h"

int32_t first_refused_row(const int32_t* columns, int32_t depth) {
  for (int32_t r = 2; r <= depth; ++r)
    if (first_attacker(columns, r)) return r;
  return 0;
}

namespace {

// The walk from a place: `d` the depth of the node at kol[1..d], which is promising unless
// `refused`.
struct Cursor {
  int32_t n;
  BoardPath kol{};
  int32_t d = 0;

  Cursor(int32_t size, const int32_t* columns, int32_t depth) : n(size) {
    for (int32_t r = 1; r <= depth; ++r) kol[r] = columns[r];
    // Below a refused row nothing is promising: the search goes on from that row.
    const int32_t refused = first_refused_row(kol.data(), depth);
    d = refused ? refused : depth;
  }
  bool promising() const { return first_attacker(kol.data(), d) == 0; }
  // To the next sibling of the node or of the nearest node above it that has one.
  bool advance() {
    while (d > 0 && kol[d] == n) --d;
    if (d == 0) return false;
    ++kol[d];
    return true;
  }
  bool retreat() {
    while (d > 0 && kol[d] == 1) --d;
    if (d == 0) return false;
    --kol[d];
    return true;
  }
};

SolutionSearch found(const Cursor& at) {
  return {SolutionSearch::Result::Found, at.kol};
}

}  // namespace

SolutionSearch solution_after(int32_t n, const int32_t* columns, int32_t depth, uint64_t limit) {
  Cursor at(n, columns, depth);
  bool moved = at.d < n && at.promising() ? (at.kol[++at.d] = 1, true) : at.advance();
  for (uint64_t looked = 0; moved; ++looked) {
    if (looked == limit) return {SolutionSearch::Result::TooFar, {}};
    if (!at.promising()) {
      moved = at.advance();
    } else if (at.d == n) {
      return found(at);
    } else {
      at.kol[++at.d] = 1;
    }
  }
  return {};
}

SolutionSearch solution_before(int32_t n, const int32_t* columns, int32_t depth, uint64_t limit) {
  Cursor at(n, columns, depth);
  bool moved = at.retreat();
  for (uint64_t looked = 0; moved; ++looked) {
    if (looked == limit) return {SolutionSearch::Result::TooFar, {}};
    if (!at.promising()) {
      moved = at.retreat();
    } else if (at.d == n) {
      return found(at);
    } else {
      at.kol[++at.d] = n;  // the last node of the subtree comes first, going back
    }
  }
  return {};
}

uint64_t solutions_before(const int32_t* columns, int32_t depth, const SubtreeSizes& sizes) {
  uint64_t before = 0;
  BoardPath path{};
  for (int32_t r = 1; r <= depth; ++r) {
    for (path[r] = 1; path[r] < columns[r]; ++path[r])
      if (!first_attacker(path.data(), r)) before += sizes.of(path.data(), r).solutions;
    if (first_attacker(path.data(), r)) break;
  }
  return before;
}

BoardPath solution_columns(uint64_t s, const SubtreeSizes& sizes) {
  StepWalk walk(sizes.n());
  walk.GoToSolution(s, sizes);
  BoardPath columns{};
  for (int32_t r = 1; r <= sizes.n(); ++r) columns[r] = walk.columns()[r];
  return columns;
}
