/*
 * Checks the counts of symmetric solutions, and the number of classes worked out from them, in two
 * ways. On small boards a plain backtracking search lists the solutions, each is turned and
 * mirrored into its eight images, and the symmetric ones and the distinct classes are counted
 * directly. The second test lists nothing: it feeds known solution totals to the same calculation
 * and compares the results with a table.
 */
#include "symmetric_solutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "known_boards.h"

namespace {

using Solution = std::vector<int>;  // columns from 0, row by row

std::vector<Solution> all_solutions(int n) {
  std::vector<Solution> found;
  Solution columns;
  const auto place = [&](auto&& self, uint32_t used, uint64_t sums, uint64_t differences) -> void {
    const int row = int(columns.size());
    if (row == n) return found.push_back(columns);
    for (int c = 0; c < n; ++c) {
      // Bits of sums and differences mark the two diagonals through a square; adding n keeps the
      // second shift between 1 and 2n - 1, never negative.
      if (used >> c & 1 || sums >> (row + c) & 1 || differences >> (row - c + n) & 1) continue;
      columns.push_back(c);
      self(self, used | 1u << c, sums | uint64_t{1} << (row + c),
           differences | uint64_t{1} << (row - c + n));
      columns.pop_back();
    }
  };
  place(place, 0, 0, 0);
  return found;
}

Solution quarter_turned(const Solution& s) {  // (r, c) -> (c, n - 1 - r)
  const int n = int(s.size());
  Solution t(s.size());
  for (int r = 0; r < n; ++r) t[size_t(s[size_t(r)])] = n - 1 - r;
  return t;
}

Solution mirrored(Solution s) {
  std::reverse(s.begin(), s.end());
  return s;
}

// Solutions of n = 4 to 12 grouped into their classes by the board's eight symmetries.
TEST(SymmetricSolutions, AgainstTheClassesOfTheSolutionsThemselves) {
  for (int n = 4; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const std::vector<Solution> solutions = all_solutions(n);
    std::set<Solution> classes;
    uint64_t half = 0, quarter = 0, own_mirror = 0;
    for (const Solution& s : solutions) {
      std::vector<Solution> images;
      Solution turned = s;
      for (int k = 0; k < 4; ++k) {
        images.push_back(turned);
        images.push_back(mirrored(turned));
        turned = quarter_turned(turned);
      }
      // The images of one solution share the same smallest member, so the set ends with one entry
      // per class.
      classes.insert(*std::min_element(images.begin(), images.end()));
      // A solution unchanged by a quarter turn also counts under half: for n = 4, columns 1, 3, 0,
      // 2 turn into themselves.
      quarter += quarter_turned(s) == s;
      half += quarter_turned(quarter_turned(s)) == s;
      // The odd entries of images are the mirrored turns, so these four comparisons cover each
      // reflection of the board.
      own_mirror += mirrored(s) == s || images[3] == s || images[5] == s || images[7] == s;
    }
    EXPECT_EQ(own_mirror, 0u);
    const SymmetricSolutions counted = count_symmetric_solutions(n);
    EXPECT_EQ(counted.half_turn, half);
    EXPECT_EQ(counted.quarter_turn, quarter);
    EXPECT_EQ(fundamental_solutions(solutions.size(), counted), classes.size());
  }
}

TEST(SymmetricSolutions, TheKnownNumbersOfClasses) {
  const uint64_t classes[] = {1,    2,    1,     6,      12,      46,       92,       341,
                              1787, 9233, 45752, 285053, 1846955, 11977939, 83263591, 621012754};
  for (int n = 4; n <= 19; ++n) {
    SCOPED_TRACE(n);
    const uint64_t solutions = uint64_t(known_board(n).solutions);
    EXPECT_EQ(fundamental_solutions(solutions, count_symmetric_solutions(n)),
              classes[size_t(n - 4)]);
  }
}

}  // namespace
