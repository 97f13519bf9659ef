#include "symmetric_solutions.h"

namespace {

// Queens put so far: rows, columns and both diagonals taken, rows and columns from 0.
struct Board {
  int n;
  uint32_t rows = 0, columns = 0;
  uint64_t sums = 0, differences = 0;

  bool free(int row, int column) const {
    return !(rows >> row & 1) && !(columns >> column & 1) && !(sums >> (row + column) & 1) &&
           !(differences >> (row - column + n) & 1);
  }
  // Puts a queen where it is attacked by none; false, and nothing put, where it is.
  bool put(int row, int column) {
    if (!free(row, column)) return false;
    rows |= 1u << row;
    columns |= 1u << column;
    sums |= uint64_t{1} << (row + column);
    differences |= uint64_t{1} << (row - column + n);
    return true;
  }
};

// Row by row from the top, each queen with its image under a half turn.
uint64_t half_turn(Board board, int row) {
  const int n = board.n;
  if (2 * row >= n - 1) {
    if (n % 2 == 0 || 2 * row > n - 1) return 1;
    Board centre = board;  // an odd board's middle row: its queen is its own image
    return centre.put(row, row) ? 1 : 0;
  }
  uint64_t found = 0;
  for (int column = 0; column < n; ++column) {
    Board next = board;
    if (next.put(row, column) && next.put(n - 1 - row, n - 1 - column))
      found += half_turn(next, row + 1);
  }
  return found;
}

// The topmost row without a queen, with its three images under quarter turns each time.
uint64_t quarter_turn(Board board) {
  const int n = board.n;
  int row = 0;
  while (row < n && (board.rows >> row & 1)) ++row;
  if (row == n) return 1;
  uint64_t found = 0;
  for (int column = 0; column < n; ++column) {
    Board next = board;
    if (next.put(row, column) && next.put(column, n - 1 - row) &&
        next.put(n - 1 - row, n - 1 - column) && next.put(n - 1 - column, row))
      found += quarter_turn(next);
  }
  return found;
}

}  // namespace

SymmetricSolutions count_symmetric_solutions(int n) {
  SymmetricSolutions counts;
  counts.half_turn = half_turn(Board{n}, 0);
  // A quarter turn fixes an odd board's centre and so its queen; a board of 4k + 2 or 4k + 3
  // rows has no such solution, as the other rows fall into cycles of four.
  Board board{n};
  if (n % 4 == 0 || (n % 4 == 1 && board.put(n / 2, n / 2)))
    counts.quarter_turn = quarter_turn(board);
  return counts;
}
