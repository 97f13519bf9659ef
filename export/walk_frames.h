#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

#include "place_view.h"
#include "presenters.h"
#include "step_board_view.h"
#include "step_tree.h"
#include "step_tree_view.h"

class StepSession;

// What a frame holds besides the board.
struct FrameParts {
  bool tree = true;     // the tree beside the board
  bool status = false;  // the status line under them
  QSize size;           // the frame's, laid out for it; empty: the views at their usual size
};

// The board, and the tree and the status line where asked, as the step window shows the
// session's place, with no window on screen: for pictures, and for the frames of an animation,
// each painted again only where it differs from the one before.
class WalkFrames {
 public:
  explicit WalkFrames(FrameParts parts = {});

  // Reads the board's pictures for board n, and lays the frame out for it; raises as reading a
  // picture does.
  void Load(int32_t n);
  // The board and the tree at other sizes than the step window's usual one, for the next frame.
  void SetSizes(QSize board, QSize tree);
  // The views at the place, as its presenter shows it; what they show, its words too.
  PlaceView Show(const PlaceSource& source);
  PlaceView Show(StepSession& session) { return Show(PlaceSource{session}); }
  // The views at a place presented already, with this one's scenes and its tree's room.
  void Paint(const PlaceView& view);
  TreeScenes& Scenes() { return scenes_; }
  StepBoardView& board() { return board_; }
  StepTreeView& tree() { return tree_; }
  // Where the board stands in a frame.
  QPoint BoardAt() const { return board_at_; }

  // The session's place as the next frame, all frames of one size; `changed` receives the part
  // that differs from the frame before.
  const QImage& Frame(StepSession& session, QRect& changed);

 private:
  PlaceView view_of(const PlaceSource& source);
  // Where the views and the status line go.
  void lay_out();

  FrameParts parts_;
  StepBoardView board_;
  StepTreeView tree_;
  TreeScenes scenes_;
  QPoint board_at_, tree_at_;
  QRect band_;  // the status line's
  QSize frame_size_;
  QFont status_font_;
  QImage frame_;
  QString status_;
};
