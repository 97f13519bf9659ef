/*
 * Formats durations and estimates the rest of a task by proportion: going from 0.2 to 0.4 in 10
 * seconds leaves 10 * 0.6 / 0.2 = 30 seconds.
 */
#include "progress_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string clock_text(double seconds) {
  // Rounded before it is split, so 59.6 seconds show as "1:00" and not "0:60"; a negative duration
  // shows as zero.
  const long long total = std::llround(std::max(0.0, seconds));
  const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
  char text[32];
  if (h > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", h, m, s);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", m, s);
  }
  return text;
}

std::optional<double> seconds_left(double start_fraction, double fraction, double elapsed) {
  // Below a second or a percent of progress the rate is mostly noise.
  const double gained = fraction - start_fraction;
  if (elapsed < 1.0 || gained < 0.01) return std::nullopt;
  return elapsed * (1.0 - fraction) / gained;
}
