#pragma once

#include <cstdint>

// The solutions of board n that a half turn and a quarter turn of the board leave unchanged.
// Such a solution is fixed by its first half of rows (a half turn) or quarter of them (a quarter
// turn), so a search of those alone finds them: a small fraction of the full walk.
struct SymmetricSolutions {
  uint64_t half_turn = 0;  // a quarter turn's are among these
  uint64_t quarter_turn = 0;
};

SymmetricSolutions count_symmetric_solutions(int n);

// The essentially different solutions, the classes under the board's rotations and reflections.
// No solution is its own mirror image, so by Burnside's lemma a class holds 8, 4 or 2 solutions
// and there are (solutions + half_turn + 2 * quarter_turn) / 8 of them.
inline uint64_t fundamental_solutions(uint64_t solutions, const SymmetricSolutions& symmetric) {
  return (solutions + symmetric.half_turn + 2 * symmetric.quarter_turn) / 8;
}
