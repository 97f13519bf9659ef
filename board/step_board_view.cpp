/*
 * Paints the board of the step-by-step walk and reports clicks on its squares. A new state comes
 * in through follow or ShowMarks, which compares it with the one shown, repaints only the area
 * that differs and, if asked, tells a screen reader which squares now read differently. Pictures
 * are loaded for the current square side, so a new board size or a resize that alters the side
 * loads them again. Painting, hit testing and accessibility share the geometry of CellRect and
 * CellAt, with rows and columns from 1.
 */
#include "step_board_view.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <exception>

#include "bitmap_cache.h"
#include "colors.h"
#include "own_pictures.h"
#include "shown_text.h"

namespace {

// The order must match OwnPicture, because load_pictures casts the index to it.
const char* const kPictureFiles[] = {"pole_biale.bmp", "pole_szare.bmp", "krolowa_biala.bmp",
                                     "krolowa_szara.bmp"};

// Where a picture shows in a cell: stretched to its width or height, keeping its proportions,
// from the top left corner, as the main board shows it.
QRect drawn_in(QRect cell, QSize picture) {
  // A picture without a size takes the whole cell, which also keeps the division below from a zero
  // height.
  if (picture.width() <= 0 || picture.height() <= 0) return cell;
  const double aspect = double(picture.width()) / picture.height();
  QSize size = cell.size();
  // The longer side fills the cell: a 40 x 20 picture in a 30 x 30 cell is drawn 30 x 15, and a 20
  // x 40 one 15 x 30.
  if (picture.width() > picture.height()) {
    size.setHeight(int(cell.width() / aspect));
  } else {
    size.setWidth(int(cell.height() * aspect));
  }
  return QRect(cell.topLeft(), size);
}

QPolygonF star(QPointF centre, double outer) {
  QPolygonF points;
  // Ten points, 36 degrees apart, alternate between the outer and inner radius. The first is at
  // -90 degrees, which points up because y grows downwards.
  for (int k = 0; k < 10; ++k) {
    const double radius = k % 2 ? outer * 0.42 : outer;
    const double angle = -M_PI / 2 + k * M_PI / 5;
    points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
  }
  return points;
}

}  // namespace

// A board of 4 stands in until SetSize, so that the divisions by n have a nonzero divisor from the
// start.
StepBoardView::StepBoardView(QWidget* parent)
    : QWidget(parent), board_(StepWalk(4)), announced_(board_) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setAccessibleName(qi18n("Szachownica"));
  // A click gives it the focus, and with it the keys of the walk.
  setFocusPolicy(Qt::ClickFocus);
}

void StepBoardView::SetSize(int32_t n) {
  board_ = BoardMarks(StepWalk(n));
  // Taking the new board as already announced keeps the change of size from being read out square
  // by square.
  announced_ = board_;
  // Throws if a picture cannot be loaded, but only after the new board is in place and the other
  // pictures have been tried.
  load_pictures();
}

void StepBoardView::resizeEvent(QResizeEvent*) {
  const int32_t side = std::min(width(), height()) / board_.n();
  // The pictures depend only on the whole-pixel side: with n = 8, heights of 405 and 407 both give
  // 50, and nothing is loaded again.
  if (side == side_) return;
  try {
    load_pictures();
  } catch (const std::exception&) {
    // Told of when the size was set; the squares whose picture failed stay empty.
  }
}

QPoint StepBoardView::origin() const {
  // The board is centred across the widget but starts at its top: 8 squares of 50 in a width of
  // 500 leave 50 on the left.
  return {(width() - side_ * board_.n()) / 2, 0};
}

void StepBoardView::load_pictures() {
  // At least one pixel, so that CellAt can divide by the side even in a tiny widget.
  side_ = std::max(1, std::min(width(), height()) / board_.n());
  pictures_ = {};
  // Requested before loading, so the board is repainted even when a failure is thrown below.
  update();
  const double scale = devicePixelRatioF();
  const int cell = side_;
  const FitToShown fit = [cell, scale](QSize picture) {
    // The size is worked out in device pixels and rounded up: a 40 x 20 picture in a cell of 50 is
    // drawn 50 x 25, which at a scale of 1.5 asks for 75 x 38.
    const QSize drawn = drawn_in(QRect(0, 0, cell, cell), picture).size();
    return QSize(int(std::ceil(drawn.width() * scale)), int(std::ceil(drawn.height() * scale)));
  };
  // Every picture that can be read is shown; the first failure is raised after.
  std::exception_ptr failure;
  for (size_t k = 0; k < pictures_.size(); ++k) {
    try {
      pictures_[k] = BitmapCache::Instance().Load(kPictureFiles[k], fit);
      // The program's own pictures are drawn at the square's size rather than enlarged.
      const QSize shown = fit({pictures_[k].Width(), pictures_[k].Height()});
      // Only a square picture can be one of these, as they are drawn side x side. The old width
      // and height are passed along with the new image.
      if (pictures_[k].Width() == pictures_[k].Height())
        if (const auto own = own_picture_at(kPictureFiles[k], OwnPicture(k), shown.width()))
          pictures_[k] = TBitmap(*own, {pictures_[k].Width(), pictures_[k].Height()});
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void StepBoardView::follow(const PlaceView& view) {
  // A probe asks nothing, and leaves the walk's question outlined as it was.
  if (view.ends) SetAsked(view.asked_row, view.asked_column);
  ShowMarks(view.board, view.announce);
}

QRegion StepBoardView::ShowMarks(const BoardMarks& board, bool announce) {
  const BoardMarks before = board_;
  board_ = board;
  QRegion changed = changed_since(before);
  update(changed);
  if (announce) announce_changes();
  return changed;
}

QRegion StepBoardView::changed_since(const BoardMarks& before) const {
  // Another size moves every square, and another crossed_off state changes the hatching of the
  // attacked ones, so the whole widget is repainted.
  if (before.n() != board_.n() || before.crossed_off() != board_.crossed_off()) return rect();
  QRegion changed;
  for (int32_t r = 1; r <= board_.n(); ++r)
    for (int32_t c = 1; c <= board_.n(); ++c)
      if (before.queen(r, c) != board_.queen(r, c) || before.mark(r, c) != board_.mark(r, c) ||
          (shows_blocked(board_) && before.attacked(r, c) != board_.attacked(r, c)))
        changed += CellRect(r, c);
  // A line of attack runs from the centre of one square to another's, inside their rectangle.
  const auto line_area = [this](const BoardMarks& shown) {
    const auto line = shown.attack_line();
    return line ? CellRect(line->first.row, line->first.column)
                      .united(CellRect(line->second.row, line->second.column))
                : QRect();
  };
  const QRect old_line = line_area(before), new_line = line_area(board_);
  // Both areas are needed: the old one to wipe the previous line, the new one to draw the next. A
  // line from (1, 1) to (3, 3) covers nine squares.
  if (old_line != new_line) changed += QRegion(old_line) + QRegion(new_line);
  return changed;
}

void StepBoardView::SetAttacksShown(bool shown) {
  if (shown == attacks_shown_) return;
  attacks_shown_ = shown;
  update();
  // The words for a square depend on whether attacks are shown, so the switch alone can change
  // them.
  announce_changes();
}

QRect StepBoardView::CellRect(int32_t row, int32_t column) const {
  // With side 50 and the origin at (50, 0), row 2, column 3 starts at (150, 50).
  return QRect(origin() + QPoint((column - 1) * side_, (row - 1) * side_), QSize(side_, side_));
}

std::optional<std::pair<int32_t, int32_t>> StepBoardView::CellAt(QPoint point) const {
  const QPoint local = point - origin();
  // Negative offsets must be refused before the division, which rounds towards zero: -10 / 50 is 0
  // and would pass for the first column.
  if (side_ <= 0 || local.x() < 0 || local.y() < 0) return std::nullopt;
  const int32_t row = local.y() / side_ + 1, column = local.x() / side_ + 1;
  if (row > board_.n() || column > board_.n()) return std::nullopt;
  return std::pair{row, column};
}

// Tells a screen reader of each square whose words changed.
void StepBoardView::announce_changes() {
  // The comparison is with the board last announced, not the one last shown, so changes made by
  // silent calls to ShowMarks are included next time.
  const BoardMarks before = announced_;
  const bool attacks_before = attacks_announced_;
  // Stored before the early returns, so a screen reader started later does not hear of all the
  // steps made in the meantime.
  announced_ = board_;
  attacks_announced_ = shows_blocked(board_);
  if (!QAccessible::isActive() || before.n() != board_.n()) return;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
  QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
  if (!cells) return;
  for (int32_t r = 1; r <= board_.n(); ++r) {
    for (int32_t c = 1; c <= board_.n(); ++c) {
      if (before.square_text(r, c, attacks_before) == SquareText(r, c)) continue;
      if (QAccessibleInterface* cell = cells->cellAt(r - 1, c - 1)) {
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
  }
}

// Painted in layers: squares with their hatching, then the line of attack, then the marks, then
// the asked outline. The marks need a second pass over the board, or the line and later squares
// would cover them.
void StepBoardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), clBtnFace);
  const int32_t n = board_.n();
  for (int32_t r = 1; r <= n; ++r) {
    for (int32_t c = 1; c <= n; ++c) {
      const QRect cell = CellRect(r, c);
      // A step repaints the squares it changed only.
      if (!event->region().intersects(cell)) continue;
      const bool white = (r + c) % 2;
      const TBitmap& picture = pictures_[board_.queen(r, c) ? (white ? kWhiteQueen : kGreyQueen)
                                                            : (white ? kWhiteSquare : kGreySquare)];
      if (!picture.Empty())
        painter.drawImage(drawn_in(cell, {picture.Width(), picture.Height()}), picture.Image());
      if (shows_blocked(board_) && board_.mark(r, c) == BoardMarks::Mark::None &&
          board_.attacked(r, c))
        painter.fillRect(cell,
                         QBrush(QColor(200, 30, 30),
                                board_.crossed_off() ? Qt::DiagCrossPattern : Qt::BDiagPattern));
    }
  }
  painter.setRenderHint(QPainter::Antialiasing);
  if (const auto line = board_.attack_line()) {
    painter.setPen(QPen(QColor(200, 30, 30), std::max(2, side_ / 12), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(CellRect(line->first.row, line->first.column).center(),
                     CellRect(line->second.row, line->second.column).center());
  }
  for (int32_t r = 1; r <= n; ++r)
    for (int32_t c = 1; c <= n; ++c)
      if (board_.mark(r, c) != BoardMarks::Mark::None)
        paint_mark(painter, CellRect(r, c), board_.mark(r, c));
  paint_asked(painter);
}

void StepBoardView::SetAsked(int32_t row, int32_t column) {
  if (asked_ == std::pair{row, column}) return;
  asked_ = {row, column};
  // The whole widget is repainted, since both the old outline and the new one may span a full row.
  update();
}

void StepBoardView::paint_asked(QPainter& painter) const {
  const auto [row, column] = asked_;
  // Row 0 asks nothing, and a row left over from a larger board is ignored too. Column 0 means the
  // whole row.
  if (row < 1 || row > board_.n()) return;
  const QColor blue(0x1f, 0x5f, 0xbf);
  const double width = std::max(2.0, side_ / 14.0);
  QRectF area = column ? QRectF(CellRect(row, column))
                       : QRectF(CellRect(row, 1)).united(CellRect(row, board_.n()));
  // A pen is centred on its path, so the outline moves in by half its width to stay inside the
  // squares: a side of 56 gives a width of 4 and an inset of 2.
  area.adjust(width / 2, width / 2, -width / 2, -width / 2);
  painter.setPen(QPen(blue, width, Qt::DashLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area);
  // The question mark is for a single empty square; a row or a square with a queen gets the
  // outline alone.
  if (!column || board_.queen(row, column)) return;
  QFont mark = font();
  mark.setBold(true);
  mark.setPixelSize(std::max(8, side_ / 2));
  painter.setFont(mark);
  painter.setPen(blue);
  painter.drawText(area, Qt::AlignCenter, "?");
}

void StepBoardView::paint_mark(QPainter& painter, QRect cell, BoardMarks::Mark mark) const {
  // A margin of 12% on each side: a square of 50 leaves 38 x 38 for the ring or cross.
  const QRectF inner =
      QRectF(cell).adjusted(side_ * 0.12, side_ * 0.12, -side_ * 0.12, -side_ * 0.12);
  const double width = std::max(2.0, side_ / 10.0);
  switch (mark) {
    case BoardMarks::Mark::None:
      return;
    case BoardMarks::Mark::Ring:
      painter.setPen(QPen(QColor(20, 140, 40), width));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(inner);
      return;
    case BoardMarks::Mark::Cross:
      painter.setPen(QPen(QColor(200, 30, 30), width, Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(inner.topLeft(), inner.bottomRight());
      painter.drawLine(inner.topRight(), inner.bottomLeft());
      return;
    case BoardMarks::Mark::Star:
      // In the corner, so that the queen beneath stays in view.
      painter.setPen(QPen(QColor(120, 80, 0), std::max(1.0, width / 3)));
      painter.setBrush(QColor(255, 200, 0));
      // In a square of 50 the centre lies 12 pixels from the top and right edges and the radius is
      // 10, so the star stays inside the square and its repaint area.
      painter.drawPolygon(
          star(inner.topRight() + QPointF(-side_ * 0.12, side_ * 0.12), side_ * 0.2));
      return;
  }
}

void StepBoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (const auto cell = CellAt(event->position().toPoint()))
      emit squareClicked(cell->first, cell->second);
  // The base class ignores the event, so it also travels on to the parent widget.
  QWidget::mouseReleaseEvent(event);
}

// Lets a caller find out about a failed load after a resize, where the exception is swallowed.
bool StepBoardView::PicturesRead() const {
  return std::none_of(pictures_.begin(), pictures_.end(),
                      [](const TBitmap& picture) { return picture.Empty(); });
}
