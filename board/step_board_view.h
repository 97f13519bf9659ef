#pragma once

#include <QRegion>
#include <QWidget>
#include <array>
#include <optional>

#include "board_marks.h"
#include "place_view.h"
#include "t_picture.h"

// The board of the step-by-step window: the four pictures of the main board, the queens of the
// current path, the tested square's mark, the line of attack that refuses it and, when asked, the
// squares the queens attack. The largest square board that its place holds, the pictures read
// again at the cells' size when that changes.
class StepBoardView : public QWidget {
  Q_OBJECT

 public:
  explicit StepBoardView(QWidget* parent = nullptr);

  // A new board size: the cells change size and the pictures are read again at that size.
  // Raises as reading a picture does; the squares whose picture failed paint nothing.
  void SetSize(int32_t n);
  // `announce`: a screen reader hears of the squares changed since it last heard. Gives the
  // part of the view that changed, which alone is painted again.
  QRegion ShowMarks(const BoardMarks& board, bool announce);
  // The board of a place of the walk, with the square its question asks about.
  void follow(const PlaceView& view);
  void SetAttacksShown(bool shown);
  // Whether all four pictures were read at the cells' size.
  bool PicturesRead() const;
  // The square a question asks about, outlined with a question mark; a whole row where `column`
  // is 0; nothing where `row` is 0.
  void SetAsked(int32_t row, int32_t column);
  bool AttacksShown() const { return attacks_shown_; }

  const BoardMarks& Board() const { return board_; }
  int32_t CellSide() const { return side_; }
  // The square's place in the widget; rows and columns from 1.
  QRect CellRect(int32_t row, int32_t column) const;
  // The row and column of the square at `point`, if any.
  std::optional<std::pair<int32_t, int32_t>> CellAt(QPoint point) const;

  QSize sizeHint() const override { return {kBoardSide, kBoardSide}; }
  QSize minimumSizeHint() const override { return {kSmallestSide, kSmallestSide}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }
  std::string SquareText(int32_t row, int32_t column) const {
    return board_.square_text(row, column, shows_blocked(board_));
  }

  // The board's side where there is room, and the least it takes.
  static constexpr int kBoardSide = 480;
  static constexpr int kSmallestSide = 200;

 signals:
  // A click on a square, rows and columns from 1.
  void squareClicked(int32_t row, int32_t column);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum Picture { kWhiteSquare, kGreySquare, kWhiteQueen, kGreyQueen };
  void paint_mark(QPainter& painter, QRect cell, BoardMarks::Mark mark) const;
  void paint_asked(QPainter& painter) const;
  void announce_changes();
  QRegion changed_since(const BoardMarks& before) const;
  // Reads the pictures at the cells' size; raises the first failure, after reading the rest.
  void load_pictures();
  QPoint origin() const;

  BoardMarks board_;
  BoardMarks announced_;  // the board as a screen reader last heard of it
  bool attacks_announced_ = false;
  int32_t side_ = 0;
  bool attacks_shown_ = false;
  // Squares crossed off by forward checking are the search's own state, shown whatever the
  // choice of attacked squares.
  bool shows_blocked(const BoardMarks& board) const {
    return attacks_shown_ || board.crossed_off();
  }
  std::pair<int32_t, int32_t> asked_{0, 0};
  std::array<TBitmap, 4> pictures_;
};
