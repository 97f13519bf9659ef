#pragma once

// Extended-precision division that raises the platform's floating-point errors instead of
// yielding an infinity or a NaN.
long double divide_extended(long double dividend, long double divisor);
