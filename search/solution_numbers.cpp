/*
 * Checks a placement for attacks, and finds a solution's position in the walk's order and the
 * positions of its turned and mirrored images. The numbering adds up the solutions in the subtrees
 * passed on the left, and class_numbers repeats it for each image.
 */
#include "solution_numbers.h"

#include <algorithm>

#include "step_walk.h"

std::optional<std::pair<int, int>> attacking_rows(const std::vector<int>& columns) {
  // Index 0 stays unused, so at most 19 rows fit.
  int32_t path[20] = {};
  for (int row = 1; row <= int(columns.size()); ++row) {
    path[row] = columns[size_t(row - 1)];
    if (const int32_t by = first_attacker(path, row)) return std::pair(int(by), row);
  }
  return std::nullopt;
}

uint64_t solution_number(const std::vector<int>& columns, const SubtreeSizes& sizes) {
  int32_t path[20] = {};
  uint64_t before = 0;
  // For 3 1 4 2, row 1 adds the subtrees of columns 1 and 2, with 0 and 1 solutions; the later
  // rows add nothing, so the number is 2.
  for (int row = 1; row <= int(columns.size()); ++row) {
    // The promising nodes left of the path in this row hold the solutions before it.
    for (path[row] = 1; path[row] < columns[size_t(row - 1)]; ++path[row])
      if (!first_attacker(path, row)) before += sizes.of(path, row).solutions;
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
  // 2 4 1 3 turns into itself, so its eight entries reduce to two: itself and 3 1 4 2.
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

std::vector<uint64_t> class_numbers(const std::vector<int>& columns, const SubtreeSizes& sizes) {
  std::vector<uint64_t> numbers;
  for (const std::vector<int>& image : symmetry_images(columns))
    numbers.push_back(solution_number(image, sizes));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}
