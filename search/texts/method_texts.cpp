#include "method_texts.h"

#include <cmath>
#include <cstdio>

#include "polish_plural.h"
#include "step_texts.h"
#include "tree_texts.h"

namespace {

std::string solution_words(const ExhaustiveWalk& walk, Digits digits) {
  return "rozwiązanie nr " + (walk.solutions() ? whole_text(*walk.solutions(), digits) : "…");
}

// "leży w tej samej kolumnie co królowa z wiersza 1" or the same of a diagonal.
std::string attack_words(const ExhaustiveWalk& walk, std::pair<int32_t, int32_t> rows) {
  const bool column = walk.columns()[rows.first] == walk.columns()[rows.second];
  return std::string(column ? "w tej samej kolumnie" : "na tej samej przekątnej") +
         " co królowa z wiersza " + std::to_string(rows.first);
}

std::string with_comma(double value, const char* format) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  for (char* c = text; *c; ++c)
    if (*c == '.') *c = ',';
  return text;
}

}  // namespace

std::string method_name(SearchMethod method) {
  return walk_kind(method).name;
}

std::string unknown_method_text(std::string_view name) {
  std::string names;
  const std::vector<WalkKind>& kinds = walk_kinds();
  for (size_t k = 0; k < kinds.size(); ++k)
    names += (k == 0 ? "" : k + 1 == kinds.size() ? " lub " : ", ") + std::string(kinds[k].option);
  return "nieznana metoda „" + std::string(name) + "”: podaj " + names;
}

std::string check_text(const ExhaustiveWalk& walk, Digits digits) {
  const bool arrangements = walk.arrangements();
  std::string text = std::string(arrangements ? "Ustawienie " : "Węzeł ") +
                     big_text(walk.check(), digits) + " z " + big_text(walk.total(), digits) + ": ";
  if (walk.depth() == 0) return text + "korzeń";
  if (!arrangements)
    text += "wiersz " + std::to_string(walk.depth()) + ", kolumna " +
            std::to_string(walk.columns()[walk.depth()]) + ", ";
  if (!walk.tested()) return text + "bez testu (węzeł wewnętrzny)";
  return text + (walk.solution() ? solution_words(walk, digits) : "nie jest rozwiązaniem");
}

std::string check_queens_text(const ExhaustiveWalk& walk) {
  return queens_text(walk.columns(), walk.depth());
}

std::string check_counters_text(const ExhaustiveWalk& walk, Digits digits) {
  const bool arrangements = walk.arrangements();
  return std::string(arrangements ? "Sprawdzone ustawienia: " : "Sprawdzone węzły: ") +
         big_text(walk.check(), digits) + ", rozwiązania: " +
         (walk.solutions() ? whole_text(*walk.solutions(), digits)
                           : std::string("będą znane po policzeniu drzewa"));
}

std::string check_explanation_text(const ExhaustiveWalk& walk) {
  const std::string all = std::to_string(walk.n());
  const std::optional<std::pair<int32_t, int32_t>> attack = walk.attack();
  std::string text;
  if (walk.arrangements()) {
    text =
        "W każdym wierszu i w każdej kolumnie stoi jedna królowa, więc sprawdzamy tylko "
        "przekątne. ";
    text += attack ? "Królowa z wiersza " + std::to_string(attack->second) + " stoi " +
                         attack_words(walk, *attack) + ": to ustawienie nie jest rozwiązaniem."
                   : "Żadne dwie królowe nie stoją na jednej przekątnej: to " +
                         solution_words(walk, Digits::Grouped) + ".";
    if (walk.check() == walk.total()) text += " To było ostatnie ustawienie.";
    return text;
  }
  const int32_t row = walk.depth();
  if (row == 0)
    return "Korzeń drzewa: szachownica jest pusta. Bez powrotów odwiedzamy każdy węzeł drzewa i "
           "każdy liczymy jako sprawdzony, ale test ataku wykonujemy dopiero dla pełnych "
           "ustawień wszystkich " +
           all + " królowych.";
  const std::string square =
      "w wierszu " + std::to_string(row) + ", kolumnie " + std::to_string(walk.columns()[row]);
  if (!walk.tested()) {
    if (attack) {
      const bool column = walk.columns()[attack->first] == walk.columns()[attack->second];
      const std::string line = column ? "ta sama kolumna" : "ta sama przekątna";
      // The queen just put, or a pair above it that already attack each other.
      const std::string attacked =
          attack->second == row
              ? "choć atakuje ją królowa z wiersza " + std::to_string(attack->first) + " (" + line
              : "choć królowe z wierszy " + std::to_string(attack->first) + " i " +
                    std::to_string(attack->second) + " już się atakują (" + line;
      return "Stawiamy królową " + square + ", " + attacked +
             "): bez powrotów nie porzucamy tego poddrzewa, lecz odwiedzamy je całe.";
    }
    return "Stawiamy królową " + square +
           " i nie sprawdzamy, czy jest atakowana: sprawdzimy dopiero ustawienie wszystkich " +
           all + " królowych.";
  }
  text = "Stawiamy ostatnią królową " + square + ". ";
  text += attack ? "Królowa z wiersza " + std::to_string(attack->second) + " stoi " +
                       attack_words(walk, *attack) + ": to ustawienie nie jest rozwiązaniem."
                 : "Żadne dwie królowe się nie atakują: to " +
                       solution_words(walk, Digits::Grouped) + ".";
  if (walk.check() == walk.total()) text += " To był ostatni węzeł drzewa.";
  return text;
}

std::vector<std::string> comparison_lines(const std::vector<MethodFigures>& rows) {
  std::vector<std::string> lines;
  for (const MethodFigures& row : rows) {
    const WalkKind& kind = walk_kind(row.method);
    const std::string checks = row.checks ? decimal_text(*row.checks) : "…";
    std::string line = std::string(kind.short_name) + ": sprawdzone " + checks;
    if (row.has_promising)
      line += ", obiecujące " + (row.promising ? std::to_string(*row.promising) : "…");
    lines.push_back(line + ", do pierwszego rozwiązania " + decimal_text(row.checks_to_first));
  }
  return lines;
}

namespace {

const char* const kAfterCount = "znane po policzeniu drzewa";

}  // namespace

std::vector<ComparisonRow> comparison_rows(const std::vector<MethodFigures>& rows, double rate) {
  std::vector<ComparisonRow> texts;
  texts.reserve(rows.size());
  for (const MethodFigures& row : rows) {
    texts.push_back({walk_kind(row.method).short_name,
                     row.checks ? readable_count(*row.checks) : kAfterCount,
                     readable_count(row.checks_to_first),
                     !row.has_promising ? "—"
                     : row.promising    ? readable_count(*row.promising)
                                        : kAfterCount,
                     row.checks ? time_of_checks(*row.checks, rate) : kAfterCount});
  }
  return texts;
}

std::string rate_text(double rate) {
  return "około " + short_count(BigCount(rate)) + " sprawdzeń na sekundę";
}

std::string time_of_checks(BigCount checks, double rate) {
  const double seconds = double(checks) / rate;
  if (seconds < 0.001) return "poniżej 1 ms";
  if (seconds < 1) return std::to_string(int(std::lround(seconds * 1000))) + " ms";
  if (seconds < 60) return with_comma(seconds, "%.1f") + " s";
  if (seconds < 3600) return std::to_string(std::lround(seconds / 60)) + " min";
  if (seconds < 2 * 86400.0) return std::to_string(std::lround(seconds / 3600)) + " godz.";
  const double days = seconds / 86400;
  if (days < 2 * 365.25) return counted_noun(uint64_t(std::lround(days)), "dzień", "dni", "dni");
  const double years = days / 365.25;
  if (years < 10'000) return counted_noun(uint64_t(std::lround(years)), "rok", "lata", "lat");
  if (years < 1e15) return short_count(uint64_t(years)) + " lat";
  return readable_count(BigCount(years)) + " lat";
}
