#pragma once

#include <chrono>

// Work running on other threads while the thread that started it waits, or on that thread itself
// in the gaps of its wait (SteppedWork). The waiting thread may watch it, stop it, or give up
// waiting; the work's owner cleans up afterwards.
class BackgroundWork {
 public:
  virtual ~BackgroundWork() = default;

  // The part done, from 0 to 1: never less than before, 1 only once everything is done.
  virtual double Fraction() const = 0;
  // Waits until the work has ended or the time has passed; true when it has ended.
  virtual bool WaitFor(std::chrono::milliseconds timeout) = 0;
  // Asks the work to end soon, keeping what it has finished.
  virtual void Stop() = 0;
};
