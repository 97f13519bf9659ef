#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "step_pace.h"

// Plays at a pace: a frame at most at the screen's rate, each saying how many steps have come
// due since the last one. A stalled frame (a busy machine, a dragged window) does not turn into
// a jump.
class StepPlayer : public QObject {
  Q_OBJECT

 public:
  StepPlayer(StepPace& pace, QObject* parent);

  // A frame every `ms` milliseconds.
  void SetFrameInterval(int ms) { timer_.setInterval(ms); }
  void Start();
  void Stop() { timer_.stop(); }
  bool Running() const { return timer_.isActive(); }

  // The longest time one frame accounts for.
  static constexpr double kLongestFrame = 0.25;
  static constexpr int kFrameMs = 16;

 signals:
  void frame(uint64_t due);

 private:
  StepPace& pace_;
  QTimer timer_;
  QElapsedTimer clock_;
};
