/*
 * Gathers what a board shows, its queens, the mark on the tested square and the attacked squares,
 * from a step walk, a probe, a list of columns or a scattered position. Each source fills the same
 * fields: columns_ holds a column per row, while the bits of standing_ tell which of those are
 * queens that stand. The queries read just these fields, so the drawing and the spoken text of a
 * square agree.
 */
#include "board_marks.h"

#include <algorithm>
#include <iterator>

#include "translation.h"

namespace {

// Rows 1 to `rows`, as bits.
uint32_t top_rows(int32_t rows) {
  // Bit 0 stays clear because rows count from 1: 3 rows give 16 - 2 = 14, bits 1 to 3, and 0 rows
  // give 0. The shift needs rows below 31.
  return (uint32_t(1) << (rows + 1)) - 2;
}

}  // namespace

BoardMarks::BoardMarks(const StepWalk& walk)
    : n_(walk.n()),
      depth_(walk.depth()),
      standing_(top_rows(walk.queens_standing())),
      attacker_(walk.attacker()),
      marked_row_(walk.depth()),
      verdict_(walk.verdict()) {
  // Copies up to the depth, not just the standing queens, so that the square of a refused queen is
  // known as well.
  for (int32_t r = 1; r <= depth_; ++r) columns_[r] = walk.columns()[r];
}

BoardMarks::BoardMarks(const TreeProbe& probe)
    : n_(probe.n()),
      depth_(probe.depth()),
      standing_(top_rows(probe.depth())),
      attacker_(0),
      marked_row_(probe.depth()),
      verdict_(probe.depth() == probe.n() ? StepWalk::Verdict::Solution
                                          : StepWalk::Verdict::Promising) {
  for (int32_t r = 1; r <= depth_; ++r) columns_[r] = probe.columns()[r];
  // A probe that looked ahead tested the whole row below its last queen; a full board has no such
  // row.
  if (probe.looked() && depth_ < n_) {
    looked_row_ = depth_ + 1;
    looked_promising_ = probe.promising_children();
  }
  // A probe marks only the solution it ends at, not each queen it puts.
  marks_tested_ = verdict_ == StepWalk::Verdict::Solution && probe.looked();
}

BoardMarks BoardMarks::Placed(int32_t n, const int32_t* columns, int32_t depth) {
  // A walk at its root supplies an empty board; the fields that differ are set below.
  StepWalk root(n);
  BoardMarks board(root);
  board.depth_ = depth;
  board.standing_ = top_rows(depth);
  for (int32_t r = 1; r <= depth; ++r) board.columns_[r] = columns[r];
  board.marks_tested_ = false;
  // Stops at the first queen attacked from a row above. Columns 1, 3, 2 pass row 2, then row 3
  // meets the queen of row 2 on a diagonal, so row 3 is marked and attacker_ is 2.
  for (int32_t r = 2; r <= depth && !board.marks_tested_; ++r) {
    if ((board.attacker_ = first_attacker(columns, r))) {
      board.marks_tested_ = true;
      board.marked_row_ = r;
      board.verdict_ = StepWalk::Verdict::NonPromising;
    }
  }
  if (!board.marks_tested_ && depth == n) {
    board.marks_tested_ = true;
    board.marked_row_ = n;
    board.verdict_ = StepWalk::Verdict::Solution;
  }
  return board;
}

BoardMarks BoardMarks::QueensOnly(int32_t n, const int32_t* columns, int32_t depth) {
  BoardMarks board = Placed(n, columns, depth);
  board.marks_tested_ = false;
  // With no attacker, attack_line returns nothing either.
  board.attacker_ = 0;
  board.attacks_hidden_ = true;
  return board;
}

BoardMarks BoardMarks::Of(const Scattered& scattered) {
  BoardMarks board(StepWalk(scattered.n));
  board.standing_ = 0;
  for (int32_t r = 1; r <= scattered.n; ++r) {
    board.columns_[r] = scattered.queens[r];
    // Column 0 means a row without a queen. The bits are taken before the tested column is written
    // below, so a tested square in an empty row does not become a queen.
    if (scattered.queens[r]) board.standing_ |= uint32_t(1) << r;
  }
  board.depth_ = scattered.n;
  board.blocked_ = scattered.blocked;
  board.crossed_off_ = scattered.crossed_off;
  board.marks_tested_ = scattered.tested.row > 0;
  board.marked_row_ = scattered.tested.row;
  if (board.marks_tested_) board.columns_[scattered.tested.row] = scattered.tested.column;
  board.verdict_ = scattered.verdict;
  board.attacker_ = scattered.attacker;
  board.refusal_ = scattered.refusal;
  return board;
}

bool BoardMarks::queen(int32_t row, int32_t column) const {
  return (standing_ >> row & 1) && columns_[row] == column;
}

BoardMarks::Mark BoardMarks::mark(int32_t row, int32_t column) const {
  // The looked row has a mark on every square, so it is answered before the single tested one.
  // Column c is bit c - 1 here, whereas the blocked rows below use bit c.
  if (row == looked_row_ && row > 0)
    return looked_promising_ >> (column - 1) & 1 ? Mark::Ring : Mark::Cross;
  if (!tested(row, column)) return Mark::None;
  switch (verdict_) {
    case StepWalk::Verdict::Promising:
      return Mark::Ring;
    case StepWalk::Verdict::NonPromising:
      return Mark::Cross;
    case StepWalk::Verdict::Solution:
      break;
  }
  return Mark::Star;
}

bool BoardMarks::attacked(int32_t row, int32_t column) const {
  if (attacks_hidden_ || queen(row, column)) return false;
  // Squares supplied from outside replace the geometry, as a variant may cross off other squares
  // than queens attack.
  if (blocked_) return (*blocked_)[row] >> column & 1;
  for (int32_t r = 1; r <= n_; ++r) {
    if (!(standing_ >> r & 1)) continue;
    // For a queen at row 2, column 3, the square at row 4, column 5 has d = 2 = row - r, and
    // column 1 has d = -2 = r - row: both diagonals. The rest of the queen's own row counts as
    // attacked too.
    const int32_t d = column - columns_[r];
    if (r == row || d == 0 || d == row - r || d == r - row) return true;
  }
  return false;
}

std::optional<std::pair<BoardMarks::Square, BoardMarks::Square>> BoardMarks::attack_line() const {
  if (attacker_ == 0) return std::nullopt;
  return std::pair{Square{attacker_, columns_[attacker_]},
                   Square{marked_row_, columns_[marked_row_]}};
}

int32_t BoardMarks::attacker_of(int32_t row, int32_t column) const {
  // The square is put into a copy, because a looked row has crosses in several columns while
  // columns_ keeps one per row.
  BoardPath columns = columns_;
  columns[row] = column;
  return first_attacker(columns.data(), row);
}

std::string BoardMarks::square_text(int32_t row, int32_t column, bool attacks) const {
  std::string text = queen(row, column) ? i18n("Wiersz %1, kolumna %2, królowa", row, column)
                                        : i18n("Wiersz %1, kolumna %2", row, column);
  // TRANSLATORS: a square's name, then what is shown on it: "Wiersz 2, kolumna 3, atakowane".
  switch (mark(row, column)) {
    case Mark::None:
      break;
    case Mark::Ring:
      text = i18n("%1, sprawdzane pole: obiecujące", text);
      break;
    case Mark::Cross:
      text = refusal_.empty() ? i18n("%1, sprawdzane pole: atakuje je królowa z wiersza %2", text,
                                     attacker_of(row, column))
                              : i18n("%1, sprawdzane pole: %2", text, refusal_);
      break;
    case Mark::Star:
      text = i18n("%1, sprawdzane pole: rozwiązanie", text);
      break;
  }
  // A marked square already has its reason in the text, so the attack is added only to unmarked
  // ones.
  if (attacks && mark(row, column) == Mark::None && attacked(row, column))
    text = crossed_off_ ? i18n("%1, skreślone", text) : i18n("%1, atakowane", text);
  return text;
}
