/*
 * Turns a tick count into seconds by dividing by the counter's frequency.
 */
#include "run_timing.h"

#include "floating_point.h"

float seconds_of(int64_t takty, int64_t czestotliwosc) {
  return static_cast<float>(
      divide_extended(static_cast<long double>(takty), static_cast<long double>(czestotliwosc)));
}
