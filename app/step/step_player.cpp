/*
 * Turns the time between timer ticks into whole steps due, emitted as frames until stopped.
 */
#include "step_player.h"

#include <algorithm>

StepPlayer::StepPlayer(StepPace& pace, QObject* parent) : QObject(parent), pace_(pace) {
  timer_.setInterval(kFrameMs);
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] {
    const double seconds = double(clock_.restart()) / 1000;
    // A 2 s stall at speed 10 counts as 0.25 s: 2 steps now, 0.5 carried.
    emit frame(pace_.Advance(std::min(seconds, kLongestFrame)));
  });
}

void StepPlayer::Start() {
  pace_.Restart();
  clock_.start();
  timer_.start();
}
