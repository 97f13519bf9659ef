/*
 * Moves through the search tree in the walk's order while holding one path and its running
 * counters. Forward and Back move one node and adjust the counters by that node's verdict; the
 * steps between queen changes repeat them. The jumps restart from the root and pass whole subtrees
 * by their counts, so they arrive with the same counters as a walk node by node.
 */
#include "step_walk.h"

#include <algorithm>
#include <iterator>

namespace {

// Whether the same queens stand at both nodes.
bool same_queens(const StepWalk& a, const StepWalk& b) {
  // A refused node shows the same queens as its parent, so steps between changes pass over it.
  const int32_t standing = a.queens_standing();
  if (standing != b.queens_standing()) return false;
  for (int32_t r = 1; r <= standing; ++r)
    if (a.columns()[r] != b.columns()[r]) return false;
  return true;
}

}  // namespace

int32_t first_attacker(const int32_t* columns, int32_t row) {
  for (int32_t k = 1; k < row; ++k) {
    // Equal columns, or columns as far apart as the rows, attack: column 2 in row 1 and column 4
    // in row 3 differ by 2 both ways.
    const int32_t d = columns[row] - columns[k];
    if (d == 0 || d == row - k || d == k - row) return k;
  }
  return 0;
}

StepWalk::StepWalk(int32_t n) : n_(n) {}

StepWalk::Verdict StepWalk::verdict() const {
  if (!promising_at(depth_)) return Verdict::NonPromising;
  return depth_ == n_ ? Verdict::Solution : Verdict::Promising;
}

// Adds (1) or takes away (-1) what the current node adds to the counters.
void StepWalk::count_current(int sign) {
  // Reads the verdict of the current position, so Forward calls this after moving and Back before.
  const Verdict v = verdict();
  DepthFigures& here = by_depth_[depth_];
  // For -1 the conversion wraps, and adding it takes one away.
  here.checked += uint64_t(int64_t(sign));
  if (v == Verdict::NonPromising) return;
  here.promising += uint64_t(int64_t(sign));
  promising_ += uint64_t(int64_t(sign));
  if (v == Verdict::Solution) solutions_ += uint64_t(int64_t(sign));
}

int32_t StepWalk::next_row() const {
  if (verdict() == Verdict::Promising) return depth_ + 1;
  // Climbs past rows that stand in their last column; reaching 0 means the walk is over.
  int32_t depth = depth_;
  while (depth > 0 && kol_[depth] == n_) --depth;
  return depth;
}

bool StepWalk::Forward() {
  const int32_t row = next_row();
  if (row == 0) return false;  // the last node
  if (row > depth_) {
    kol_[row] = 1;
  } else {
    ++kol_[row];
  }
  depth_ = row;
  ++node_;
  count_current(1);
  return true;
}

bool StepWalk::Back() {
  if (depth_ == 0) return false;
  count_current(-1);
  --node_;
  // A first child comes right after its parent in the walk.
  if (kol_[depth_] == 1) {
    --depth_;  // the parent
    return true;
  }
  // The previous sibling's last node: down its last children while they are promising.
  --kol_[depth_];
  while (verdict() == Verdict::Promising) kol_[++depth_] = n_;
  return true;
}

bool StepWalk::StepToQueenChange(bool forward) {
  // Kept to compare the queens with, and to restore the place if the walk ends first.
  const StepWalk start = *this;
  do {
    if (!(forward ? Forward() : Back())) {
      *this = start;
      return false;
    }
  } while (same_queens(*this, start));
  if (forward) return true;
  // Back to the first node that showed these queens, so that forward returns here again.
  for (StepWalk before = *this; before.Back() && same_queens(before, *this);) *this = before;
  return true;
}

bool StepWalk::NextSolution(const SubtreeSizes& sizes) {
  const StepWalk start = *this;
  // The counter already includes the current node if it is a solution, so one more is the next.
  if (GoToSolution(solutions_ + 1, sizes)) return true;
  *this = start;
  return false;
}

bool StepWalk::PreviousSolution(const SubtreeSizes& sizes) {
  const uint64_t before = solutions_ - (verdict() == Verdict::Solution ? 1 : 0);
  return before > 0 && GoToSolution(before, sizes);
}

void StepWalk::to_root() {
  // The columns stay as they were; rows below the depth are rewritten before they are read.
  depth_ = 0;
  node_ = 1;
  promising_ = 1;
  solutions_ = 0;
  std::fill(std::begin(by_depth_), std::end(by_depth_), DepthFigures{});
  by_depth_[0] = {1, 1};
}

void StepWalk::skip_child(int32_t column, const SubtreeCounts& below,
                          const uint64_t* promising_by_depth) {
  const int32_t row = depth_ + 1;
  kol_[row] = column;
  ++by_depth_[row].checked;
  if (!below.promising) {
    ++node_;
    return;
  }
  // Every promising node of the subtree above the last row has n children checked.
  for (int32_t d = row; d <= n_; ++d) {
    by_depth_[d].promising += promising_by_depth[d];
    if (d > row) by_depth_[d].checked += uint64_t(n_) * promising_by_depth[d - 1];
  }
  // The subtree's checked nodes: itself and n children of each promising node that is no solution.
  node_ += 1 + uint64_t(n_) * (below.promising - below.solutions);
  promising_ += below.promising;
  solutions_ += below.solutions;
}

bool StepWalk::GoToNode(uint64_t k, const SubtreeSizes& sizes) {
  // Tested before the place is reset, so a refused number leaves the walk where it was.
  if (k < 1 || k > sizes.checked(sizes.of(kol_.data(), 0))) return false;
  to_root();
  uint64_t left = k - 1;  // nodes still to pass after the current one
  while (left > 0) {
    for (int32_t j = 1; j <= n_; ++j) {
      kol_[depth_ + 1] = j;
      // Must start at zero, because the counts are added to it.
      BoardIndexed<uint64_t> profile{};
      const SubtreeCounts below = promising_at(depth_ + 1)
                                      ? sizes.of(kol_.data(), depth_ + 1, profile.data())
                                      : SubtreeCounts{};
      const uint64_t size = below.promising ? sizes.checked(below) : 1;
      // The target is this child or lies below it. On board 4, node 20 leaves 19 to pass: column 1
      // takes 17, then 2 lie within column 2's 13, so the walk enters there.
      if (left <= size) {
        ++depth_;
        ++node_;
        --left;
        count_current(1);
        break;
      }
      left -= size;
      skip_child(j, below, profile.data());
    }
  }
  return true;
}

bool StepWalk::GoToSolution(uint64_t s, const SubtreeSizes& sizes) {
  if (s < 1 || s > sizes.of(kol_.data(), 0).solutions) return false;
  to_root();
  uint64_t before = s - 1;  // solutions still to pass
  while (depth_ < n_) {
    for (int32_t j = 1; j <= n_; ++j) {
      kol_[depth_ + 1] = j;
      BoardIndexed<uint64_t> profile{};
      const SubtreeCounts below = promising_at(depth_ + 1)
                                      ? sizes.of(kol_.data(), depth_ + 1, profile.data())
                                      : SubtreeCounts{};
      // Solution 2 of board 4 has one to pass: column 1 holds none, column 2 holds one, so column
      // 3 is entered.
      if (below.promising && before < below.solutions) {
        ++depth_;
        ++node_;
        count_current(1);
        break;
      }
      before -= below.solutions;
      skip_child(j, below, profile.data());
    }
  }
  return true;
}
