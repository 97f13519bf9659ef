#pragma once

// Where the cells of an n x n board stand on the main window, in its client area's pixels:
// square cells of side 41 - n, row i and column j from 1, the first column one cell right of
// kLeft. Free of the toolkit, so that tests of the real window can find the cells too.
namespace board_geometry {

constexpr int kLeft = 10;
constexpr int kTop = 32;

constexpr int side(int n) {
  return 41 - n;
}
constexpr int cell_left(int n, int j) {
  return kLeft + side(n) * j;
}
constexpr int cell_top(int n, int i) {
  return kTop + side(n) * (i - 1);
}

}  // namespace board_geometry
