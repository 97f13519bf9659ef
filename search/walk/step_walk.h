#pragma once

#include <cstdint>

#include "board_path.h"
#include "depth_profile.h"
#include "subtree_sizes.h"

// The first row above `row`, from the top, whose queen attacks the queen of `row`, as the search's
// promising test finds it; 0 where none does. Columns are columns[1..row].
int32_t first_attacker(const int32_t* columns, int32_t row);

// A place in the walk of the n-queens search, one checked node at a time in the walk's order:
// node 1 is the root, and each promising node that is no solution is followed by its n children,
// columns from left to right. Holds only the current path and the counters of the walk stopped
// right after the current node, so every board to 19 takes the same small memory.
class StepWalk {
 public:
  enum class Verdict { Promising, NonPromising, Solution };

  // At the root of board n.
  explicit StepWalk(int32_t n);

  int32_t n() const { return n_; }
  // 0 at the root; the tested square is in row depth(), column columns()[depth()].
  int32_t depth() const { return depth_; }
  const int32_t* columns() const { return kol_.data(); }
  uint64_t node() const { return node_; }
  uint64_t promising() const { return promising_; }
  uint64_t solutions() const { return solutions_; }
  uint64_t non_promising() const { return node_ - promising_; }
  // The nodes of the walk so far, up to this one, at `depth` (0 to n).
  const DepthFigures& walked_at(int32_t depth) const { return by_depth_[depth]; }
  Verdict verdict() const;
  // The first row, from the top, whose queen attacks the tested square; 0 where none does.
  int32_t attacker() const { return first_attacker(kol_.data(), depth_); }
  // The row the next node tests: one lower where this node is expanded, else the lowest row
  // above that has a column left; 0 after the last node.
  int32_t next_row() const;

  // To node K + 1 and K - 1; false, and no move, past the last node or before the root.
  bool Forward();
  bool Back();
  // How many queens stand on the board: the path's, the tested square's only where it is no
  // refused one. They stand in rows 1 to that, at columns()[1..].
  int32_t queens_standing() const { return depth_ - (verdict() == Verdict::NonPromising); }
  // Node by node, forwards or back, to the first node where the queens standing differ: one put,
  // or some taken back (back: to the first node that showed the queens before, so that a step
  // forward returns). False, and no move, where the walk ends before.
  bool StepToQueenChange(bool forward);
  // To the next solution after this node, and to the last one before it (the one before this
  // node where it is one); false, and no move, where there is none.
  bool NextSolution(const SubtreeSizes& sizes);
  bool PreviousSolution(const SubtreeSizes& sizes);
  // To node k (from 1) and to the node of solution s (from 1), exactly; false, and no move, for a
  // number the tree does not reach.
  bool GoToNode(uint64_t k, const SubtreeSizes& sizes);
  bool GoToSolution(uint64_t s, const SubtreeSizes& sizes);

 private:
  bool promising_at(int32_t depth) const { return first_attacker(kol_.data(), depth) == 0; }
  void count_current(int sign);
  // Passes the whole subtree of child `column` of the current node, `below` its counts where
  // it is promising.
  void skip_child(int32_t column, const SubtreeCounts& below, const uint64_t* promising_by_depth);
  void to_root();

  int32_t n_;
  int32_t depth_ = 0;
  BoardPath kol_{};
  uint64_t node_ = 1;
  uint64_t promising_ = 1;
  uint64_t solutions_ = 0;
  BoardIndexed<DepthFigures> by_depth_{{{1, 1}}};
};
