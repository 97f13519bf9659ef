#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exhaustive_walk.h"
#include "method_figures.h"
#include "number_texts.h"

// The methods without backtracking in words, as the command line prints a check and the step
// window shows it, and the table that compares all three.

// "z powrotami", "bez powrotów (całe drzewo)", "permutacje (n! ustawień)".
std::string method_name(SearchMethod method);
// What the command line says of another name: "nieznana metoda „wszerz”: podaj …".
std::string unknown_method_text(std::string_view name);

// "Węzeł 155 z 341: wiersz 4, kolumna 3, rozwiązanie nr 1" for the tree ("korzeń", "bez
// sprawdzania" above the leaves, "nie jest rozwiązaniem"); "Ustawienie 11 z 24: rozwiązanie nr 1"
// for the arrangements. "nr …" while the solutions so far are unknown.
std::string check_text(const ExhaustiveWalk& walk, Digits digits = Digits::Plain);
// "Królowe: 2 4 1 3", "Królowe: brak" at the root.
std::string check_queens_text(const ExhaustiveWalk& walk);
// "Sprawdzone węzły: 155, rozwiązania: 1", "Sprawdzone ustawienia: 11, rozwiązania: 1".
std::string check_counters_text(const ExhaustiveWalk& walk, Digits digits = Digits::Plain);
// What the check does and why, for a student.
std::string check_explanation_text(const ExhaustiveWalk& walk);

// The command line's lines of the table, in its order:
//   "Bez powrotów: sprawdzone 341, do pierwszego rozwiązania 155"
//   "Permutacje: sprawdzone 24, do pierwszego rozwiązania 11"
//   "Z powrotami: sprawdzone 61, obiecujące 17, do pierwszego rozwiązania 27"
std::vector<std::string> comparison_lines(const std::vector<MethodFigures>& rows);
// One row of the step window's table, each count exact below a million and from there in its
// readable form: "1,92 · 10⁷".
struct ComparisonRow {
  std::string method, checks, to_first, promising, time;
};
// `rate`: the checks a second the times are reckoned at.
std::vector<ComparisonRow> comparison_rows(const std::vector<MethodFigures>& rows, double rate);
// The rate in words: "około 120 mln sprawdzeń na sekundę".
std::string rate_text(double rate);

// How long `checks` take at `rate` checks a second, said plainly: "poniżej 1 ms", "12,3 s",
// "25 min", "3 godz.", "12 dni", "420 lat", "3,4 mln lat".
std::string time_of_checks(BigCount checks, double rate);
