/*
 * Works on the description of a changed search: orders a row's columns, reads and writes the
 * queens placed beforehand, checks the whole against a board and names it in words. Reading a list
 * of queens tests only its form and the size of its numbers, since the board is not known there;
 * variant_refusal then judges the squares for a given n. Its answer is the reason for refusing, so
 * an empty optional means the variant can be used.
 */
#include "search_variant.h"

#include <algorithm>
#include <cstdlib>

#include "number_reading.h"
#include "translation.h"

std::vector<int32_t> column_order(int32_t n, ColumnOrder order) {
  std::vector<int32_t> columns;
  for (int32_t c = 1; c <= n; ++c) columns.push_back(c);
  if (order == ColumnOrder::FromRight) std::reverse(columns.begin(), columns.end());
  // The sort must be stable, so that of two columns equally near the middle the left one stays
  // first. For n = 4 the doubled distances of columns 1 to 4 are 3, 1, 1, 3, which gives 2, 3, 1,
  // 4.
  if (order == ColumnOrder::FromMiddle)
    // Twice the distance from the middle, (n + 1) / 2, keeps it whole.
    std::stable_sort(columns.begin(), columns.end(), [n](int32_t a, int32_t b) {
      return std::abs(2 * a - n - 1) < std::abs(2 * b - n - 1);
    });
  return columns;
}

std::optional<std::vector<FixedQueen>> fixed_queens_of(std::string_view text) {
  std::vector<FixedQueen> queens;
  const auto trimmed = [](std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    return part;
  };
  // Blank text is a valid list without queens, unlike the empty optional that marks a mistake.
  if (trimmed(text).empty()) return queens;
  // The end of the text counts as a position too, so "1:3," yields an empty last square, which has
  // no colon and is refused.
  for (size_t at = 0; at <= text.size();) {
    // Without a further comma the square runs to the end of the text; at then becomes size + 1 and
    // the loop stops.
    const size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view square = trimmed(text.substr(at, comma - at));
    at = comma + 1;
    const size_t colon = square.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<uint64_t> row = whole_number(trimmed(square.substr(0, colon)));
    const std::optional<uint64_t> column = whole_number(trimmed(square.substr(colon + 1)));
    // The limit makes the casts to int32_t lossless. A row or column of 0 is not caught here but
    // by variant_refusal, as off the board.
    if (!row || !column || *row > 99 || *column > 99) return std::nullopt;
    queens.push_back({int32_t(*row), int32_t(*column)});
  }
  return queens;
}

namespace {

std::string square(const FixedQueen& queen) {
  return std::to_string(queen.row) + ":" + std::to_string(queen.column);
}

}  // namespace

std::optional<std::string> variant_refusal(int32_t n, const SearchVariant& variant) {
  if (variant.fewest_free_first && !variant.forward_checking)
    return i18n(
        "wiersz o najmniejszej liczbie wolnych pól można wybierać tylko ze sprawdzaniem w przód");
  // Each queen is tested against the board first and then against those before it, so every pair
  // is met once and the first fault found is the one reported.
  for (size_t k = 0; k < variant.fixed.size(); ++k) {
    const FixedQueen& queen = variant.fixed[k];
    if (queen.row < 1 || queen.row > n || queen.column < 1 || queen.column > n)
      return i18n("królowa %1 stoi poza szachownicą %2 × %2", square(queen), n);
    for (size_t j = 0; j < k; ++j) {
      const FixedQueen& other = variant.fixed[j];
      // Two queens in a row are refused whichever parts of the test are on.
      if (other.row == queen.row) return i18n("w wierszu %1 ustawiono dwie królowe", queen.row);
      // Only the parts the variant asks count as attacks: without the column test, 1:3 and 4:3 may
      // stand together. Queens 1:1 and 3:3 share the falling diagonal (difference 0), 1:4 and 3:2
      // the rising one (sum 5).
      const bool column = variant.same_column && other.column == queen.column;
      const bool falling =
          variant.falling_diagonal && other.row - other.column == queen.row - queen.column;
      const bool rising =
          variant.rising_diagonal && other.row + other.column == queen.row + queen.column;
      // The rows differ by now, so two queens cannot share both a column and a diagonal, and the
      // message names the one that holds.
      if (column || falling || rising)
        return column ? i18n("ustawione królowe %1 i %2 atakują się w tej samej kolumnie",
                             square(other), square(queen))
                      : i18n("ustawione królowe %1 i %2 atakują się na tej samej przekątnej",
                             square(other), square(queen));
    }
  }
  return std::nullopt;
}

std::string variant_words(const SearchVariant& variant) {
  // Past this line at least one field differs from its default, and each field has words below, so
  // the result is not empty. A field added to SearchVariant needs its words here too.
  if (variant.standard()) return i18n("standardowe przeszukiwanie z powrotami");
  std::vector<std::string> parts;
  // The parts of the test are listed only when one is off; a full test goes unmentioned.
  if (!variant.full_test()) {
    std::string test;
    for (const auto& [on, name] : {std::pair{variant.same_column, I18N_NOOP("kolumna")},
                                   std::pair{variant.falling_diagonal, I18N_NOOP("przekątna")},
                                   std::pair{variant.rising_diagonal, I18N_NOOP("antyprzekątna")}})
      if (on) test = test.empty() ? translated(name) : i18n("%1, %2", test, translated(name));
    parts.push_back(test.empty() ? i18n("test: żadna część") : i18n("test: %1", test));
  }
  if (variant.forward_checking) parts.emplace_back(i18n("sprawdzanie w przód"));
  if (variant.fewest_free_first)
    parts.emplace_back(i18n("najpierw wiersz o najmniejszej liczbie wolnych pól"));
  if (variant.order == ColumnOrder::FromMiddle) parts.emplace_back(i18n("kolumny od środka"));
  if (variant.order == ColumnOrder::FromRight) parts.emplace_back(i18n("kolumny od prawej"));
  if (!variant.fixed.empty())
    parts.push_back(i18n("ustawione królowe %1", fixed_queens_text(variant.fixed)));
  std::string words;
  // Parts are joined through a translatable pattern: the column test alone with forward checking
  // gives "test: kolumna; sprawdzanie w przód".
  for (const std::string& part : parts) words = words.empty() ? part : i18n("%1; %2", words, part);
  return words;
}

std::string fixed_queens_text(const std::vector<FixedQueen>& queens) {
  std::string text;
  for (const FixedQueen& queen : queens)
    text +=
        (text.empty() ? "" : ", ") + std::to_string(queen.row) + ":" + std::to_string(queen.column);
  return text;
}

// Works on its own copy of the list, so the caller's stays as it was. It expects at most one queen
// in a row, as only the first one found there is changed.
std::vector<FixedQueen> toggled_queen(std::vector<FixedQueen> queens, FixedQueen queen) {
  const auto same_row = std::find_if(queens.begin(), queens.end(),
                                     [&](const FixedQueen& q) { return q.row == queen.row; });
  if (same_row == queens.end()) {
    queens.push_back(queen);
  } else if (same_row->column == queen.column) {
    // From 1:3, a click on 1:5 moves the queen to 1:5, and a second click on 1:5 takes it off.
    queens.erase(same_row);
  } else {
    same_row->column = queen.column;
  }
  std::sort(queens.begin(), queens.end(),
            [](const FixedQueen& a, const FixedQueen& b) { return a.row < b.row; });
  return queens;
}
