/*
 * Puts a probe of the tree into Polish sentences: where it stands, what its last step did, the way
 * it came, and the estimate with its error. The texts follow the probe's two alternating steps,
 * arriving at a node and looking at its children, which looked() tells apart. Promising squares
 * come as a bit mask with column 1 in the lowest bit, and a choice by hand, typed or clicked, is
 * turned into an index among the set bits.
 */
#include "probe_texts.h"

#include <cmath>
#include <cstdio>

#include "decimal_separator.h"
#include "number_texts.h"
#include "translation.h"

namespace {

// "2", "2 i 5", "2, 5 i 7"
std::string columns_list(uint32_t columns) {
  std::vector<std::string> listed;
  // Bit 0 stands for column 1, so the mask 1010010 in binary lists 2, 5 and 7. The loop ends once
  // no set bit is left.
  for (int c = 1; columns; ++c, columns >>= 1)
    if (columns & 1) listed.push_back(std::to_string(c));
  // Needs at least one column in the mask; probe_explanation_text() deals with m = 0 before it
  // calls this.
  std::string text = listed.front();
  for (size_t k = 1; k + 1 < listed.size(); ++k) text = i18n("%1, %2", text, listed[k]);
  if (listed.size() > 1) text = i18n("%1 i %2", text, listed.back());
  return text;
}

std::string figures(const ProbeEstimate& estimate) {
  return i18n("sprawdzone %1, obiecujące %2, rozwiązania %3", grouped(estimate.checked),
              grouped(estimate.promising), grouped(estimate.solutions));
}

// The two terms that looking at the children adds, each with its running sum, as the middle of
// a sentence: "do sprawdzonych dochodzi w · n = 8 · 4 = 32 (razem 53), do obiecujących
// w · m = 8 · 0 = 0 (razem 13)", or as its start.
std::string terms(const TreeProbe& probe, int m, bool opening) {
  const double w = probe.weight();
  const int n = probe.n();
  // The order here is the numbering of the placeholders in both sentences, so values cannot be
  // moved without changing the texts. The weight fills %1 in both products.
  const std::string values[] = {grouped(w),
                                std::to_string(n),
                                grouped(w * n),
                                grouped(probe.estimate().checked),
                                std::to_string(m),
                                grouped(w * m),
                                grouped(probe.estimate().promising)};
  return filled(opening ? translated("Do sprawdzonych dochodzi w · n = %1 · %2 = %3 (razem %4), do "
                                     "obiecujących w · m = %1 · %5 = %6 (razem %7)")
                        : translated("do sprawdzonych dochodzi w · n = %1 · %2 = %3 (razem %4), do "
                                     "obiecujących w · m = %1 · %5 = %6 (razem %7)"),
                values);
}

}  // namespace

std::string probe_status_text(const TreeProbe& probe) {
  const int d = probe.depth();
  const std::string w = grouped(probe.weight());
  // The root is in no row and has no chosen column, so it gets a text of its own before columns()
  // is read at d.
  if (d == 0)
    return probe.by_hand() ? i18n("Próba ręczna: korzeń, waga w = %1", w)
                           : i18n("Próba losowa: korzeń, waga w = %1", w);
  return probe.by_hand()
             ? i18n("Próba ręczna: wiersz %1, kolumna %2, waga w = %3", d, probe.columns()[d], w)
             : i18n("Próba losowa: wiersz %1, kolumna %2, waga w = %3", d, probe.columns()[d], w);
}

std::string probe_explanation_text(const TreeProbe& probe) {
  const int d = probe.depth(), n = probe.n();
  const std::string w = grouped(probe.weight());
  // Arriving at a node: the text tells of the choice just made and the new weight, and no terms
  // are added to the sums yet.
  if (!probe.looked()) {
    if (d == 0) return i18n("Próba zaczyna się w korzeniu, z wagą w = 1.");
    // The children looked at last are those of the parent, among which this one was chosen.
    const int m = __builtin_popcount(probe.promising_children());
    const int column = probe.columns()[d];
    // With one promising square there is nothing to draw or choose, so this comes before the split
    // between probes by hand and random ones; multiplying by 1 leaves w as it was.
    if (m == 1)
      return i18n(
          "Próba przechodzi do jedynego obiecującego pola: wybiera kolumnę %1 w wierszu %2 bez "
          "losowania. Przy m = 1 waga w się nie zmienia i wynosi %3.",
          column, d, w);
    return probe.by_hand()
               ? i18n("Wybrano kolumnę %1 w wierszu %2; w mnoży się przez m = %3 i wynosi %4.",
                      column, d, m, w)
               : i18n(
                     "Próba losowo wybiera kolumnę %1 w wierszu %2; w mnoży się przez m = %3 i "
                     "wynosi %4.",
                     column, d, m, w);
  }
  const std::string total = i18n("Oszacowanie z tej próby: %1.", figures(probe.estimate()));
  // At depth n each row has its queen, so there are no children to describe, and the weight itself
  // is the estimate of the number of solutions.
  if (d == n)
    return i18n(
        "Próba doszła do rozwiązania z wagą w = %1, więc szacuje liczbę rozwiązań na %1. %2", w,
        total);
  const uint32_t children = probe.promising_children();
  const int m = __builtin_popcount(children);
  const int row = d + 1;
  // A dead end still adds w · n checks, since each of the n squares had to be tested to find that
  // none is promising; w · m adds nothing.
  if (m == 0)
    return i18n(
        "Żadne z %1 pól wiersza %2 nie jest obiecujące (m = 0), ale wszystkie zostały sprawdzone: "
        "%3. Próba kończy się bez rozwiązania. %4",
        n, row, terms(probe, m, false), total);
  const std::string found =
      m == 1 ? i18n("W wierszu %1 obiecujące jest tylko pole w kolumnie %2 (m = %3).", row,
                    columns_list(children), m)
             : i18n("W wierszu %1 obiecujące są pola w kolumnach %2 (m = %3).", row,
                    columns_list(children), m);
  // The case m = 1 comes first, so a probe by hand is not asked to choose where there is a single
  // square.
  const std::string next =
      m == 1            ? i18n("Próba przejdzie do tego pola bez losowania, a w się nie zmieni.")
      : probe.by_hand() ? i18n(
                              "Wybierz jedno z tych pól: kliknij je na szachownicy albo wpisz jego "
                              "numer od lewej, od 1 do %1.",
                              m)
                        : i18n("Próba przejdzie do jednego z tych pól, wybranego losowo.");
  return i18n("%1 %2. %3", found, terms(probe, m, true), next);
}

std::string probe_path_text(const std::vector<ProbeStep>& path) {
  std::string text;
  for (size_t row = 0; row < path.size(); ++row) {
    // A column of 0 marks a row with no promising square, where the probe ended.
    const std::string step =
        path[row].column ? i18n("%1: %2 z %3", row + 1, path[row].column, path[row].promising)
                         : i18n("%1: brak (m = 0)", row + 1);
    text = row ? i18n("%1 · %2", text, step) : step;
  }
  return text;
}

std::string probe_path_words(const std::vector<ProbeStep>& path) {
  std::string text;
  // The weight is rebuilt from the path as the running product of m: rows with 4, 1 and 2
  // promising squares give w = 4, 4 and 8.
  double w = 1;
  for (size_t row = 0; row < path.size(); ++row) {
    std::string step;
    if (!path[row].column) {
      step = i18n("wiersz %1: żadnego obiecującego pola, m = 0: próba się kończy", row + 1);
    } else {
      w *= path[row].promising;
      step = i18n("wiersz %1: kolumna %2 z %3 obiecujących, w = %4", row + 1, path[row].column,
                  path[row].promising, grouped(w));
    }
    text = row ? i18n("%1; %2", text, step) : step;
  }
  return text.empty() ? i18n("korzeń") : text;
}

std::string error_text(double error, uint64_t probes, Digits digits) {
  if (probes < 2) return "";
  if (error >= 10) {
    // Two significant digits of a whole number: 76, 240, 1200.
    const double unit = std::pow(10.0, std::floor(std::log10(error)) - 1);
    // For an error of 237 the unit is 10, so 23,7 rounds to 24 and the text gives 240.
    return " ± " + whole_text(std::round(error / unit) * unit, digits);
  }
  char text[40];
  // Below 1 the decimals grow with the leading zeros: 0,034 has a logarithm between -2 and -1, so
  // it gets 3 decimals and keeps both significant digits. Zero is set apart because it has no
  // logarithm.
  const int decimals = error >= 1 ? 1 : error > 0 ? 1 - int(std::floor(std::log10(error))) : 0;
  std::snprintf(text, sizeof text, "%.*f", decimals, error);
  // The window writes its language's decimal point whatever the locale; the command line the
  // locale's.
  const char separator = digits == Digits::Grouped ? language_decimal_point() : decimal_separator();
  for (char* c = text; *c; ++c)
    if (*c == '.') *c = separator;
  return std::string(" ± ") + text;
}

std::string estimate_text(const TreeEstimate& estimate, uint64_t probes, uint64_t seed,
                          Digits digits) {
  // The labels below are marked with I18N_NOOP and translated here, where the mean and its error
  // are filled in as one value.
  const auto line = [digits](const char* what, const RunningMean& mean) {
    return i18n(what, whole_text(mean.mean(), digits) +
                          error_text(mean.standard_error(), mean.count(), digits));
  };
  return i18n("Próby: %1, ziarno: %2\n", whole_text(probes, digits), seed) +
         line(I18N_NOOP("Sprawdzone: %1\n"), estimate.checked) +
         line(I18N_NOOP("Obiecujące: %1\n"), estimate.promising) +
         line(I18N_NOOP("Rozwiązania: %1\n"), estimate.solutions);
}

// Both choices expect a probe that has looked at its node's children; before that the mask still
// holds the squares of the parent's row.
ProbeChoice probe_number_choice(const TreeProbe& probe, uint64_t k) {
  const int m = __builtin_popcount(probe.promising_children());
  if (k < 1 || k > uint64_t(m))
    return {std::nullopt, i18n("Wpisz numer obiecującego pola od 1 do %1, licząc od lewej.", m)};
  return {uint32_t(k - 1), ""};
}

ProbeChoice probe_square_choice(const TreeProbe& probe, int32_t row, int32_t column) {
  const uint32_t promising = probe.promising_children();
  const int next_row = probe.depth() + 1;
  // The column's range is tested before the shift, which would be undefined for a negative count.
  if (row != next_row || column < 1 || column > probe.n() || !(promising >> (column - 1) & 1))
    return {std::nullopt,
            i18n("Kliknij jedno z obiecujących pól wiersza %1 (z kółkiem).", next_row)};
  // Counts the promising squares left of the clicked one. With columns 2, 5 and 7 promising, a
  // click on 5 keeps one bit below it and gives index 1, the same as typing 2.
  return {uint32_t(__builtin_popcount(promising & ((1u << (column - 1)) - 1))), ""};
}
