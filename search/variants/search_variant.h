#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A change a student makes to the backtracking search: which parts of the promising test it
// asks, whether it looks ahead (forward checking), which row it fills next, the order it tries
// a row's columns in, and queens placed beforehand. The standard search is the default value.
enum class ColumnOrder { FromLeft, FromMiddle, FromRight };

struct FixedQueen {
  int32_t row = 0, column = 0;  // from 1
  bool operator==(const FixedQueen&) const = default;
};

struct SearchVariant {
  bool same_column = true;
  bool falling_diagonal = true;  // going down to the right: row − column equal
  bool rising_diagonal = true;   // the other one: row + column equal
  // After each queen, the squares it attacks in the rows not filled are crossed off; only free
  // squares are tried, and a queen that leaves a row without one is a dead end at once.
  bool forward_checking = false;
  // With forward checking: the next row is the one with the fewest free squares (ties: upper).
  bool fewest_free_first = false;
  ColumnOrder order = ColumnOrder::FromLeft;
  std::vector<FixedQueen> fixed;

  bool operator==(const SearchVariant&) const = default;
  bool standard() const { return *this == SearchVariant{}; }
  bool full_test() const { return same_column && falling_diagonal && rising_diagonal; }
};

// The columns of a row in the order the variant tries them: for n = 8 from the middle outwards
// 4, 5, 3, 6, 2, 7, 1, 8 (the nearer the middle first, the left one first where two are as near).
std::vector<int32_t> column_order(int32_t n, ColumnOrder order);

// Why the variant is no search of board n, in Polish: a queen off the board, a row fixed twice,
// two fixed queens that attack each other under the test chosen, the fewest free squares without
// forward checking; none where it is one.
std::optional<std::string> variant_refusal(int32_t n, const SearchVariant& variant);

// Queens written "W:K,W:K…" (rows and columns from 1, spaces allowed around each); none where
// the text is not so written. An empty text is no queen.
std::optional<std::vector<FixedQueen>> fixed_queens_of(std::string_view text);

// The queens as fixed_queens_of reads them: "1:3, 4:2".
std::string fixed_queens_text(const std::vector<FixedQueen>& queens);
// The queens with one clicked: put in its row, moved there in it, or taken off where it stood;
// in the order of the rows.
std::vector<FixedQueen> toggled_queen(std::vector<FixedQueen> queens, FixedQueen queen);

// The variant in words, for a report: "test: kolumna, przekątna; sprawdzanie w przód; …", or
// "standardowe przeszukiwanie z powrotami".
std::string variant_words(const SearchVariant& variant);
