#pragma once

#include <vector>

// The solutions below the node of `columns` (from 1, row by row), each as all its columns, in
// the walk's order: every column of each row tried against the rows above, as by hand.
inline void solutions_by_walk(int n, std::vector<int>& columns,
                              std::vector<std::vector<int>>& out) {
  const int row = int(columns.size());
  if (row == n) {
    out.push_back(columns);
    return;
  }
  for (int c = 1; c <= n; ++c) {
    bool safe = true;
    for (int k = 0; k < row && safe; ++k) {
      const int d = c - columns[size_t(k)];
      safe = d != 0 && d != row - k && d != k - row;
    }
    if (!safe) continue;
    columns.push_back(c);
    solutions_by_walk(n, columns, out);
    columns.pop_back();
  }
}
