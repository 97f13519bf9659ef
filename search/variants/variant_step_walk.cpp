#include "variant_step_walk.h"

VariantStepWalk::VariantStepWalk(int32_t n, const SearchVariant& variant)
    : variant_(variant), rules_(n, variant_), place_(rules_.root()) {}

bool VariantStepWalk::try_next(Frame& frame) {
  const std::vector<int32_t>& order = rules_.order();
  while (frame.next < order.size()) {
    const int32_t column = order[frame.next++];
    if (!rules_.tried(frame.before, frame.row, column)) continue;
    row_ = frame.row;
    column_ = column;
    emptied_ = 0;
    place_ = frame.before;
    const bool promising = rules_.place_queen(place_, row_, column_, &emptied_);
    verdict_ = !promising             ? Verdict::NonPromising
               : place_.unfilled == 0 ? Verdict::Solution
                                      : Verdict::Promising;
    if (!promising) place_ = frame.before;
    return true;
  }
  return false;
}

bool VariantStepWalk::Forward() {
  if (at_end_) return false;
  if (verdict_ == Verdict::Root || verdict_ == Verdict::Promising)
    frames_.push_back({place_, rules_.next_row(place_), 0});
  // A frame's search leaves the node as it was where it finds none, so the last one stays.
  while (!frames_.empty() && !try_next(frames_.back())) frames_.pop_back();
  if (frames_.empty()) {
    at_end_ = true;
    return false;
  }
  ++node_;
  promising_ += verdict_ != Verdict::NonPromising;
  solutions_ += verdict_ == Verdict::Solution;
  return true;
}
