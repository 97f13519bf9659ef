#include "walk_frames.h"

#include <QPainter>
#include <algorithm>

#include "presenters.h"
#include "step_session.h"

namespace {

constexpr int kSide = 480;  // the board and the tree at the step window's usual size
constexpr int kGap = 8;     // as between them in a picture
constexpr int kStatusLines = 3;

}  // namespace

WalkFrames::WalkFrames(FrameParts parts) : parts_(parts) {
  board_.resize(kSide, kSide);
  tree_.resize(kSide, kSide);
}

void WalkFrames::Load(int32_t n) {
  board_.SetSize(n);
}

void WalkFrames::SetSizes(QSize board, QSize tree) {
  board_.resize(board);
  tree_.resize(tree);
  frame_ = QImage();
}

PlaceView WalkFrames::view_of(StepSession& session) {
  return present_place({session}, scenes_, tree_.ReadableUnits());
}

PlaceView WalkFrames::Show(StepSession& session) {
  PlaceView view = view_of(session);
  board_.Show(view.board, false);
  tree_.Show(view.tree, false);
  return view;
}

int WalkFrames::views_height() const {
  return parts_.tree ? std::max(board_.height(), tree_.height()) : board_.height();
}

QSize WalkFrames::frame_size() const {
  const int lines = parts_.status ? kStatusLines * board_.fontMetrics().lineSpacing() + kGap : 0;
  return {board_.width() + (parts_.tree ? kGap + tree_.width() : 0), views_height() + lines};
}

const QImage& WalkFrames::Frame(StepSession& session, QRect& changed) {
  const bool first = frame_.isNull();
  if (first) {
    frame_ = QImage(frame_size(), QImage::Format_RGB32);
    frame_.fill(Qt::white);
  }
  QPainter painter(&frame_);
  PlaceView view = view_of(session);
  QRegion board_changed = board_.Show(view.board, false);
  if (first) board_changed = board_.rect();
  changed = board_changed.boundingRect();
  // QWidget::render paints the whole widget for an empty region, and puts a region's top left
  // corner at the offset given.
  if (!board_changed.isEmpty())
    board_.render(&painter, board_changed.boundingRect().topLeft(), board_changed,
                  QWidget::DrawChildren);
  if (parts_.tree) {
    if (first || !(view.tree == tree_.Scene())) {
      tree_.Show(std::move(view.tree), false);
      const QPoint at(board_.width() + kGap, 0);
      tree_.render(&painter, at, QRegion(), QWidget::DrawChildren);
      changed |= QRect(at, tree_.size());
    }
  }
  if (parts_.status) {
    const QString status = QString::fromStdString(view.status);
    if (first || status != status_) {
      status_ = status;
      const QRect band(0, views_height(), frame_.width(), frame_.height() - views_height());
      painter.fillRect(band, Qt::white);
      QFont bold = board_.font();
      bold.setBold(true);
      painter.setFont(bold);
      painter.setPen(Qt::black);
      painter.drawText(band.adjusted(kGap, kGap / 2, -kGap, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, status);
      changed |= band;
    }
  }
  return frame_;
}
