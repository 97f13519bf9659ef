#pragma once

#include <cstdint>
#include <vector>

#include "variant_rules.h"

// A variant's walk one node at a time, in the order its count takes them: the root is node 1,
// and each square the variant tries is the next.
class VariantStepWalk {
 public:
  enum class Verdict { Root, Promising, NonPromising, Solution };

  VariantStepWalk(int32_t n, const SearchVariant& variant);
  // Its rules hold the variant it owns.
  VariantStepWalk(const VariantStepWalk&) = delete;
  VariantStepWalk& operator=(const VariantStepWalk&) = delete;

  int32_t n() const { return rules_.n(); }
  uint64_t node() const { return node_; }
  Verdict verdict() const { return verdict_; }
  // The square checked; 0 and 0 at the root.
  int32_t row() const { return row_; }
  int32_t column() const { return column_; }
  // The queens standing: with the one checked where it is promising.
  const VariantPlace& place() const { return place_; }
  // Where forward checking found the queen a dead end: the row it left without a free square.
  int32_t emptied_row() const { return emptied_; }
  // The nodes so far, this one included.
  uint64_t checked() const { return node_; }
  uint64_t promising() const { return promising_; }
  uint64_t solutions() const { return solutions_; }

  // To the next node; false, and no move, at the last.
  bool Forward();

 private:
  struct Frame {
    VariantPlace before;
    int32_t row = 0;
    size_t next = 0;  // the index of the next column of the order to try
  };
  // The next node of the top frame into the walk's place; false where it has none.
  bool try_next(Frame& frame);

  SearchVariant variant_;
  VariantRules rules_;
  std::vector<Frame> frames_;
  uint64_t node_ = 1, promising_ = 1, solutions_ = 0;
  Verdict verdict_ = Verdict::Root;
  bool at_end_ = false;
  int32_t row_ = 0, column_ = 0, emptied_ = 0;
  VariantPlace place_;
};
