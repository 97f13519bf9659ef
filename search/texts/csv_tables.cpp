/*
 * Builds CSV text in memory from probes, depth figures and compared methods. Headers and data rows
 * alike go through csv_row, which quotes cells and ends the line, so the table functions just
 * choose cells and their order. A header and its rows are written separately and must be changed
 * together.
 */
#include "csv_tables.h"

#include <cstdio>

#include "big_count.h"
#include "walk_kinds.h"

namespace {

// A probe's figures are sums of whole products: written whole, with no separator or exponent.
std::string whole(double value) {
  // Room for 63 characters and the terminator; snprintf would cut a longer number rather than
  // overrun the buffer.
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", value);
  return text;
}

// The member pointer chooses which figure is listed. Steps with columns 2, 4, 0 and m 4, 1, 0 give
// "2 4" for the columns but "4 1 0" for m, so the second list may be one longer.
std::string joined(const std::vector<ProbeStep>& path, int ProbeStep::*field) {
  std::string text;
  // The row that ended a probe has m = 0 and no column.
  for (const ProbeStep& step : path)
    if (step.column || field == &ProbeStep::promising)
      text += (text.empty() ? "" : " ") + std::to_string(step.*field);
  return text;
}

}  // namespace

std::string csv_row(const std::vector<std::string>& cells, char separator) {
  std::string line;
  for (size_t k = 0; k < cells.size(); ++k) {
    const std::string& cell = cells[k];
    if (k) line += separator;
    // The separator in use is part of the set: with a tab, a cell holding a comma stays bare,
    // while one holding a tab is quoted.
    if (cell.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) {
      line += cell;
      continue;
    }
    line += '"';
    // A quote inside a quoted cell is doubled, so a"b is written as "a""b".
    for (char c : cell) line += c == '"' ? std::string("\"\"") : std::string(1, c);
    line += '"';
  }
  return line + "\n";
}

std::string probes_csv_header(char separator) {
  return csv_row({"próba", "głębokość", "kolumny", "m", "w", "sprawdzone", "obiecujące",
                  "rozwiązania", "ręcznie"},
                 separator);
}

std::string probe_csv_row(uint64_t number, const EstimateRun::Taken& probe, char separator) {
  return csv_row({std::to_string(number), std::to_string(probe.depth),
                  joined(probe.path, &ProbeStep::column), joined(probe.path, &ProbeStep::promising),
                  whole(probe.weight), whole(probe.figures.checked), whole(probe.figures.promising),
                  whole(probe.figures.solutions), probe.by_hand ? "tak" : "nie"},
                 separator);
}

std::string probes_csv(const std::vector<EstimateRun::Taken>& probes, char separator) {
  std::string text = probes_csv_header(separator);
  // Probes are numbered from 1 by their place in the vector.
  for (size_t k = 0; k < probes.size(); ++k) text += probe_csv_row(k + 1, probes[k], separator);
  return text;
}

std::string depths_csv(const std::vector<DepthFigures>& depths) {
  std::string text = csv_row({"głębokość", "sprawdzone", "obiecujące"});
  for (size_t d = 0; d < depths.size(); ++d)
    text += csv_row({std::to_string(d), std::to_string(depths[d].checked),
                     std::to_string(depths[d].promising)});
  return text;
}

std::string walk_depths_csv(const std::vector<DepthFigures>& walked,
                            const std::vector<DepthFigures>* whole, char separator) {
  std::string text = csv_row({"głębokość", "sprawdzone dotąd", "obiecujące dotąd",
                              "sprawdzone w całym drzewie", "obiecujące w całym drzewie"},
                             separator);
  for (size_t d = 0; d < walked.size(); ++d) {
    // The rows follow `walked`; `whole` may be null or shorter, and then its two cells are left
    // empty so that the row still has five.
    const bool known = whole && d < whole->size();
    text += csv_row(
        {std::to_string(d), std::to_string(walked[d].checked), std::to_string(walked[d].promising),
         known ? std::to_string((*whole)[d].checked) : "",
         known ? std::to_string((*whole)[d].promising) : ""},
        separator);
  }
  return text;
}

std::string comparison_csv(const std::vector<MethodFigures>& methods, char separator) {
  std::string text = csv_row(
      {"metoda", "sprawdzone", "obiecujące", "sprawdzone do pierwszego rozwiązania"}, separator);
  // A missing figure becomes an empty cell, not 0, which would read as a counted result.
  for (const MethodFigures& row : methods)
    text += csv_row(
        {walk_kind(row.method).short_name, row.checks ? decimal_text(*row.checks) : "",
         row.promising ? std::to_string(*row.promising) : "", decimal_text(row.checks_to_first)},
        separator);
  return text;
}
