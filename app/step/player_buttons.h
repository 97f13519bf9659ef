#pragma once

#include <QString>

#include "place_view.h"

class QLayout;
class QPushButton;
class QWidget;
class StepModel;

// The walk's player in a row: to the start, back, play or pause, forward, to the end. They step
// the model and follow its ends and its playing.
struct PlayerButtons {
  QPushButton* start = nullptr;
  QPushButton* back = nullptr;
  QPushButton* play = nullptr;
  QPushButton* forward = nullptr;
  QPushButton* end = nullptr;
  bool playing_ = false;  // as last shown

  // Made in `row`; `prefix` begins their object names.
  void Make(QWidget* parent, QLayout* row, StepModel& model, const QString& prefix);
  // Enabled as the walk's ends allow, the play button's icon as it plays; whether it plays. A
  // probe, which has a player of its own, leaves them as they were.
  bool follow(const PlaceView& view);
};
