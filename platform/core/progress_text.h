#pragma once

#include <optional>
#include <string>

// A duration as a clock shows it: "0:07", "12:34", "1:02:03".
std::string clock_text(double seconds);

// The time left of a long task, from the part done when watching began, the part done now and
// the time since then; none until the rate means something.
std::optional<double> seconds_left(double start_fraction, double fraction, double elapsed);
