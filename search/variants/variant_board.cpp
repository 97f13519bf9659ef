/*
 * Turns a node of a variant's walk into the marks of a board: the queens, the squares closed to
 * the empty rows, the square just tested and the reason for a refusal. Forward checking reads the
 * closed squares from the free masks, while the plain walk finds them by comparing with the queens
 * standing. The verdict then picks the reason, and a solution of the variant is held to the full
 * rules of the puzzle as well.
 */
#include "variant_board.h"

#include "translation.h"

namespace {

// A falling diagonal keeps row − column and a rising one row + column: (2, 3) and (4, 5) both give
// −1, (2, 5) and (4, 3) both give 7.
bool attacks(const SearchVariant& variant, int32_t row, int32_t column, int32_t other_row,
             int32_t other_column) {
  return (variant.same_column && column == other_column) ||
         (variant.falling_diagonal && row - column == other_row - other_column) ||
         (variant.rising_diagonal && row + column == other_row + other_column);
}

// The place a refused queen of forward checking leaves: the rows it crossed off, up to the
// one it emptied.
VariantPlace after_queen(const VariantStepWalk& walk) {
  // A copy: the queen is placed again here, and the walk's own level stays as it was.
  VariantPlace place = walk.level(walk.depth()).before;
  walk.rules().place_queen(place, walk.row(), walk.column());
  return place;
}

}  // namespace

int32_t variant_attacker(const SearchVariant& variant, const VariantPlace& place, int32_t row,
                         int32_t column) {
  // The square's own row is skipped, so a queen standing there is not taken for its attacker.
  for (int32_t r = 1; r < int32_t(place.at.size()); ++r)
    if (r != row && !(place.unfilled >> r & 1) && place.at[size_t(r)] &&
        attacks(variant, row, column, r, place.at[size_t(r)]))
      return r;
  return 0;
}

std::pair<int32_t, int32_t> first_attacking_pair(int32_t n, const VariantPlace& place) {
  for (int32_t b = 2; b <= n; ++b)
    if (const int32_t a = first_attacker(place.at.data(), b)) return {a, b};
  return {0, 0};
}

BoardMarks variant_board(const VariantStepWalk& walk) {
  const int32_t n = walk.n();
  const SearchVariant& variant = walk.variant();
  const bool refused = walk.verdict() == VariantStepWalk::Verdict::NonPromising;
  const VariantPlace place = refused && variant.forward_checking ? after_queen(walk) : walk.place();
  BoardMarks::Scattered board;
  board.n = n;
  board.crossed_off = variant.forward_checking;
  for (int32_t r = 1; r <= n; ++r)
    if (!(place.unfilled >> r & 1)) board.queens[r] = place.at[size_t(r)];
  // The row of a refused queen counts as empty below, so its closed squares are worked out too.
  if (refused) board.queens[walk.row()] = 0;
  for (int32_t r = 1; r <= n; ++r) {
    if (board.queens[r]) continue;
    for (int32_t c = 1; c <= n; ++c) {
      const bool blocked = variant.forward_checking ? !(place.free[size_t(r)] >> c & 1)
                                                    : variant_attacker(variant, place, r, c) != 0;
      if (blocked) board.blocked[r] |= uint32_t(1) << c;
    }
  }
  if (walk.verdict() == VariantStepWalk::Verdict::Root) return BoardMarks::Of(board);
  board.tested = {walk.row(), walk.column()};
  board.verdict = refused ? StepWalk::Verdict::NonPromising
                  : walk.verdict() == VariantStepWalk::Verdict::Solution
                      ? StepWalk::Verdict::Solution
                      : StepWalk::Verdict::Promising;
  if (refused && walk.emptied_row()) {
    board.refusal = i18n("po niej w wierszu %1 nie zostaje wolne pole", walk.emptied_row());
  } else if (refused) {
    board.attacker = variant_attacker(variant, walk.place(), walk.row(), walk.column());
    board.refusal = i18n("atakuje je królowa z wiersza %1", board.attacker);
  } else if (walk.verdict() == VariantStepWalk::Verdict::Solution && !walk.true_solution()) {
    // The variant's solution is none of the puzzle: the queens that attack each other show why.
    const auto [upper, lower] = first_attacking_pair(n, place);
    // Where the diagonals are not tested, queens at (1, 1) and (2, 2) can both stand: the mark
    // then moves to row 2, and row 1 is named as the attacker.
    board.tested = {lower, place.at[size_t(lower)]};
    board.verdict = StepWalk::Verdict::NonPromising;
    board.attacker = upper;
    board.refusal = i18n("rozwiązanie wariantu, w którym atakuje ją królowa z wiersza %1", upper);
  }
  return BoardMarks::Of(board);
}
