/*
 * Joins pictures of the two views side by side in one image, on a white ground that shows in the
 * gap and below the shorter one.
 */
#include "step_picture.h"

#include <QPainter>
#include <algorithm>

#include "step_board_view.h"
#include "step_tree_view.h"

QImage step_picture(StepBoardView& board_view, StepTreeView& tree_view) {
  const QImage board = board_view.grab().toImage(), tree = tree_view.grab().toImage();
  constexpr int kGap = 8;
  QImage image(board.width() + kGap + tree.width(), std::max(board.height(), tree.height()),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(board.devicePixelRatio());
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.drawImage(0, 0, board);
    // The painter works in logical pixels: a board 720 device pixels wide at ratio 1.5 puts the
    // tree at 728 / 1.5, cut to 485.
    painter.drawImage(int((board.width() + kGap) / board.devicePixelRatio()), 0, tree);
  }
  return image;
}
