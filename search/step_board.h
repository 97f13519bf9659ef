#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "step_walk.h"

// What the board shows at a step of the walk, square by square, free of painting.
class StepBoard {
 public:
  // The tested square is marked by shape: a ring where promising, a cross where refused, a star
  // on a solution.
  enum class Mark { None, Ring, Cross, Star };
  struct Square {
    int32_t row = 0;
    int32_t column = 0;
  };

  explicit StepBoard(const StepWalk& walk);

  int32_t n() const { return n_; }
  bool queen(int32_t row, int32_t column) const;
  Mark mark(int32_t row, int32_t column) const;
  // Attacked by a queen standing, in its column, row or on a diagonal; no queen's own square.
  bool attacked(int32_t row, int32_t column) const;
  // From the queen that refuses the tested square to that square; none where nothing refuses.
  std::optional<std::pair<Square, Square>> attack_line() const;
  // The square in words, for a screen reader; `attacks` says whether attacked squares are shown.
  std::string square_text(int32_t row, int32_t column, bool attacks) const;

 private:
  bool tested(int32_t row, int32_t column) const {
    return row == depth_ && row > 0 && columns_[row] == column;
  }

  int32_t n_;
  int32_t depth_;
  int32_t standing_;
  int32_t attacker_;
  StepWalk::Verdict verdict_;
  int32_t columns_[20] = {};
};
