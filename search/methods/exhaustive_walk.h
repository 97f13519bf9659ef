#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "big_count.h"
#include "board_path.h"
#include "subtree_sizes.h"
#include "walk_kinds.h"

// A place in one of the methods without backtracking, one check at a time:
// - WholeTree: the depth-first walk of every node of the state-space tree, columns left to
//   right; only the nodes of depth n are tested, each whole.
// - Arrangements: the n! arrangements of one queen in each row and column, in lexicographic
//   order of their columns, each tested whole.
// A place is its path or arrangement and its number follows from it, so no history is kept;
// the solutions found so far come from the board's counts, or from counting along while stepping.
class ExhaustiveWalk {
 public:
  // At check 1: the root, or the arrangement 1 2 … n.
  ExhaustiveWalk(SearchMethod method, int32_t n);

  SearchMethod method() const { return method_; }
  // Whether its checks are the arrangements, whose tree has in each row only the columns not
  // taken above, rather than the nodes of the whole tree.
  bool arrangements() const { return arrangements_; }
  int32_t n() const { return n_; }
  // The queens stand in rows 1 to depth(), at columns()[1..]; n for every arrangement.
  int32_t depth() const { return depth_; }
  const int32_t* columns() const { return kol_.data(); }
  BigCount check() const { return check_; }
  BigCount total() const;
  // The checks up to this one that found a solution; none until the board's counts are given
  // after a jump.
  std::optional<uint64_t> solutions() const { return solutions_; }
  // Whether this check tests a whole arrangement: every arrangement, and the tree's leaves.
  bool tested() const { return depth_ == n_; }
  bool solution() const;
  // The first pair of rows, from the top, whose queens attack each other; none where no pair does.
  std::optional<std::pair<int32_t, int32_t>> attack() const;

  // To check K + 1 and K − 1; false, and no move, past the last or before the first.
  bool Forward();
  bool Back();
  // To check k (from 1); false, and no move, for a number past the last. `sizes` gives the
  // solutions so far, where counted.
  bool GoTo(BigCount k, const SubtreeSizes* sizes);
  // To the place with these columns: a node of the tree (depth 0 to n) or a whole arrangement.
  // Where an arrangement is only begun, to the first one that begins so. `solutions` where known.
  void GoToColumns(const int32_t* columns, int32_t depth, std::optional<uint64_t> solutions);
  // The solutions so far from the board's counts.
  void Recount(const SubtreeSizes& sizes);

 private:
  void renumber();

  SearchMethod method_;
  bool arrangements_;
  int32_t n_;
  int32_t depth_ = 0;
  BoardPath kol_{};
  BigCount check_ = 1;
  std::optional<uint64_t> solutions_ = 0;
};
