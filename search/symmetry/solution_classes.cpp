/*
 * Gathers the distinct images of a solution under turns and reflections, and numbers each through
 * solution_number.
 */
#include "solution_classes.h"

#include <algorithm>

#include "walk_numbers.h"

std::vector<std::vector<int>> symmetry_images(const std::vector<int>& columns) {
  const int n = int(columns.size());
  // A quarter turn takes the queen of row r, column c to row c, column n + 1 - r.
  const auto turned = [n](const std::vector<int>& s) {
    std::vector<int> t(s.size());
    // The columns must be a permutation of 1 to n, so that each entry of t is set once: 1 3 5 2 4
    // becomes 5 2 4 1 3.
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
  // unique drops only neighbouring duplicates, so the sort has to come first.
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
