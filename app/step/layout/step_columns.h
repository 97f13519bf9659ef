#pragma once

// The step window's parts side by side: the board's column, the tree's, and the side's with the
// settings and counters. The board's side follows from the window's size alone, so that it keeps
// its size as the text grows; the side gets a column of its own where the tree keeps the width
// it needs beside it, and is else a page under the tree.
struct StepColumnsRoom {
  int width = 0, height = 0;  // the window's inside, less its margins
  int under_board = 0;        // the words and player under the board, in the largest type kept
  int side = 0;               // the side's least width in the type shown
  int tree = 0;               // the tree column's least width in the type shown
  int spacing = 0;            // between two columns
};

struct StepColumns {
  int board = 0;            // the board's side, and its column's width
  bool side_apart = false;  // a column of its own, else a page under the tree
  bool operator==(const StepColumns&) const = default;
};

// The board's share of the window's width at most: the tree and the side keep the rest.
inline constexpr double kBoardWidthShare = 0.4;
// The board is never smaller, however little room there is.
inline constexpr int kLeastBoard = 160;

StepColumns lay_out_step_columns(const StepColumnsRoom& room);
