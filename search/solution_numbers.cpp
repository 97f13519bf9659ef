#include "solution_numbers.h"

#include <algorithm>
#include <cstdlib>

std::optional<std::pair<int, int>> attacking_rows(const std::vector<int>& columns) {
  const int n = int(columns.size());
  for (int i = 2; i <= n; ++i)
    for (int k = 1; k < i; ++k) {
      const int d = columns[size_t(i - 1)] - columns[size_t(k - 1)];
      if (d == 0 || std::abs(d) == i - k) return std::pair(k, i);
    }
  return std::nullopt;
}

uint64_t solution_number(const std::vector<int>& columns, const SubtreeSizes& sizes) {
  const int n = int(columns.size());
  int32_t path[20] = {};
  uint64_t before = 0;
  for (int row = 1; row <= n; ++row) {
    for (int j = 1; j < columns[size_t(row - 1)]; ++j) {
      path[row] = j;
      std::vector<int> prefix(path + 1, path + row + 1);
      if (!attacking_rows(prefix)) before += sizes.of(path, row).solutions;
    }
    path[row] = columns[size_t(row - 1)];
  }
  return before + 1;
}

std::vector<std::vector<int>> symmetry_images(const std::vector<int>& columns) {
  const int n = int(columns.size());
  // A quarter turn takes the queen of row r, column c to row c, column n + 1 - r.
  const auto turned = [n](const std::vector<int>& s) {
    std::vector<int> t(s.size());
    for (int r = 1; r <= n; ++r) t[size_t(s[size_t(r - 1)] - 1)] = n + 1 - r;
    return t;
  };
  std::vector<std::vector<int>> images;
  std::vector<int> image = columns;
  for (int k = 0; k < 4; ++k) {
    images.push_back(image);
    images.emplace_back(image.rbegin(), image.rend());  // upside down
    image = turned(image);
  }
  std::sort(images.begin(), images.end());
  images.erase(std::unique(images.begin(), images.end()), images.end());
  return images;
}
