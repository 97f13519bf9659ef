/*
 * Builds the notes and the table that set a variant's figures beside the standard search's, and
 * words long durations roughly. variant_view settles the note on the walk first, then leaves early
 * with a refusal or with a hint about counting, so the table gets rows just where the variant is
 * accepted and both sets of figures are present.
 */
#include "variant_comparison.h"

#include <cmath>

#include "number_texts.h"
#include "translation.h"

namespace {

std::string sentence(std::string text) {
  // The cast matters: toupper is undefined for a negative char, which a byte of a Polish letter
  // may be.
  if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

}  // namespace

VariantView variant_view(int32_t n, const SearchVariant& variant,
                         const std::optional<VariantFigures>& standard,
                         const std::optional<VariantFigures>& counted, bool stopped,
                         bool backtracking) {
  VariantView view;
  view.n = n;
  view.variant = variant;
  view.walk_note =
      !backtracking ? i18n(
                          "Zmiany dotyczą metody z powrotami: wybierz ją, a okno przejdzie "
                          "zmieniony algorytm krok po kroku.")
      : variant.standard() ? i18n(
                                 "Okno przechodzi standardowy algorytm. Każda zmiana poniżej od "
                                 "razu zmienia przejście: planszę, drzewo, liczniki i pseudokod.")
                           : i18n(
                                 "Okno przechodzi teraz zmieniony algorytm: plansza, drzewo, "
                                 "liczniki i pseudokod pokazują wariant.");
  // Asked before the figures are looked at, so a refused variant shows no table even where figures
  // are passed in.
  if (const std::optional<std::string> refusal = variant_refusal(n, variant)) {
    // Its first word may be a Polish letter's, which toupper leaves: none of them begins so.
    view.refusal = sentence(*refusal);
    view.note = i18n("Popraw wariant, aby go policzyć.");
    if (backtracking)
      view.walk_note = i18n("Dopóki wariant jest błędny, okno przechodzi standardowy algorytm.");
    return view;
  }
  if (!standard || !counted) {
    view.note = stopped ? i18n("Liczenie przerwane: „Policz” zaczyna je od nowa.")
                        : i18n(
                              "„Policz” przeszukuje całe drzewo wariantu i standardowego "
                              "przeszukiwania, by porównać ich liczby.");
    return view;
  }
  // The pointer to member reads the same field from both sets of figures, so a row cannot compare
  // two different ones.
  const auto row = [&](const char* figure, uint64_t VariantFigures::*field) {
    view.rows.push_back(
        {translated(figure), grouped((*standard).*field), grouped((*counted).*field)});
  };
  row(I18N_NOOP("Sprawdzone węzły"), &VariantFigures::checked);
  row(I18N_NOOP("Węzły obiecujące"), &VariantFigures::promising);
  row(I18N_NOOP("Rozwiązania"), &VariantFigures::solutions);
  // With the full test both counts of solutions agree, and this row would repeat the one above.
  if (!variant.full_test()) row(I18N_NOOP("w tym prawdziwe"), &VariantFigures::true_solutions);
  row(I18N_NOOP("Sprawdzone do pierwszego rozwiązania"),
      &VariantFigures::checked_to_first_solution);
  view.note = i18n("Wariant: %1.", variant_words(variant));
  return view;
}

std::string rough_duration(double seconds) {
  const auto rounded = [](double value) { return std::to_string(uint64_t(std::llround(value))); };
  // The unit is chosen before rounding: 3599 s gives 60 min, 3600 s gives 1 h, and 172800 s, the
  // bound of 48 hours, gives 2 dni.
  if (seconds < 3600) return i18n("około %1 min", rounded(seconds / 60));
  if (seconds < 48 * 3600) return i18n("około %1 h", rounded(seconds / 3600));
  return i18n("około %1 dni", rounded(seconds / 86400));
}
