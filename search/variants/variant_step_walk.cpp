/*
 * Steps through a variant's search tree in both directions, keeping the path from the root as a
 * stack of levels. Each level stores the place before its queen, so a square can be checked again
 * from there without undoing anything. Forward and Back choose the square, check sets the verdict
 * and the place for it, and count moves the counters by one node at the current depth of the
 * stack.
 */
#include "variant_step_walk.h"

VariantStepWalk::VariantStepWalk(int32_t n, const SearchVariant& variant)
    : rules_(n, variant), walked_(size_t(n) + 1), place_(rules_.root()) {
  walked_[0] = {1, 1};
}

void VariantStepWalk::check(Level& level, size_t at) {
  // Setting next along with at lets Forward resume after this square even when Back has moved the
  // level to an earlier one.
  level.at = at;
  level.next = at + 1;
  row_ = level.row;
  column_ = rules_.order()[at];
  emptied_ = 0;
  place_ = level.before;
  const bool promising = rules_.place_queen(place_, row_, column_, &emptied_);
  verdict_ = !promising             ? Verdict::NonPromising
             : place_.unfilled == 0 ? Verdict::Solution
                                    : Verdict::Promising;
  true_ = verdict_ == Verdict::Solution && rules_.true_solution(place_);
  // place_queen worked on place_ itself, so a refused queen is taken off by copying the earlier
  // place again.
  if (!promising) place_ = level.before;
}

bool VariantStepWalk::try_next(Level& level) {
  const std::vector<int32_t>& order = rules_.order();
  for (size_t at = level.next; at < order.size(); ++at) {
    if (!rules_.tried(level.before, level.row, order[at])) continue;
    check(level, at);
    return true;
  }
  return false;
}

void VariantStepWalk::count(int64_t sign) {
  const auto add = [sign](uint64_t& counter, bool counted) {
    // A sign of -1 converts to 2^64 - 1, and unsigned addition wraps, so the counter drops by one.
    if (counted) counter += uint64_t(sign);
  };
  const bool promising = verdict_ != Verdict::NonPromising;
  add(node_, true);
  add(promising_, promising);
  add(solutions_, verdict_ == Verdict::Solution);
  add(true_solutions_, true_solution());
  DepthFigures& here = walked_[levels_.size()];
  add(here.checked, true);
  add(here.promising, promising);
}

bool VariantStepWalk::Forward() {
  if (at_end_) return false;
  if (verdict_ == Verdict::Root || verdict_ == Verdict::Promising)
    levels_.push_back({place_, rules_.next_row(place_), 0, 0, 0});
  // Levels with no square left are dropped only once a node is found, so that the last node
  // keeps its path for a step back.
  size_t found = levels_.size();
  while (found > 0 && !try_next(levels_[found - 1])) --found;
  if (found == 0) {
    at_end_ = true;
    return false;
  }
  levels_.resize(found);
  count(1);
  levels_.back().number = node_;
  return true;
}

bool VariantStepWalk::Back() {
  if (verdict_ == Verdict::Root) return false;
  at_end_ = false;
  // Comes before any change to the path: count reads the verdict and depth of the node being left.
  count(-1);
  Level& last = levels_.back();
  const std::vector<int32_t>& order = rules_.order();
  for (size_t at = last.at; at-- > 0;) {
    if (!rules_.tried(last.before, last.row, order[at])) continue;
    // The previous sibling's last descendant: its last square at every level below. A
    // promising place always has one, forward checking having left each row a free square.
    check(last, at);
    // Written before the loop, since push_back may move the levels and leave `last` dangling.
    last.number = 0;
    while (verdict_ == Verdict::Promising) {
      levels_.push_back({place_, rules_.next_row(place_), 0, 0, 0});
      Level& below = levels_.back();
      size_t square = order.size();
      while (!rules_.tried(below.before, below.row, order[--square])) {
      }
      check(below, square);
    }
    levels_.back().number = node_;
    return true;
  }
  levels_.pop_back();
  if (levels_.empty()) {
    verdict_ = Verdict::Root;
    row_ = column_ = emptied_ = 0;
    true_ = false;
    place_ = rules_.root();
    return true;
  }
  // The parent's square is checked again to bring back its verdict and place, which the child's
  // check overwrote.
  check(levels_.back(), levels_.back().at);
  return true;
}
