#pragma once

#include "queens_search.h"

// The straightforward walk: every child of every promising node is visited and tested against
// all earlier rows. The reference that every faster engine must match.
class PlainSearch : public QueensSearch {
 public:
  void krolowe(int32_t i);
  bool obiecujacy(int32_t i) const;
};
