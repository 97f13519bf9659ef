#pragma once

#include <cmath>
#include <cstdint>

// The speed of playing the walk: a slider's position on a logarithmic scale, from 1 node a
// second at 0 to 10,000 at kTopPosition, and the steps due as time passes.
class StepPace {
 public:
  static constexpr int kTopPosition = 400;

  static double speed_at(int position) { return std::pow(10.0, position / 100.0); }

  void SetPosition(int position) { speed_ = speed_at(position); }
  double Speed() const { return speed_; }
  // The whole steps due after `seconds` more, the fraction carried to the next call.
  uint64_t Advance(double seconds) {
    due_ += seconds * speed_;
    const double whole = std::floor(due_);
    due_ -= whole;
    return uint64_t(whole);
  }
  // After a pause, nothing is due yet.
  void Restart() { due_ = 0; }

 private:
  double speed_ = 10;
  double due_ = 0;
};
