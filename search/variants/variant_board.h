#pragma once

#include <cstdint>

#include "board_marks.h"
#include "variant_step_walk.h"

// The queen standing that refuses a square under the variant's test, the first in row order;
// 0 where none does.
int32_t variant_attacker(const SearchVariant& variant, const VariantPlace& place, int32_t row,
                         int32_t column);
// Where two queens of a whole arrangement attack each other, as every queen does: the upper
// and the lower row of the first such pair; {0, 0} where none do.
std::pair<int32_t, int32_t> first_attacking_pair(int32_t n, const VariantPlace& place);

// The board at a node of a variant's walk: its queens, the squares still open to the rows to
// fill (crossed off where it checks forward), the square checked and why it is refused; a
// solution of the variant whose queens attack each other is crossed where they do.
BoardMarks variant_board(const VariantStepWalk& walk);
