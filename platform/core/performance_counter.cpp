/*
 * Sends both queries through one replaceable source, with a null pointer standing for the
 * monotonic clock. The installed source is not owned here: it must outlive its installation, and
 * passing the returned pointer back, null included, restores the earlier state.
 */
#include "performance_counter.h"

#include <time.h>

namespace {

class MonotonicSource : public PerformanceCounterSource {
 public:
  int64_t frequency() override { return 1'000'000'000; }
  int64_t counter() override {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The seconds are widened before scaling, because the product passes the 32-bit range from the
    // third second on.
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
  }
};

PerformanceCounterSource* current_source = nullptr;

PerformanceCounterSource& source() {
  return current_source ? *current_source : monotonic_counter_source();
}

}  // namespace

PerformanceCounterSource& monotonic_counter_source() {
  static MonotonicSource monotonic;
  return monotonic;
}

PerformanceCounterSource* set_performance_counter_source(PerformanceCounterSource* replacement) {
  PerformanceCounterSource* previous = current_source;
  current_source = replacement;
  return previous;
}

bool QueryPerformanceFrequency(int64_t* frequency) {
  *frequency = source().frequency();
  return true;
}

bool QueryPerformanceCounter(int64_t* count) {
  *count = source().counter();
  return true;
}
