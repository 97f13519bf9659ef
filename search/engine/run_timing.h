#pragma once

#include <cstdint>

// The readings of the performance counter around one run.
struct RunTiming {
  int64_t czestotliwosc = 0;
  int64_t licznik_start = 0;
  int64_t licznik_stop = 0;
  int64_t takty = 0;
  float czas_sek = 0;
};

// takty / czestotliwosc in extended precision, stored in single precision. A frequency of 0
// raises the floating-point division errors.
float seconds_of(int64_t takty, int64_t czestotliwosc);
