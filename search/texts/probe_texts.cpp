#include "probe_texts.h"

#include <cmath>
#include <cstdio>

#include "decimal_separator.h"

namespace {

std::string whole(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.0f", std::round(value));
  return text;
}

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
  return "sprawdzone " + whole(estimate.checked) + ", obiecujące " + whole(estimate.promising) +
         ", rozwiązania " + whole(estimate.solutions);
}

}  // namespace

std::string probe_status_text(const TreeProbe& probe) {
  const int d = probe.depth();
  const std::string place =
      d == 0 ? "korzeń"
             : "wiersz " + std::to_string(d) + ", kolumna " + std::to_string(probe.columns()[d]);
  return "Próba losowa: " + place + ", waga w = " + whole(probe.weight());
}

std::string probe_explanation_text(const TreeProbe& probe) {
  const int d = probe.depth(), n = probe.n();
  const std::string w = whole(probe.weight());
  if (!probe.looked()) {
    if (d == 0) return "Próba zaczyna się w korzeniu, z wagą w = 1.";
    return "Próba losowo wybiera kolumnę " + std::to_string(probe.columns()[d]) + " w wierszu " +
           std::to_string(d) + "; waga w mnoży się przez liczbę obiecujących pól i wynosi " + w +
           ".";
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
           " nie jest obiecujące, więc próba kończy się bez rozwiązania." + total;
  const std::string found =
      m == 1
          ? "W wierszu " + row + " obiecujące jest tylko pole w kolumnie " + columns_list(children)
          : "W wierszu " + row + " obiecujące są pola w kolumnach " + columns_list(children);
  return found + " (m = " + std::to_string(m) + "). Do oszacowania dochodzi w · n = " + w + " · " +
         std::to_string(n) + " sprawdzonych i w · m = " + w + " · " + std::to_string(m) +
         " obiecujących węzłów; próba " +
         (m == 1 ? "przejdzie do tego pola."
                 : "przejdzie do jednego z tych pól, wybranego losowo.");
}

std::string error_text(double error, uint64_t probes) {
  if (probes < 2) return "";
  if (error >= 10) {
    // Two significant digits of a whole number: 76, 240, 1200.
    const double unit = std::pow(10.0, std::floor(std::log10(error)) - 1);
    return " ± " + whole(std::round(error / unit) * unit);
  }
  char text[40];
  const int decimals = error >= 1 ? 1 : error > 0 ? 1 - int(std::floor(std::log10(error))) : 0;
  std::snprintf(text, sizeof text, "%.*f", decimals, error);
  for (char* c = text; *c; ++c)
    if (*c == '.') *c = decimal_separator();
  return std::string(" ± ") + text;
}

std::string estimate_text(const TreeEstimate& estimate, uint64_t probes, uint64_t seed) {
  const auto line = [](const char* what, const RunningMean& mean) {
    return std::string(what) + ": " + whole(mean.mean()) +
           error_text(mean.standard_error(), mean.count()) + "\n";
  };
  return "Próby: " + std::to_string(probes) + ", ziarno: " + std::to_string(seed) + "\n" +
         line("Sprawdzone", estimate.checked) + line("Obiecujące", estimate.promising) +
         line("Rozwiązania", estimate.solutions);
}
