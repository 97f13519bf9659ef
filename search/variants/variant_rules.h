#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "board_path.h"
#include "search_variant.h"

// A place of a variant's walk: the queens placed, and what they leave open.
struct VariantPlace {
  uint64_t columns = 0, falling = 0, rising = 0;  // taken, where the rows go from the top
  BoardIndexed<uint32_t> free{};                  // forward checking: each row's free columns
  uint32_t unfilled = 0;                          // rows not filled, as bits 1 to n
  BoardPath at{};                                 // the queen's column in each row filled
  int32_t level = 0;
};

// What a variant does at a place: the row it fills next, the squares of it that are nodes, and
// whether a queen there is promising. Inline, for the count's inner loop; it keeps its own copy
// of the variant, so that a walk holding it copies whole.
class VariantRules {
 public:
  VariantRules(int32_t n, const SearchVariant& variant)
      : n_(n), variant_(variant), order_(column_order(n, variant.order)) {
    for (const FixedQueen& queen : variant.fixed) fixed_[size_t(queen.row)] = queen.column;
  }

  int32_t n() const { return n_; }
  const SearchVariant& variant() const { return variant_; }
  const std::vector<int32_t>& order() const { return order_; }

  VariantPlace root() const {
    VariantPlace place;
    for (int32_t row = 1; row <= n_; ++row) {
      place.unfilled |= 1u << row;
      place.free[size_t(row)] =
          fixed_[size_t(row)] ? 1u << fixed_[size_t(row)] : ((1u << (n_ + 1)) - 2);
    }
    return place;
  }

  int32_t next_row(const VariantPlace& place) const {
    if (!variant_.fewest_free_first) return std::countr_zero(place.unfilled);
    int32_t best = 0, fewest = 64;
    for (uint32_t rows = place.unfilled; rows; rows &= rows - 1) {
      const int32_t row = std::countr_zero(rows);
      const int free = std::popcount(place.free[size_t(row)]);
      if (free < fewest) best = row, fewest = free;
    }
    return best;
  }

  // Whether the square is a node of the tree at all: a fixed row has one, forward checking tries
  // the free ones alone.
  bool tried(const VariantPlace& place, int32_t row, int32_t column) const {
    if (variant_.forward_checking) return place.free[size_t(row)] >> column & 1;
    return !fixed_[size_t(row)] || fixed_[size_t(row)] == column;
  }

  // Places the queen; false where the node is not promising. With forward checking `emptied`
  // takes the first row the queen leaves without a free square.
  bool place_queen(VariantPlace& place, int32_t row, int32_t column,
                   int32_t* emptied = nullptr) const {
    place.unfilled &= ~(1u << row);
    place.at[size_t(row)] = column;
    ++place.level;
    if (variant_.forward_checking) {
      // The queen's square as a bit shifted by the rows between: columns off the board fall
      // outside the free masks' bits 1 to n, or out of the word.
      const uint64_t bit = uint64_t(1) << (column + 32);
      const uint64_t straight = variant_.same_column ? bit : 0;
      for (uint32_t rows = place.unfilled; rows; rows &= rows - 1) {
        const int32_t other = std::countr_zero(rows);
        const int32_t shift = other - row;
        const uint64_t down = shift > 0 ? bit << shift : bit >> -shift;
        const uint64_t up = shift > 0 ? bit >> shift : bit << -shift;
        const uint64_t attacked =
            straight | (variant_.falling_diagonal ? down : 0) | (variant_.rising_diagonal ? up : 0);
        place.free[size_t(other)] &= ~uint32_t(attacked >> 32);
        if (!place.free[size_t(other)]) {
          if (emptied) *emptied = other;
          return false;
        }
      }
      return true;
    }
    const uint64_t column_bit = uint64_t(1) << column;
    const uint64_t falling_bit = uint64_t(1) << (row - column + n_);
    const uint64_t rising_bit = uint64_t(1) << (row + column);
    if ((variant_.same_column && (place.columns & column_bit)) ||
        (variant_.falling_diagonal && (place.falling & falling_bit)) ||
        (variant_.rising_diagonal && (place.rising & rising_bit)))
      return false;
    place.columns |= column_bit;
    place.falling |= falling_bit;
    place.rising |= rising_bit;
    return true;
  }

  // Whether no two queens of a whole arrangement attack each other, whatever the test asks.
  bool true_solution(const VariantPlace& place) const {
    for (int32_t a = 1; a <= n_; ++a)
      for (int32_t b = a + 1; b <= n_; ++b) {
        const int32_t shift = place.at[size_t(b)] - place.at[size_t(a)];
        if (shift == 0 || shift == b - a || shift == a - b) return false;
      }
    return true;
  }

 private:
  int32_t n_;
  SearchVariant variant_;
  std::vector<int32_t> order_;
  BoardPath fixed_{};
};
