#pragma once

#include <cstdint>

// The high-resolution performance counter: a monotonic tick count and its frequency.
// The source can be replaced, so a counter that reports nonsense can be tested.
struct PerformanceCounterSource {
  virtual ~PerformanceCounterSource() = default;
  virtual int64_t frequency() = 0;
  virtual int64_t counter() = 0;
};

// Nanoseconds of the system's monotonic clock.
PerformanceCounterSource& monotonic_counter_source();

// Installs a source (nullptr restores the monotonic clock); returns the previous one.
PerformanceCounterSource* set_performance_counter_source(PerformanceCounterSource* source);

bool QueryPerformanceFrequency(int64_t* frequency);
bool QueryPerformanceCounter(int64_t* count);
