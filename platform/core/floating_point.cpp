/*
 * Tests the divisor before dividing: 0/0 and NaN/0 raise EInvalidOp, while any other dividend over
 * zero raises EZeroDivide.
 */
#include "floating_point.h"

#include <cmath>

#include "exceptions.h"

long double divide_extended(long double dividend, long double divisor) {
  if (divisor == 0.0L) {
    if (dividend == 0.0L || std::isnan(dividend)) throw EInvalidOp();
    throw EZeroDivide();
  }
  return dividend / divisor;
}
