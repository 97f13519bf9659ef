#pragma once

#include <chrono>

#include "background_work.h"

// Work that only the waiting thread may do, such as painting widgets, done there a small piece at
// a time in the gaps of the wait: whatever waits for background work waits for it alike.
class SteppedWork : public BackgroundWork {
 public:
  bool WaitFor(std::chrono::milliseconds timeout) override {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (!ended_ && !stopped_) {
      ended_ = !Advance();
      if (std::chrono::steady_clock::now() >= until) break;
    }
    return ended_ || stopped_;
  }
  void Stop() override { stopped_ = true; }
  // Whether the work ended of itself, every piece done, or was stopped before.
  bool Ended() const { return ended_; }
  bool Stopped() const { return stopped_ && !ended_; }

 protected:
  // Does the next piece; false once nothing is left to do.
  virtual bool Advance() = 0;

 private:
  bool ended_ = false;
  bool stopped_ = false;
};
