#include "step_columns.h"

#include <algorithm>

StepColumns lay_out_step_columns(const StepColumnsRoom& room) {
  int board = std::min(int(room.width * kBoardWidthShare), room.height - room.under_board);
  // Where even the tree alone has no room beside the board, the board gives way.
  board = std::max(kLeastBoard, std::min(board, room.width - room.spacing - room.tree));
  const int beside = room.width - board - 2 * room.spacing - room.side;
  return {.board = board, .side_apart = beside >= room.tree};
}
