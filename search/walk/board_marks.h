#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board_path.h"
#include "step_walk.h"
#include "tree_estimate.h"

// What the board shows at a step of the walk, square by square, free of painting.
class BoardMarks {
 public:
  // The tested square is marked by shape: a ring where promising, a cross where refused, a star
  // on a solution.
  enum class Mark { None, Ring, Cross, Star };
  struct Square {
    int32_t row = 0;
    int32_t column = 0;
  };

  explicit BoardMarks(const StepWalk& walk);
  // A probe of the estimate: the queens of its path and, once it has looked at them, the squares
  // of its children in the row below, rings where promising and crosses where not.
  explicit BoardMarks(const TreeProbe& probe);
  // Queens placed in rows 1 to depth at columns[1..], none refused, as the methods without
  // backtracking place them: the lower queen of the first pair of rows that attack each other is
  // crossed, with the line of the attack; a full board with no such pair has its last queen
  // starred.
  static BoardMarks Placed(int32_t n, const int32_t* columns, int32_t depth);
  // The queens alone, with no mark and no attacked square: a question about them shows nothing
  // of its answer.
  static BoardMarks QueensOnly(int32_t n, const int32_t* columns, int32_t depth);

  // Queens in any rows, as a variant of the search leaves them.
  struct Scattered {
    int32_t n = 0;
    BoardPath queens{};                // row r's queen in column queens[r]; 0 for none
    BoardIndexed<uint32_t> blocked{};  // each row's squares no queen may take now, as bits
    bool crossed_off = false;          // blocked by forward checking, rather than attacked
    Square tested;                     // the square checked, {0, 0} for none
    StepWalk::Verdict verdict = StepWalk::Verdict::Promising;
    int32_t attacker = 0;  // the row whose queen refuses it; 0 for none
    std::string refusal;   // why it is crossed, as a screen reader hears it
  };
  static BoardMarks Of(const Scattered& board);

  int32_t n() const { return n_; }
  bool queen(int32_t row, int32_t column) const;
  Mark mark(int32_t row, int32_t column) const;
  // Attacked by a queen standing, in its column, row or on a diagonal; no queen's own square.
  // None while a question waits whose answer the attacked squares would give.
  bool attacked(int32_t row, int32_t column) const;
  // The squares attacked were crossed off by forward checking.
  bool crossed_off() const { return crossed_off_; }
  void HideAttacks() { attacks_hidden_ = true; }
  // From the queen that refuses the tested square to that square; none where nothing refuses.
  std::optional<std::pair<Square, Square>> attack_line() const;
  // The square in words, for a screen reader; `attacks` says whether attacked squares are shown.
  std::string square_text(int32_t row, int32_t column, bool attacks) const;

 private:
  bool tested(int32_t row, int32_t column) const {
    return marks_tested_ && row == marked_row_ && row > 0 && columns_[row] == column;
  }
  // The first row whose queen attacks that square.
  int32_t attacker_of(int32_t row, int32_t column) const;

  int32_t n_;
  int32_t depth_;
  uint32_t standing_;  // the rows with a queen, as bits
  int32_t attacker_;
  int32_t marked_row_;  // of the tested square: the node's row, or the crossed queen's
  StepWalk::Verdict verdict_;
  BoardPath columns_{};
  bool marks_tested_ = true;
  bool attacks_hidden_ = false;
  std::optional<BoardIndexed<uint32_t>> blocked_;  // where not every queen attacks as usual
  bool crossed_off_ = false;
  std::string refusal_;
  // The row whose children a probe has looked at, and the promising ones; 0 for none.
  int32_t looked_row_ = 0;
  uint32_t looked_promising_ = 0;
};
