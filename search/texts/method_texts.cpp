/*
 * Puts the methods without backtracking and the comparison of methods into words. The check_*
 * functions read the current state of an ExhaustiveWalk and change nothing: they give a one-line
 * status, the queens, the counters and a full explanation. The comparison functions take figures
 * already gathered, and turn a number of checks into a time at a given rate. Sentences go through
 * i18n with numbered placeholders, and figures that are not yet known get a placeholder text
 * instead of a number.
 */
#include "method_texts.h"

#include <cmath>
#include <cstdio>

#include "step_texts.h"
#include "translation.h"
#include "tree_texts.h"

namespace {

// The number of a solution is the count of solutions so far, the current one included. Where the
// walk has no count, an ellipsis stands in its place, so callers can use the result without
// asking.
std::string solution_number(const ExhaustiveWalk& walk, Digits digits) {
  return walk.solutions() ? whole_text(*walk.solutions(), digits) : "…";
}

// Whether the pair attack along their column (else along a diagonal).
bool same_column(const ExhaustiveWalk& walk, std::pair<int32_t, int32_t> rows) {
  // Rows count from 1 and index columns() directly. Two queens of an attacking pair stand in
  // different rows, so if their columns differ the attack must be along a diagonal.
  return walk.columns()[rows.first] == walk.columns()[rows.second];
}

// "Królowa z wiersza 3 stoi w tej samej kolumnie co królowa z wiersza 1: …".
std::string attack_sentence(const ExhaustiveWalk& walk, std::pair<int32_t, int32_t> rows) {
  // The later row is named first, as the queen that meets an earlier one: the pair (1, 3) reads as
  // row 3 against row 1.
  return same_column(walk, rows)
             ? i18n(
                   "Królowa z wiersza %1 stoi w tej samej kolumnie co królowa z wiersza %2: to "
                   "ustawienie nie jest rozwiązaniem.",
                   rows.second, rows.first)
             : i18n(
                   "Królowa z wiersza %1 stoi na tej samej przekątnej co królowa z wiersza %2: "
                   "to ustawienie nie jest rozwiązaniem.",
                   rows.second, rows.first);
}

// The format must take exactly one double, and its result must fit in 31 characters; the one
// caller passes seconds below 60 with one decimal.
std::string with_point(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  // The replacement is made in place, which works because the language's decimal point is a single
  // char: 2.5 becomes "2,5" where that is a comma.
  for (char* c = text; *c; ++c)
    if (*c == '.') *c = language_decimal_point();
  return text;
}

}  // namespace

std::string method_name(SearchMethod method) {
  return walk_kind(method).name;
}

// Lists the accepted option names after the rejected one. The list of kinds must not be empty, as
// its first entry is read unconditionally.
std::string unknown_method_text(std::string_view name) {
  const std::vector<WalkKind>& kinds = walk_kinds();
  std::string names = kinds.front().option;
  // The middle names are joined with commas and the last one with "lub", so options a, b and c
  // read "a, b lub c". The bound k + 1 keeps the last name out of this loop; a single kind skips
  // both joins.
  for (size_t k = 1; k + 1 < kinds.size(); ++k) names = i18n("%1, %2", names, kinds[k].option);
  if (kinds.size() > 1) names = i18n("%1 lub %2", names, kinds.back().option);
  return i18n("nieznana metoda „%1”: podaj %2", name, names);
}

std::string check_text(const ExhaustiveWalk& walk, Digits digits) {
  const std::string check = big_text(walk.check(), digits), total = big_text(walk.total(), digits);
  const std::string row = std::to_string(walk.depth());
  // The root has no queen, so there is no column to read at depth 0; the empty text is not used,
  // since the root's sentences return first.
  const std::string column = walk.depth() ? std::to_string(walk.columns()[walk.depth()]) : "";
  if (walk.arrangements()) {
    if (walk.depth() == 0) return i18n("Ustawienie %1 z %2: korzeń", check, total);
    if (!walk.tested())
      return i18n("Ustawienie %1 z %2: bez testu (węzeł wewnętrzny)", check, total);
    return walk.solution() ? i18n("Ustawienie %1 z %2: rozwiązanie nr %3", check, total,
                                  solution_number(walk, digits))
                           : i18n("Ustawienie %1 z %2: nie jest rozwiązaniem", check, total);
  }
  if (walk.depth() == 0) return i18n("Węzeł %1 z %2: korzeń", check, total);
  // An inner node gets no verdict, even if two of its queens already attack each other;
  // check_explanation_text is where that is told.
  if (!walk.tested())
    return i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, bez testu (węzeł wewnętrzny)", check, total,
                row, column);
  return walk.solution() ? i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, rozwiązanie nr %5", check,
                                total, row, column, solution_number(walk, digits))
                         : i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, nie jest rozwiązaniem",
                                check, total, row, column);
}

std::string check_queens_text(const ExhaustiveWalk& walk) {
  return queens_text(walk.columns(), walk.depth());
}

std::string check_counters_text(const ExhaustiveWalk& walk, Digits digits) {
  const std::string check = big_text(walk.check(), digits);
  // Without a count of solutions the sentence says when it will be known, rather than showing 0.
  if (walk.arrangements())
    return walk.solutions() ? i18n("Sprawdzone ustawienia: %1, rozwiązania: %2", check,
                                   whole_text(*walk.solutions(), digits))
                            : i18n(
                                  "Sprawdzone ustawienia: %1, rozwiązania: będą znane po "
                                  "policzeniu drzewa",
                                  check);
  return walk.solutions()
             ? i18n("Sprawdzone węzły: %1, rozwiązania: %2", check,
                    whole_text(*walk.solutions(), digits))
             : i18n("Sprawdzone węzły: %1, rozwiązania: będą znane po policzeniu drzewa", check);
}

// Explains the current check in one or two sentences. Arrangements are dealt with first; the whole
// tree then splits into the root, inner nodes, which are not tested, and full boards. The last
// check of a walk gets a closing sentence.
std::string check_explanation_text(const ExhaustiveWalk& walk) {
  const std::string all = std::to_string(walk.n());
  const std::optional<std::pair<int32_t, int32_t>> attack = walk.attack();
  const std::string solution = solution_number(walk, Digits::Grouped);
  std::string text;
  if (walk.arrangements()) {
    // A permutation already gives different rows and columns, so the explanation speaks of
    // diagonals alone. An empty `attack` here means a solution.
    text = attack ? i18n(
                        "W każdym wierszu i w każdej kolumnie stoi jedna królowa, więc sprawdzamy "
                        "tylko przekątne. %1",
                        attack_sentence(walk, *attack))
                  : i18n(
                        "W każdym wierszu i w każdej kolumnie stoi jedna królowa, więc sprawdzamy "
                        "tylko przekątne. Żadne dwie królowe nie stoją na jednej przekątnej: to "
                        "rozwiązanie nr %1.",
                        solution);
    // The finished text is passed as an argument to a second sentence pattern, so the closing
    // remark is added to either outcome.
    if (walk.check() == walk.total()) text = i18n("%1 To było ostatnie ustawienie.", text);
    return text;
  }
  const int32_t row = walk.depth();
  if (row == 0)
    return i18n(
        "Korzeń drzewa: szachownica jest pusta. Bez powrotów odwiedzamy każdy węzeł drzewa i "
        "każdy liczymy jako sprawdzony, ale test ataku wykonujemy dopiero dla pełnych ustawień "
        "wszystkich %1 królowych.",
        all);
  const std::string column = std::to_string(walk.columns()[row]);
  // On an inner node `attack` does not decide anything, as the subtree is visited either way; it
  // just selects which sentence explains the visit.
  if (!walk.tested()) {
    if (!attack)
      return i18n(
          "Stawiamy królową w wierszu %1, kolumnie %2 i nie sprawdzamy, czy jest atakowana: "
          "sprawdzimy dopiero ustawienie wszystkich %3 królowych.",
          row, column, all);
    // The wording depends on the kind of attack and on whether the new queen takes part. In row 4,
    // the pair (1, 4) says that row 1 attacks the queen just put, while (1, 2) says that two
    // earlier queens already attack each other.
    const bool by_column = same_column(walk, *attack);
    // The queen just put, or a pair above it that already attack each other.
    if (attack->second == row)
      return by_column ? i18n(
                             "Stawiamy królową w wierszu %1, kolumnie %2, choć atakuje ją "
                             "królowa z wiersza %3 (ta sama kolumna): bez powrotów nie "
                             "porzucamy tego poddrzewa, lecz odwiedzamy je całe.",
                             row, column, attack->first)
                       : i18n(
                             "Stawiamy królową w wierszu %1, kolumnie %2, choć atakuje ją "
                             "królowa z wiersza %3 (ta sama przekątna): bez powrotów nie "
                             "porzucamy tego poddrzewa, lecz odwiedzamy je całe.",
                             row, column, attack->first);
    return by_column ? i18n(
                           "Stawiamy królową w wierszu %1, kolumnie %2, choć królowe z wierszy "
                           "%3 i %4 już się atakują (ta sama kolumna): bez powrotów nie "
                           "porzucamy tego poddrzewa, lecz odwiedzamy je całe.",
                           row, column, attack->first, attack->second)
                     : i18n(
                           "Stawiamy królową w wierszu %1, kolumnie %2, choć królowe z wierszy "
                           "%3 i %4 już się atakują (ta sama przekątna): bez powrotów nie "
                           "porzucamy tego poddrzewa, lecz odwiedzamy je całe.",
                           row, column, attack->first, attack->second);
  }
  // Inner nodes have returned by now, so the board is full and a missing attack means a solution.
  text = attack ? i18n("Stawiamy ostatnią królową w wierszu %1, kolumnie %2. %3", row, column,
                       attack_sentence(walk, *attack))
                : i18n(
                      "Stawiamy ostatnią królową w wierszu %1, kolumnie %2. Żadne dwie królowe "
                      "się nie atakują: to rozwiązanie nr %3.",
                      row, column, solution);
  if (walk.check() == walk.total()) text = i18n("%1 To był ostatni węzeł drzewa.", text);
  return text;
}

std::vector<std::string> comparison_lines(const std::vector<MethodFigures>& rows) {
  std::vector<std::string> lines;
  for (const MethodFigures& row : rows) {
    const WalkKind& kind = walk_kind(row.method);
    const std::string checks = row.checks ? decimal_text(*row.checks) : "…";
    const std::string to_first = decimal_text(row.checks_to_first);
    const char* name = kind.short_name;
    // has_promising tells whether the method has such a figure at all, and an empty `promising`
    // that it is not counted yet. The first drops the phrase from the line, the second shows an
    // ellipsis.
    lines.push_back(
        row.has_promising
            ? i18n("%1: sprawdzone %2, obiecujące %3, do pierwszego rozwiązania %4", name, checks,
                   row.promising ? std::to_string(*row.promising) : "…", to_first)
            : i18n("%1: sprawdzone %2, do pierwszego rozwiązania %3", name, checks, to_first));
  }
  return lines;
}

std::vector<ComparisonRow> comparison_rows(const std::vector<MethodFigures>& rows, double rate) {
  const std::string after_count = i18n("znane po policzeniu drzewa");
  std::vector<ComparisonRow> texts;
  texts.reserve(rows.size());
  for (const MethodFigures& row : rows) {
    // The promising cell has three states: a dash where the method has no such figure, the count
    // once known, and otherwise the note that it comes after counting. The time needs the number
    // of checks, so it waits for the same count as the checks cell.
    texts.push_back({walk_kind(row.method).short_name,
                     row.checks ? readable_count(*row.checks) : after_count,
                     readable_count(row.checks_to_first),
                     !row.has_promising ? "—"
                     : row.promising    ? readable_count(*row.promising)
                                        : after_count,
                     row.checks ? time_of_checks(*row.checks, rate) : after_count});
  }
  return texts;
}

std::string rate_text(double rate) {
  return i18n("około %1 sprawdzeń na sekundę", short_count(BigCount(rate)));
}

// Picks the unit by size and rounds within it. The rate is the divisor and must be above zero. At
// 1,000,000 checks a second, 250,000 checks give 250 ms and 5,400,000,000 give 5400 s, shown as 2
// hours.
std::string time_of_checks(BigCount checks, double rate) {
  const double seconds = double(checks) / rate;
  if (seconds < 0.001) return i18n("poniżej 1 ms");
  if (seconds < 1) return i18n("%1 ms", int(std::lround(seconds * 1000)));
  if (seconds < 60) return i18n("%1 s", with_point(seconds, "%.1f"));
  if (seconds < 3600) return i18n("%1 min", std::lround(seconds / 60));
  // Hours run on to two days and days to two years, so a short span keeps its detail: 90,000 s is
  // 25 hours, not one day.
  if (seconds < 2 * 86400.0) return i18n("%1 godz.", std::lround(seconds / 3600));
  const double days = seconds / 86400;
  if (days < 2 * 365.25) return i18np("%1 dzień", "%1 dni", uint64_t(std::lround(days)));
  const double years = days / 365.25;
  if (years < 10'000) return i18np("%1 rok", "%1 lata", uint64_t(std::lround(years)));
  // Past ten thousand the number is a word of its own ("3,4 mln"), and the years' form that of
  // many.
  if (years < 1e15) return i18n("%1 lat", short_count(uint64_t(years)));
  // Beyond the limit above the years go straight to BigCount, so the cast to uint64_t is not given
  // a double too large for it.
  return i18n("%1 lat", readable_count(BigCount(years)));
}
