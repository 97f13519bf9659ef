/*
 * Holds one check of a search without backtracking as a path of columns plus its number. Stepping
 * changes both together, a jump to a number builds the path from it, and a jump to columns derives
 * the number through renumber(). The solution count is optional: steps carry it along only while
 * it is known.
 */
#include "exhaustive_walk.h"

#include <algorithm>
#include <vector>

#include "solution_search.h"
#include "step_walk.h"

ExhaustiveWalk::ExhaustiveWalk(SearchMethod method, int32_t n)
    : method_(method), arrangements_(walk_kind(method).arrangements), n_(n) {
  if (!arrangements_) return;
  depth_ = n_;
  for (int32_t r = 1; r <= n_; ++r) kol_[r] = r;
  solutions_ = solution() ? 1 : 0;
}

BigCount ExhaustiveWalk::total() const {
  return arrangements_ ? factorial(n_) : full_tree_nodes(n_, n_);
}

bool ExhaustiveWalk::solution() const {
  return tested() && !attack();
}

std::optional<std::pair<int32_t, int32_t>> ExhaustiveWalk::attack() const {
  for (int32_t r = 2; r <= depth_; ++r)
    if (const int32_t by = first_attacker(kol_.data(), r)) return std::pair{by, r};
  return std::nullopt;
}

bool ExhaustiveWalk::Forward() {
  if (arrangements_) {
    if (!std::next_permutation(kol_.begin() + 1, kol_.begin() + 1 + n_)) {
      // Past the last arrangement next_permutation has already wrapped round to ascending order,
      // so this turns it back and the place stays as it was.
      std::prev_permutation(kol_.begin() + 1, kol_.begin() + 1 + n_);
      return false;
    }
  } else if (depth_ < n_) {
    kol_[++depth_] = 1;
  } else {
    // From a leaf, climb past the rows already at column n and move the next one right: with n =
    // 3, the path 1 3 3 becomes 2.
    int32_t d = depth_;
    while (d > 0 && kol_[d] == n_) --d;
    if (d == 0) return false;
    depth_ = d;
    ++kol_[d];
  }
  ++check_;
  if (solutions_ && solution()) ++*solutions_;
  return true;
}

bool ExhaustiveWalk::Back() {
  if (check_ == 1) return false;
  // The count includes the current check, so it is lowered before the path changes.
  if (solutions_ && solution()) --*solutions_;
  --check_;
  if (arrangements_) {
    std::prev_permutation(kol_.begin() + 1, kol_.begin() + 1 + n_);
  } else if (kol_[depth_] == 1) {
    --depth_;  // the parent
  } else {
    // The previous sibling's last node, a leaf.
    --kol_[depth_];
    while (depth_ < n_) kol_[++depth_] = n_;
  }
  return true;
}

bool ExhaustiveWalk::GoTo(BigCount k, const SubtreeSizes* sizes) {
  if (k < 1 || k > total()) return false;
  BigCount left = k - 1;
  if (arrangements_) {
    // The factorial number system: row r's digit counts the unused columns left of its queen.
    std::vector<int32_t> unused;
    for (int32_t c = 1; c <= n_; ++c) unused.push_back(c);
    for (int32_t r = 1; r <= n_; ++r) {
      const BigCount block = factorial(n_ - r);
      // With n = 3 and k = 4, left is 3: digit 1 takes column 2, then digit 1 of the unused 1 3
      // takes 3, giving 2 3 1.
      const auto digit = size_t(left / block);
      left %= block;
      kol_[r] = unused[digit];
      unused.erase(unused.begin() + int64_t(digit));
    }
  } else {
    depth_ = 0;
    while (left > 0) {
      // Each child heads a block of this many nodes: with n = 2 and k = 5, left goes from 4 to 3,
      // and 3 / 3 + 1 is column 2.
      const BigCount subtree = full_tree_nodes(n_, n_ - depth_ - 1);
      --left;  // the child itself
      kol_[++depth_] = int32_t(left / subtree) + 1;
      left %= subtree;
    }
  }
  check_ = k;
  solutions_.reset();
  if (sizes) Recount(*sizes);
  return true;
}

void ExhaustiveWalk::GoToColumns(const int32_t* columns, int32_t depth,
                                 std::optional<uint64_t> solutions) {
  depth_ = depth;
  for (int32_t r = 1; r <= depth; ++r) kol_[r] = columns[r];
  if (arrangements_) {
    std::vector<bool> used(size_t(n_) + 1, false);
    for (int32_t r = 1; r <= depth; ++r) used[size_t(kol_[r])] = true;
    // Ascending order makes the completion the first arrangement with this beginning.
    for (int32_t c = 1; c <= n_; ++c)
      if (!used[size_t(c)]) kol_[++depth_] = c;
  }
  renumber();
  solutions_ = solutions;
}

void ExhaustiveWalk::renumber() {
  check_ = 1;
  if (arrangements_) {
    for (int32_t r = 1; r <= n_; ++r) {
      int32_t smaller = 0;  // unused columns left of row r's queen
      for (int32_t below = r + 1; below <= n_; ++below) smaller += kol_[below] < kol_[r];
      check_ += BigCount(unsigned(smaller)) * factorial(n_ - r);
    }
    return;
  }
  for (int32_t r = 1; r <= depth_; ++r)
    check_ += 1 + BigCount(unsigned(kol_[r] - 1)) * full_tree_nodes(n_, n_ - r);
}

void ExhaustiveWalk::Recount(const SubtreeSizes& sizes) {
  solutions_ = solutions_before(kol_.data(), depth_, sizes) + (solution() ? 1 : 0);
}
