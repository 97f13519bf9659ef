#pragma once

#include <cstdint>
#include <vector>

#include "depth_profile.h"
#include "variant_rules.h"

// A variant's walk one node at a time, both ways, in the order its count takes them: the root is
// node 1, and each square the variant tries is the next.
class VariantStepWalk {
 public:
  enum class Verdict { Root, Promising, NonPromising, Solution };
  // One queen's row of the path: the place before it, the row filled, and the index in the
  // column order of the square tried there.
  struct Level {
    VariantPlace before;
    int32_t row = 0;
    size_t at = 0;
    size_t next = 0;      // the index of the next column of the order to try
    uint64_t number = 0;  // the node's number; 0 where a step back left it unknown
  };

  VariantStepWalk(int32_t n, const SearchVariant& variant);

  int32_t n() const { return rules_.n(); }
  const VariantRules& rules() const { return rules_; }
  const SearchVariant& variant() const { return rules_.variant(); }
  uint64_t node() const { return node_; }
  Verdict verdict() const { return verdict_; }
  // The number of queens placed on the way to the node, the node's own included.
  int32_t depth() const { return int32_t(levels_.size()); }
  // Depths 1 to depth(): the path from the root's child to the node.
  const Level& level(int32_t depth) const { return levels_[size_t(depth - 1)]; }
  int32_t column_at(int32_t depth) const { return rules_.order()[level(depth).at]; }
  // The square checked; 0 and 0 at the root.
  int32_t row() const { return row_; }
  int32_t column() const { return column_; }
  // The queens standing: with the one checked where it is promising.
  const VariantPlace& place() const { return place_; }
  // Where forward checking found the queen a dead end: the row it left without a free square.
  int32_t emptied_row() const { return emptied_; }
  // A solution of the variant no two queens of which attack each other.
  bool true_solution() const { return verdict_ == Verdict::Solution && true_; }
  bool at_end() const { return at_end_; }
  // The nodes so far, this one included.
  uint64_t checked() const { return node_; }
  uint64_t promising() const { return promising_; }
  uint64_t solutions() const { return solutions_; }
  uint64_t true_solutions() const { return true_solutions_; }
  // The nodes so far at each depth, 0 to n.
  const std::vector<DepthFigures>& walked() const { return walked_; }

  // To the next node, or the previous one; false, and no move, past either end.
  bool Forward();
  bool Back();

 private:
  // The square of index `at` of the level's row, checked into the walk's place.
  void check(Level& level, size_t at);
  // The level's next square that is a node; false where it has none.
  bool try_next(Level& level);
  // Counts the node reached, or takes back the node left.
  void count(int64_t sign);

  VariantRules rules_;
  std::vector<Level> levels_;
  std::vector<DepthFigures> walked_;
  uint64_t node_ = 1, promising_ = 1, solutions_ = 0, true_solutions_ = 0;
  Verdict verdict_ = Verdict::Root;
  bool at_end_ = false, true_ = false;
  int32_t row_ = 0, column_ = 0, emptied_ = 0;
  VariantPlace place_;
};
