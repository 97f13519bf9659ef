/*
 * Paints a session's places one after another into a single QImage kept between calls, with the
 * views off screen, and reports the rectangle that changed. The constructor, Load or SetSizes
 * settles where the parts go; a null image then tells Frame to start from white and paint
 * everything. Later frames repaint the board's changed region, the tree if its scene differs and
 * the status line if its text does.
 */
#include "walk_frames.h"

#include <QPainter>
#include <algorithm>

#include "step_picture.h"
#include "step_session.h"

namespace {

constexpr int kSide = 480;  // the board and the tree at the step window's usual size
constexpr int kGap = 8;     // as between them in a picture
constexpr int kStatusLines = 3;
constexpr int kSlideStatusLines = 2;  // at a slide's width a status line wraps once at most

}  // namespace

WalkFrames::WalkFrames(FrameParts parts) : parts_(parts) {
  board_.resize(kSide, kSide);
  tree_.resize(kSide, kSide);
  lay_out();
}

void WalkFrames::Load(int32_t n) {
  // A default QSize is -1 by -1 and so not valid; the layout from the constructor or SetSizes then
  // stays.
  if (parts_.size.isValid()) {
    // The status line's lines at a slide's size take the band under the views.
    status_font_ = board_.font();
    status_font_.setPixelSize(slide_text_pixels(parts_.size.height()));
    const int band =
        parts_.status ? kSlideStatusLines * QFontMetrics(status_font_).lineSpacing() : 0;
    const SlideLayout places =
        lay_out_slide(parts_.size.width(), parts_.size.height(), n, parts_.tree, band);
    const PictureLayout layout{parts_.size, rect_of(places.board), rect_of(places.tree),
                               rect_of(places.words), status_font_};
    fit_views(layout, board_, tree_);
    board_at_ = layout.board.topLeft();
    tree_at_ = layout.tree.topLeft();
    band_ = layout.words;
    frame_size_ = parts_.size;
    frame_ = QImage();
  }
  board_.SetSize(n);
}

void WalkFrames::SetSizes(QSize board, QSize tree) {
  board_.resize(board);
  tree_.resize(tree);
  lay_out();
  frame_ = QImage();
}

void WalkFrames::lay_out() {
  status_font_ = board_.font();
  const int views = parts_.tree ? std::max(board_.height(), tree_.height()) : board_.height();
  // With the tree, a status line and a line spacing of 16, two views of 480 by 480 give lines =
  // 56, a frame of 968 by 536 and a band from y = 484, 52 high.
  const int lines = parts_.status ? kStatusLines * board_.fontMetrics().lineSpacing() + kGap : 0;
  board_at_ = {0, 0};
  tree_at_ = {board_.width() + kGap, 0};
  frame_size_ = {board_.width() + (parts_.tree ? kGap + tree_.width() : 0), views + lines};
  band_ = QRect(kGap, views + kGap / 2, frame_size_.width() - 2 * kGap, lines - kGap / 2);
}

PlaceView WalkFrames::view_of(const PlaceSource& source) {
  return present_place(source, scenes_, tree_.ReadableUnits());
}

PlaceView WalkFrames::Show(const PlaceSource& source) {
  PlaceView view = view_of(source);
  Paint(view);
  return view;
}

void WalkFrames::Paint(const PlaceView& view) {
  board_.ShowMarks(view.board, false);
  tree_.ShowScene(view.tree, false);
}

const QImage& WalkFrames::Frame(StepSession& session, QRect& changed) {
  const bool first = frame_.isNull();
  if (first) {
    frame_ = QImage(frame_size_, QImage::Format_RGB32);
    frame_.fill(Qt::white);
  }
  QPainter painter(&frame_);
  PlaceView view = view_of({session});
  QRegion board_changed = board_.ShowMarks(view.board, false);
  if (first) board_changed = board_.rect();
  // Assigned, not united, so what the caller left in it goes; the tree and the status line add to
  // it below.
  changed = board_changed.boundingRect().translated(board_at_);
  // QWidget::render paints the whole widget for an empty region, and puts a region's top left
  // corner at the offset given.
  if (!board_changed.isEmpty())
    board_.render(&painter, board_at_ + board_changed.boundingRect().topLeft(), board_changed,
                  QWidget::DrawChildren);
  if (parts_.tree) {
    // The comparison is with the scene the view holds now, which Paint sets too, and must come
    // before the scene is moved into the view.
    if (first || !(view.tree == tree_.Scene())) {
      tree_.ShowScene(std::move(view.tree), false);
      tree_.render(&painter, tree_at_, QRegion(), QWidget::DrawChildren);
      changed |= QRect(tree_at_, tree_.size());
    }
  }
  if (parts_.status) {
    const QString status = QString::fromStdString(view.status);
    if (first || status != status_) {
      status_ = status;
      // The band is blanked first, or the old words would show through the new.
      painter.fillRect(band_, Qt::white);
      QFont bold = status_font_;
      bold.setBold(true);
      painter.setFont(bold);
      painter.setPen(Qt::black);
      painter.drawText(band_, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, status);
      changed |= band_;
    }
  }
  return frame_;
}
