#pragma once

#include <cstdint>
#include <vector>

// The known figures of the walk for every board size: nodes checked and promising, solutions,
// and the first solution's columns row by row. Every node checked but the root is a child of a
// promising node that is no solution, so checked = 1 + n * (promising - solutions).
struct KnownBoard {
  int n;
  int64_t promising;
  int64_t solutions;
  std::vector<int> first;
  long double checked() const { return 1 + static_cast<long double>(n) * (promising - solutions); }
};

inline const std::vector<KnownBoard>& known_boards() {
  static const std::vector<KnownBoard> boards = {
      {4, 17, 2, {2, 4, 1, 3}},
      {5, 54, 10, {1, 3, 5, 2, 4}},
      {6, 153, 4, {2, 4, 6, 1, 3, 5}},
      {7, 552, 40, {1, 3, 5, 7, 2, 4, 6}},
      {8, 2057, 92, {1, 5, 8, 6, 3, 7, 2, 4}},
      {9, 8394, 352, {1, 3, 6, 8, 2, 4, 9, 7, 5}},
      {10, 35539, 724, {1, 3, 6, 8, 10, 5, 9, 2, 4, 7}},
      {11, 166926, 2680, {1, 3, 5, 7, 9, 11, 2, 4, 6, 8, 10}},
      {12, 856189, 14200, {1, 3, 5, 8, 10, 12, 6, 11, 2, 7, 9, 4}},
      {13, 4674890, 73712, {1, 3, 5, 2, 9, 12, 10, 13, 4, 6, 8, 11, 7}},
      {14, 27358553, 365596, {1, 3, 5, 7, 12, 10, 13, 4, 14, 9, 2, 6, 8, 11}},
      {15, 171129072, 2279184, {1, 3, 5, 2, 10, 12, 14, 4, 13, 9, 6, 15, 7, 11, 8}},
      {16, 1141190303, 14772512, {1, 3, 5, 2, 13, 9, 14, 12, 15, 6, 16, 7, 4, 11, 8, 10}},
      {17, 8017021932, 95815104, {1, 3, 5, 2, 8, 11, 15, 7, 16, 14, 17, 4, 6, 9, 12, 10, 13}},
      {18, 59365844491, 666090624, {1, 3, 5, 2, 8, 15, 12, 16, 13, 17, 6, 18, 7, 4, 11, 9, 14, 10}},
      {19,
       461939618824,
       4968057848,
       {1, 3, 5, 2, 4, 9, 13, 15, 17, 19, 7, 16, 18, 11, 6, 8, 10, 12, 14}},
  };
  return boards;
}

inline const KnownBoard& known_board(int n) {
  return known_boards().at(static_cast<size_t>(n - 4));
}
