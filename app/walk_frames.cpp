/*
 * Draws a step session as a sequence of pictures, using the board and tree views as off-screen
 * painters. One image is kept between calls: Frame gives the views the session's current state,
 * repaints only the parts that differ from the last frame and reports the rectangle enclosing
 * them. The board, tree and status text each take the exhaustive walk where the session has one
 * and the ordinary walk otherwise, so the three describe the same search.
 */
#include "walk_frames.h"

#include <QPainter>
#include <algorithm>

#include "check_tree.h"
#include "method_texts.h"
#include "step_board.h"
#include "step_session.h"
#include "step_texts.h"

namespace {

constexpr int kSide = 480;  // the board and the tree at the step window's usual size
constexpr int kGap = 8;     // as between them in a picture
constexpr int kStatusLines = 3;

StepBoard board_of(const StepSession& session) {
  if (const ExhaustiveWalk* check = session.other())
    return StepBoard::Placed(check->n(), check->columns(), check->depth());
  return StepBoard(session.walk());
}

QString status_of(const StepSession& session) {
  if (const ExhaustiveWalk* check = session.other())
    return QString::fromStdString(check_text(*check, Digits::Grouped));
  return QString::fromStdString(node_text(session.walk(), session.total(), Digits::Grouped));
}

}  // namespace

WalkFrames::WalkFrames(FrameParts parts) : parts_(parts) {
  board_.resize(kSide, kSide);
  tree_.resize(kSide, kSide);
}

void WalkFrames::Load(int32_t n) {
  board_.SetSize(n);
}

void WalkFrames::Show(const StepSession& session) {
  board_.Show(board_of(session), false);
  tree_.Show(scene_of(session), false);
}

TreeScene WalkFrames::scene_of(const StepSession& session) {
  if (const ExhaustiveWalk* check = session.other()) return check_tree_scene(*check);
  // The tree's folds are counted where the size is, as in the window.
  const std::optional<SubtreeSizes> sizes = session.sizes();
  // The sizes are passed by pointer into the local optional, null where they are not counted; the
  // pointer holds only for this call.
  return scenes_.OfWalk(session.walk(), sizes ? &*sizes : nullptr, tree_.ReadableUnits());
}

// With all parts the width is 480 + 8 + 480 = 968. At a line spacing of 17 the status adds 3 * 17
// + 8 = 59, for a height of 539.
QSize WalkFrames::frame_size() const {
  const int lines = parts_.status ? kStatusLines * board_.fontMetrics().lineSpacing() + kGap : 0;
  return {kSide + (parts_.tree ? kGap + kSide : 0), kSide + lines};
}

// The returned reference is to the one image kept here, which the next call paints over; a caller
// that needs an older frame has to copy it. `changed` is a null rectangle when nothing differs.
const QImage& WalkFrames::Frame(const StepSession& session, QRect& changed) {
  const bool first = frame_.isNull();
  if (first) {
    frame_ = QImage(frame_size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the gap between board and tree is not painted
    // later, so its white comes from here.
    frame_.fill(Qt::white);
  }
  QPainter painter(&frame_);
  QRegion board_changed = board_.Show(board_of(session), false);
  // The view may already show this state through Show and report no change, yet the new image
  // still lacks the board.
  if (first) board_changed = board_.rect();
  changed = board_changed.boundingRect();
  // QWidget::render paints the whole widget for an empty region, and puts a region's top left
  // corner at the offset given.
  if (!board_changed.isEmpty())
    board_.render(&painter, board_changed.boundingRect().topLeft(), board_changed,
                  QWidget::DrawChildren);
  if (parts_.tree) {
    TreeScene scene = scene_of(session);
    // `first` is tested for the same reason as with the board: Show may have set an equal scene
    // that was never painted into the image.
    if (first || !(scene == tree_.Scene())) {
      tree_.Show(std::move(scene), false);
      const QPoint at(kSide + kGap, 0);
      tree_.render(&painter, at, QRegion(), QWidget::DrawChildren);
      changed |= QRect(at, tree_.size());
    }
  }
  if (parts_.status) {
    const QString status = status_of(session);
    if (first || status != status_) {
      status_ = status;
      const QRect band(0, kSide, frame_.width(), frame_.height() - kSide);
      // Wipes the previous text, which a shorter status would otherwise leave showing.
      painter.fillRect(band, Qt::white);
      QFont bold = board_.font();
      bold.setBold(true);
      painter.setFont(bold);
      painter.setPen(Qt::black);
      painter.drawText(band.adjusted(kGap, kGap / 2, -kGap, 0),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, status);
      // Uniting with a null rectangle gives the other one, so this also holds when the board and
      // tree did not change.
      changed |= band;
    }
  }
  return frame_;
}
