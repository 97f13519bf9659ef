#include "probe_texts.h"

#include <cmath>
#include <cstdio>

#include "decimal_separator.h"
#include "number_texts.h"

namespace {

// "2", "2 i 5", "2, 5 i 7"
std::string columns_list(uint32_t columns) {
  std::string text;
  for (int c = 1; columns; ++c, columns >>= 1) {
    if (!(columns & 1)) continue;
    if (!text.empty()) text += columns > 1 ? ", " : " i ";
    text += std::to_string(c);
  }
  return text;
}

std::string figures(const ProbeEstimate& estimate) {
  return "sprawdzone " + grouped(estimate.checked) + ", obiecujące " + grouped(estimate.promising) +
         ", rozwiązania " + grouped(estimate.solutions);
}

// The two terms that looking at the children adds, each with its running sum:
// "do sprawdzonych dochodzi w · n = 8 · 4 = 32 (razem 53), do obiecujących w · m = 8 · 0 = 0
// (razem 13)".
std::string terms(const TreeProbe& probe, int m, const char* opening) {
  const double w = probe.weight();
  const auto term = [&](const std::string& what, const char* factor, int by, double sum) {
    return std::string(what) + " w · " + factor + " = " + grouped(w) + " · " + std::to_string(by) +
           " = " + grouped(w * by) + " (razem " + grouped(sum) + ")";
  };
  return term(opening, "n", probe.n(), probe.estimate().checked) + ", " +
         term("do obiecujących", "m", m, probe.estimate().promising);
}

}  // namespace

std::string probe_status_text(const TreeProbe& probe) {
  const int d = probe.depth();
  const std::string place =
      d == 0 ? "korzeń"
             : "wiersz " + std::to_string(d) + ", kolumna " + std::to_string(probe.columns()[d]);
  return std::string(probe.by_hand() ? "Próba ręczna: " : "Próba losowa: ") + place +
         ", waga w = " + grouped(probe.weight());
}

std::string probe_explanation_text(const TreeProbe& probe) {
  const int d = probe.depth(), n = probe.n();
  const std::string w = grouped(probe.weight());
  if (!probe.looked()) {
    if (d == 0) return "Próba zaczyna się w korzeniu, z wagą w = 1.";
    // The children looked at last are those of the parent, among which this one was chosen.
    const int m = __builtin_popcount(probe.promising_children());
    const std::string square =
        "kolumnę " + std::to_string(probe.columns()[d]) + " w wierszu " + std::to_string(d);
    if (m == 1)
      return "Próba przechodzi do jedynego obiecującego pola: wybiera " + square +
             " bez losowania. Przy m = 1 waga w się nie zmienia i wynosi " + w + ".";
    return std::string(probe.by_hand() ? "Wybrano " : "Próba losowo wybiera ") + square +
           "; w mnoży się przez m = " + std::to_string(m) + " i wynosi " + w + ".";
  }
  const std::string total = " Oszacowanie z tej próby: " + figures(probe.estimate()) + ".";
  if (d == n)
    return "Próba doszła do rozwiązania z wagą w = " + w + ", więc szacuje liczbę rozwiązań na " +
           w + "." + total;
  const uint32_t children = probe.promising_children();
  const int m = __builtin_popcount(children);
  const std::string row = std::to_string(d + 1);
  if (m == 0)
    return "Żadne z " + std::to_string(n) + " pól wiersza " + row +
           " nie jest obiecujące (m = 0), ale wszystkie zostały sprawdzone: " +
           terms(probe, m, "do sprawdzonych dochodzi") + ". Próba kończy się bez rozwiązania." +
           total;
  const std::string found =
      m == 1
          ? "W wierszu " + row + " obiecujące jest tylko pole w kolumnie " + columns_list(children)
          : "W wierszu " + row + " obiecujące są pola w kolumnach " + columns_list(children);
  const std::string next =
      m == 1            ? "Próba przejdzie do tego pola bez losowania, a w się nie zmieni."
      : probe.by_hand() ? "Wybierz jedno z tych pól: kliknij je na szachownicy albo wpisz jego "
                          "numer od lewej, od 1 do " +
                              std::to_string(m) + "."
                        : "Próba przejdzie do jednego z tych pól, wybranego losowo.";
  return found + " (m = " + std::to_string(m) + "). " +
         terms(probe, m, "Do sprawdzonych dochodzi") + ". " + next;
}

std::string probe_path_text(const std::vector<ProbeStep>& path) {
  std::string text;
  for (size_t row = 0; row < path.size(); ++row)
    text += (row ? " · " : "") + std::to_string(row + 1) + ": " +
            (path[row].column
                 ? std::to_string(path[row].column) + " z " + std::to_string(path[row].promising)
                 : std::string("brak (m = 0)"));
  return text;
}

std::string probe_path_words(const std::vector<ProbeStep>& path) {
  std::string text;
  double w = 1;
  for (size_t row = 0; row < path.size(); ++row) {
    text += (row ? "; " : "") + std::string("wiersz ") + std::to_string(row + 1) + ": ";
    if (!path[row].column) {
      text += "żadnego obiecującego pola, m = 0: próba się kończy";
      continue;
    }
    w *= path[row].promising;
    text += "kolumna " + std::to_string(path[row].column) + " z " +
            std::to_string(path[row].promising) + " obiecujących, w = " + grouped(w);
  }
  return text.empty() ? "korzeń" : text;
}

std::string error_text(double error, uint64_t probes, Digits digits) {
  if (probes < 2) return "";
  if (error >= 10) {
    // Two significant digits of a whole number: 76, 240, 1200.
    const double unit = std::pow(10.0, std::floor(std::log10(error)) - 1);
    return " ± " + whole_text(std::round(error / unit) * unit, digits);
  }
  char text[40];
  const int decimals = error >= 1 ? 1 : error > 0 ? 1 - int(std::floor(std::log10(error))) : 0;
  std::snprintf(text, sizeof text, "%.*f", decimals, error);
  // The window writes the decimal comma whatever the locale; the command line the locale's.
  const char separator = digits == Digits::Grouped ? ',' : decimal_separator();
  for (char* c = text; *c; ++c)
    if (*c == '.') *c = separator;
  return std::string(" ± ") + text;
}

std::string estimate_text(const TreeEstimate& estimate, uint64_t probes, uint64_t seed,
                          Digits digits) {
  const auto line = [digits](const char* what, const RunningMean& mean) {
    return std::string(what) + ": " + whole_text(mean.mean(), digits) +
           error_text(mean.standard_error(), mean.count(), digits) + "\n";
  };
  return "Próby: " + whole_text(probes, digits) + ", ziarno: " + std::to_string(seed) + "\n" +
         line("Sprawdzone", estimate.checked) + line("Obiecujące", estimate.promising) +
         line("Rozwiązania", estimate.solutions);
}

ProbeChoice probe_number_choice(const TreeProbe& probe, uint64_t k) {
  const int m = __builtin_popcount(probe.promising_children());
  if (k < 1 || k > uint64_t(m))
    return {std::nullopt,
            "Wpisz numer obiecującego pola od 1 do " + std::to_string(m) + ", licząc od lewej."};
  return {uint32_t(k - 1), ""};
}

ProbeChoice probe_square_choice(const TreeProbe& probe, int32_t row, int32_t column) {
  const uint32_t promising = probe.promising_children();
  const int next_row = probe.depth() + 1;
  if (row != next_row || column < 1 || column > probe.n() || !(promising >> (column - 1) & 1))
    return {std::nullopt, "Kliknij jedno z obiecujących pól wiersza " + std::to_string(next_row) +
                              " (z kółkiem)."};
  return {uint32_t(__builtin_popcount(promising & ((1u << (column - 1)) - 1))), ""};
}
