/*
 * Prints krolowe-cli's answers on standard output and its refusals on standard error. After a run,
 * run_extras gathers the optional figures from the search, and print_figures or print_json writes
 * them beside the run's own counters, reading an empty member of RunExtras as not asked for. The
 * answers about one solution or node first get the board's subtree table through counted_table,
 * build SubtreeSizes on it, and let a walk or a numbering function find the place. The estimate
 * uses no table, only random probes.
 */
#include "printers.h"

#include <cstdio>

#include "csv_tables.h"
#include "decimal_separator.h"
#include "exhaustive_walk.h"
#include "method_comparison.h"
#include "method_texts.h"
#include "method_walk.h"
#include "probe_texts.h"
#include "run_texts.h"
#include "solution_classes.h"
#include "step_jump.h"
#include "step_texts.h"
#include "step_walk.h"
#include "translation.h"
#include "tree_estimate.h"
#include "walk_numbers.h"

namespace {

// The separator goes before each number but the first, so columns 2, 4, 1, 3 give "2 4 1 3", or
// "2, 4, 1, 3" for a JSON array.
std::string columns_text(const std::vector<int>& columns, const char* separator = " ") {
  std::string text;
  for (int column : columns) text += (text.empty() ? "" : separator) + std::to_string(column);
  return text;
}

// uint64_t may be unsigned long, while printf's %llu needs unsigned long long.
unsigned long long ull(uint64_t value) {
  return static_cast<unsigned long long>(value);
}

}  // namespace

// Callers return this value directly, so a refusal's message and its exit code stay together.
int fail(const std::string& message) {
  std::fputs(i18n("krolowe-cli: %1 (krolowe-cli --help)\n", message).c_str(), stderr);
  return 2;
}

RunExtras run_extras(const CliSearch& search, bool fundamental, bool depths, bool compare) {
  RunExtras extras;
  // The total and the symmetric counts together give the number of fundamental solutions: on board
  // 8, 92 solutions come down to 12.
  if (fundamental) {
    extras.symmetric = count_symmetric_solutions(search.n);
    extras.fundamental =
        fundamental_solutions(uint64_t(search.liczba_rozwiazan), *extras.symmetric);
  }
  if (depths) extras.depths = depth_figures(*search.counted_table(search.n));
  if (compare) {
    const SubtreeSizes sizes(search.n, search.counted_table(search.n));
    extras.methods = method_figures(search.n, &sizes);
  }
  return extras;
}

void print_figures(const CliSearch& search, uint64_t k, float seconds, const RunExtras& extras) {
  const char separator = decimal_separator();
  // Kept as text because the line of non-promising nodes is worked out from what is shown here,
  // not only from the raw counters.
  const std::string checked = checked_text(search.liczba_sprawdzonych, separator);
  std::string text =
      i18n("Całkowita ilość wezłów w drzewie: %1\n", total_text(search.n, separator));
  text += i18n("Ilość wezłów sprawdzonych: %1\n", checked);
  text += i18n("Ilość wezłów obiecujących: %1\n", count_text(search.liczba_obiecujacych));
  text += i18n("Ilość wezłów nieobiecujących: %1\n",
               non_promising_text(checked, search.liczba_obiecujacych, separator));
  text += i18n("Ilość rozwiązań: %1\n", count_text(search.liczba_rozwiazan));
  text += i18n("Czas trwania symulacji: %1\n", duration_text(seconds, separator));
  const std::string columns = columns_text(search.columns);
  // No columns means that the run met no solution k.
  text += columns.empty() ? i18n("Rozwiązanie %1: brak\n", ull(k))
                          : i18n("Rozwiązanie %1: %2\n", ull(k), columns);
  // `symmetric` decides for all three lines: `fundamental` is a plain number, and its 0 could not
  // tell "not asked for" from a count.
  if (extras.symmetric) {
    text += i18n("Rozwiązania podstawowe: %1\n", ull(extras.fundamental));
    text += i18n("Niezmienne przy obrocie o 180°: %1\n", ull(extras.symmetric->half_turn));
    text += i18n("Niezmienne przy obrocie o 90°: %1\n", ull(extras.symmetric->quarter_turn));
  }
  for (size_t d = 0; d < extras.depths.size(); ++d)
    text += i18n("Głębokość %1: sprawdzone %2, obiecujące %3\n", d, ull(extras.depths[d].checked),
                 ull(extras.depths[d].promising));
  std::fputs(text.c_str(), stdout);
  if (!extras.methods.empty())
    for (const std::string& line : comparison_lines(extras.methods))
      std::printf("%s\n", line.c_str());
}

// One JSON object, with keys in English and every count an exact integer: the tree of n = 19 has
// more nodes than 64 bits hold.
void print_json(const CliSearch& search, uint64_t k, float seconds, const RunExtras& extras) {
  const int n = search.n;
  // BigCount has no printf format, so it goes through decimal_text and %s. It stands without
  // quotes in the object, so a reader still gets a number.
  const BigCount tree = full_tree_nodes(n, n);
  const auto checked = static_cast<uint64_t>(search.liczba_sprawdzonych);
  const auto promising = static_cast<uint64_t>(search.liczba_obiecujacych);
  // This part ends with a comma because "solution" always follows, as an object or null. Each
  // optional part after that brings its own leading comma, so leaving one out keeps the JSON
  // valid.
  std::printf(
      "{\"n\": %d, \"tree_size\": %s, \"checked\": %llu, \"promising\": %llu, "
      "\"non_promising\": %llu, \"solutions\": %lld, \"duration_s\": %.6f, ",
      n, decimal_text(tree).c_str(), ull(checked), ull(promising), ull(checked - promising),
      static_cast<long long>(search.liczba_rozwiazan), seconds);
  if (search.columns.empty()) {
    std::printf("\"solution\": null");
  } else {
    std::printf("\"solution\": {\"number\": %llu, \"columns\": [%s]}", ull(k),
                columns_text(search.columns, ", ").c_str());
  }
  if (extras.symmetric)
    std::printf(
        ", \"fundamental\": %llu, \"half_turn_symmetric\": %llu, "
        "\"quarter_turn_symmetric\": %llu",
        ull(extras.fundamental), ull(extras.symmetric->half_turn),
        ull(extras.symmetric->quarter_turn));
  if (!extras.depths.empty()) {
    std::printf(", \"depths\": [");
    for (size_t d = 0; d < extras.depths.size(); ++d)
      std::printf("%s{\"depth\": %zu, \"checked\": %llu, \"promising\": %llu}", d ? ", " : "", d,
                  ull(extras.depths[d].checked), ull(extras.depths[d].promising));
    std::printf("]");
  }
  // Counts past 64 bits are written whole too: readers must keep them as integers.
  for (size_t m = 0; m < extras.methods.size(); ++m) {
    // The first method also opens the "methods" object and the later ones only add a comma. The
    // closing brace after the loop therefore depends on the list not being empty.
    const MethodFigures& row = extras.methods[m];
    const char* key = walk_kind(row.method).json_key;
    std::printf("%s\"%s\": {\"checked\": %s, ", m ? ", " : ", \"methods\": {", key,
                decimal_text(*row.checks).c_str());
    // The key is left out, not written as 0, for a method that has no count of promising nodes.
    if (row.promising) std::printf("\"promising\": %llu, ", ull(*row.promising));
    std::printf("\"checked_to_first_solution\": %s}", decimal_text(row.checks_to_first).c_str());
  }
  if (!extras.methods.empty()) std::printf("}");
  std::printf("}\n");
}

// Attacking queens are refused before the table is asked for, since counting a board can take long
// and the refusal does not need it.
int print_number(CliSearch& search, int32_t n, const std::vector<int>& columns) {
  if (const auto rows = attacking_rows(columns)) {
    std::fputs(i18n("krolowe-cli: to nie jest rozwiązanie: królowe z wierszy %1 i %2 atakują się\n",
                    rows->first, rows->second)
                   .c_str(),
               stderr);
    return 2;
  }
  int code = 0;
  // A null table means that there is nothing to answer from; `code` then holds the exit code to
  // pass on.
  const SubtreeTable* table = counted_table(search, n, code);
  if (!table) return code;
  std::fputs(i18n("Rozwiązanie %1: %2\n", ull(solution_number(columns, SubtreeSizes(n, table))),
                  columns_text(columns))
                 .c_str(),
             stdout);
  return 0;
}

int print_class(CliSearch& search, int32_t n, uint64_t k, std::string_view typed_k) {
  int code = 0;
  const SubtreeTable* table = counted_table(search, n, code);
  if (!table) return code;
  const SubtreeSizes sizes(n, table);
  StepWalk walk(n);
  // The walk itself judges the range of K; the table's total is read only to name the upper limit
  // in the refusal.
  if (!walk.GoToSolution(k, sizes))
    return fail(
        refused("K", typed_k,
                i18n("numer rozwiązania musi być liczbą od 1 do %1", table->total().solutions)));
  // The walk keeps columns by row from index 1, so entry 0 is skipped: for n = 4 the copy takes
  // entries 1 to 4.
  const std::vector<uint64_t> numbers =
      class_numbers(std::vector<int>(walk.columns() + 1, walk.columns() + 1 + n), sizes);
  // Each number brings its own leading space, which is why the message has none between the colon
  // and %3. On board 4 the two solutions mirror each other, so the class of either holds both.
  std::string list;
  for (uint64_t number : numbers) list += " " + std::to_string(number);
  // The class size is passed first, as %1, because it chooses the plural form; K is therefore %2.
  std::fputs(i18np("Klasa rozwiązania %2 (%1 rozwiązanie):%3\n",
                   "Klasa rozwiązania %2 (%1 rozwiązania):%3\n", numbers.size(), ull(k), list)
                 .c_str(),
             stdout);
  return 0;
}

int print_node(CliSearch& search, int32_t n, SearchMethod method, BigCount k,
               std::string_view typed_k) {
  int code = 0;
  const SubtreeTable* table = counted_table(search, n, code);
  if (!table) return code;
  const SubtreeSizes sizes(n, table);
  // One path serves every method: new_walk picks the walk, which knows its own total, the name of
  // its check number and its report.
  const std::unique_ptr<MethodWalk> walk = new_walk(method, n);
  if (!walk->GoToNumber(k, sizes))
    return fail(refused("K", typed_k,
                        i18n("%1 musi być liczbą od 1 do %2", walk->kind().check_number,
                             decimal_text(*walk->total(&sizes)))));
  for (const std::string& line : walk->Report(sizes)) std::printf("%s\n", line.c_str());
  return 0;
}

int print_estimate(int32_t n, uint64_t probes, uint64_t seed, bool csv) {
  ProbeRandom random(seed);
  TreeEstimate estimate;
  if (csv) std::fputs(probes_csv_header().c_str(), stdout);
  for (uint64_t k = 0; k < probes; ++k) {
    // The flag is looked at once in 4096 probes, at k = 0, 4096, 8192 and so on. An interrupted
    // estimate prints no summary, though CSV rows already written stay.
    if (k % 4096 == 0 && interrupted) return 128 + SIGINT;
    if (!csv) {
      estimate.Add(probe_tree(n, random));
      continue;
    }
    const TreeProbe probe = finished_probe(n, random);
    const EstimateRun::Taken row{probe.depth(), probe.weight(), probe.estimate(),
                                 probe_path(probe)};
    // Rows are numbered from 1. A failed write ends the loop with 0 because main's written() finds
    // the stream's error and chooses the exit code.
    if (std::fputs(probe_csv_row(k + 1, row).c_str(), stdout) == EOF) return 0;  // said at exit
  }
  if (csv) return 0;
  std::fputs(estimate_text(estimate, probes, seed).c_str(), stdout);
  return 0;
}
