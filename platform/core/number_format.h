#pragma once

#include <string>

// Fixed notation with `decimals` digits after the separator, from the value reduced to 18
// significant digits and rounded half up. Values with more than 18 integer digits fall back to
// general notation with 18 digits.
std::string format_fixed(long double value, int decimals, char separator);

// General notation with `precision` significant digits (at most 18): trailing zeros dropped, the
// plain form while the value has between -3 and `precision` integer digits, else d.dddEx.
std::string format_general(long double value, int precision, char separator);
