/*
 * Counts a variant of the search on several threads and prints its figures, or shows one node of
 * its walk. Both entry points first ask refusal_to_count, then hand SIGINT to on_stop and run
 * count_variant, which watches the shared stop_asked flag. run_variant prints the finished figures
 * as text, JSON or CSV. print_variant_node needs the count only for the range of K and the total,
 * then walks to the node step by step.
 */
#include "variant_run.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "csv_tables.h"
#include "decimal_separator.h"
#include "printers.h"
#include "run_texts.h"
#include "step_jump.h"
#include "translation.h"
#include "variant_arguments.h"
#include "variant_comparison.h"
#include "variant_count.h"
#include "variant_step_walk.h"
#include "worker_threads.h"

namespace {

// The signal handler sets it, while the count, through a pointer, and the walk in
// print_variant_node read it. Nothing here sets it back to false, so one Ctrl-C ends the whole
// command.
std::atomic<bool> stop_asked{false};
void on_stop(int) {
  stop_asked.store(true);
}

unsigned long long ull(uint64_t value) {
  return static_cast<unsigned long long>(value);
}

// first_solution is indexed by row from 1. Callers come here only when the variant has a solution,
// as otherwise there are no columns to show.
std::string columns_of(const VariantFigures& figures, int32_t n, const char* separator) {
  std::string text;
  for (int32_t row = 1; row <= n; ++row)
    text += (row > 1 ? separator : "") + std::to_string(figures.first_solution[size_t(row)]);
  return text;
}

void print_variant(const Arguments& arguments, const VariantFigures& figures, float seconds) {
  const int32_t n = arguments.n;
  const char separator = decimal_separator();
  std::string text = i18n("Wariant: %1\n", variant_words(arguments.variant));
  text += i18n("Ilość wezłów sprawdzonych: %1\n", ull(figures.checked));
  text += i18n("Ilość wezłów obiecujących: %1\n", ull(figures.promising));
  text += i18n("Ilość wezłów nieobiecujących: %1\n", ull(figures.checked - figures.promising));
  // With the full test, every solution is free of attacks and one number is enough. A weaker test
  // also lets through boards with attacking queens, so the true ones are counted apart.
  text += arguments.variant.full_test()
              ? i18n("Ilość rozwiązań: %1\n", ull(figures.solutions))
              : i18n("Ilość rozwiązań: %1 (w tym prawdziwych, bez atakujących się królowych: %2)\n",
                     ull(figures.solutions), ull(figures.true_solutions));
  text += i18n("Węzły sprawdzone do pierwszego rozwiązania: %1\n",
               ull(figures.checked_to_first_solution));
  text += i18n("Czas trwania symulacji: %1\n", duration_text(seconds, separator));
  text += figures.solutions ? i18n("Pierwsze rozwiązanie: %1\n", columns_of(figures, n, " "))
                            : i18n("Pierwsze rozwiązanie: brak\n");
  // Depths run from 0 to n inclusive, so board 8 gives nine lines.
  if (arguments.depths)
    for (int32_t d = 0; d <= n; ++d)
      text +=
          i18n("Głębokość %1: sprawdzone %2, obiecujące %3\n", d,
               ull(figures.levels[size_t(d)].checked), ull(figures.levels[size_t(d)].promising));
  std::fputs(text.c_str(), stdout);
}

void print_variant_json(const Arguments& arguments, const VariantFigures& figures, float seconds) {
  const SearchVariant& variant = arguments.variant;
  std::string parts;
  for (const char* name : test_part_names(variant))
    parts += std::string(parts.empty() ? "" : ", ") + "\"" + name + "\"";
  // The pairs carry their own brackets and the format adds the outer ones: queens at row 1, column
  // 3 and row 2, column 5 give [[1, 3], [2, 5]].
  std::string fixed;
  for (const FixedQueen& queen : variant.fixed)
    fixed += (fixed.empty() ? "[" : ", [") + std::to_string(queen.row) + ", " +
             std::to_string(queen.column) + "]";
  std::printf(
      "{\"n\": %d, \"variant\": {\"test\": [%s], \"forward_checking\": %s, "
      "\"fewest_free_first\": %s, \"order\": \"%s\", \"fixed\": [%s]}, ",
      arguments.n, parts.c_str(), variant.forward_checking ? "true" : "false",
      variant.fewest_free_first ? "true" : "false", column_order_name(variant.order),
      fixed.c_str());
  std::printf(
      "\"checked\": %llu, \"promising\": %llu, \"non_promising\": %llu, \"solutions\": %llu, "
      "\"true_solutions\": %llu, \"checked_to_first_solution\": %llu, \"duration_s\": %.6f, ",
      ull(figures.checked), ull(figures.promising), ull(figures.checked - figures.promising),
      ull(figures.solutions), ull(figures.true_solutions), ull(figures.checked_to_first_solution),
      seconds);
  if (figures.solutions)
    std::printf("\"solution\": {\"columns\": [%s]}",
                columns_of(figures, arguments.n, ", ").c_str());
  else
    std::printf("\"solution\": null");
  // The key is written only when depths were asked for, with n + 1 entries as in the text.
  if (arguments.depths) {
    std::printf(", \"depths\": [");
    for (int32_t d = 0; d <= arguments.n; ++d)
      std::printf("%s{\"depth\": %d, \"checked\": %llu, \"promising\": %llu}", d ? ", " : "", d,
                  ull(figures.levels[size_t(d)].checked), ull(figures.levels[size_t(d)].promising));
    std::printf("]");
  }
  std::printf("}\n");
}

// Why the variant is not counted: no search, or a count the estimate puts past a few minutes
// where --mimo-to is not given; "" where it is counted.
std::string refusal_to_count(const Arguments& arguments, unsigned threads) {
  // This comes before the look at --mimo-to, so that option lifts only the limit on time, not a
  // refusal of the variant itself.
  if (const std::optional<std::string> refusal = variant_refusal(arguments.n, arguments.variant))
    return *refusal;
  if (arguments.anyway) return "";
  const double seconds = estimated_count_seconds(arguments.n, arguments.variant, threads);
  if (seconds <= kLongestUnaskedCount) return "";
  // Turns the estimated time back into nodes for the message: 600 seconds on 4 threads are 2400
  // times the nodes one thread is reckoned to do in a second. The message shows whole billions,
  // rounded down, so 4.9 billion reads as 4.
  const double nodes = seconds * kReckonedNodesPerSecond * threads;
  return i18np(
      "liczenie tego wariantu potrwa %2 na %1 rdzeniu (oszacowanie Monte Carlo: około %3 "
      "mld węzłów); aby liczyć mimo to, dodaj --mimo-to",
      "liczenie tego wariantu potrwa %2 na %1 rdzeniach (oszacowanie Monte Carlo: około "
      "%3 mld węzłów); aby liczyć mimo to, dodaj --mimo-to",
      threads, rough_duration(seconds), uint64_t(nodes / 1e9));
}

std::string verdict_words(const VariantStepWalk& walk, const SearchVariant& variant) {
  switch (walk.verdict()) {
    case VariantStepWalk::Verdict::Root:
      return i18n("korzeń");
    case VariantStepWalk::Verdict::Promising:
      return i18n("obiecujący");
    case VariantStepWalk::Verdict::NonPromising:
      // emptied_row is 0 when no row ran out of free squares; otherwise it names the row that made
      // the node fail.
      return walk.emptied_row()
                 ? i18n("nieobiecujący: w wierszu %1 nie ma już wolnego pola", walk.emptied_row())
                 : i18n("nieobiecujący");
    // Leaves the switch because a solution's wording also depends on the variant: under a weaker
    // test the walk must say whether its queens attack each other.
    case VariantStepWalk::Verdict::Solution:
      break;
  }
  if (variant.full_test()) return i18n("rozwiązanie");
  return walk.true_solution() ? i18n("rozwiązanie, prawdziwe")
                              : i18n("rozwiązanie wariantu, w którym królowe się atakują");
}

}  // namespace

int print_variant_node(const Arguments& arguments) {
  const unsigned threads = worker_threads();
  if (std::string refusal = refusal_to_count(arguments, threads); !refusal.empty())
    return fail(refusal);
  // Takes over from the handler that main set, because the count and the walk below watch
  // stop_asked.
  std::signal(SIGINT, on_stop);
  const VariantFigures figures =
      count_variant(arguments.n, arguments.variant, threads, &stop_asked);
  if (figures.stopped) return 128 + SIGINT;
  // The upper limit is the variant's own count of checked nodes, known only once the whole tree
  // has been counted.
  if (arguments.check < 1 || arguments.check > figures.checked)
    return fail(refused("K", arguments.typed_k,
                        i18n("numer węzła musi być liczbą od 1 do %1", figures.checked)));
  // The walk has no jump here: it goes forward one node at a time, so a large K takes a long time
  // and the loop also watches for Ctrl-C.
  VariantStepWalk walk(arguments.n, arguments.variant);
  while (walk.node() < uint64_t(arguments.check) && !stop_asked.load()) walk.Forward();
  // A stopped walk may stand before node K, so nothing is printed rather than the state of another
  // node.
  if (stop_asked.load()) return 128 + SIGINT;
  std::string text = i18n("Wariant: %1\n", variant_words(arguments.variant));
  const std::string verdict = verdict_words(walk, arguments.variant);
  // Row 0 means a node without a square of its own, so the line names no row or column.
  text += walk.row() ? i18n("Węzeł %1 z %2: wiersz %3, kolumna %4, %5\n", ull(walk.node()),
                            ull(figures.checked), walk.row(), walk.column(), verdict)
                     : i18n("Węzeł %1 z %2, %3\n", ull(walk.node()), ull(figures.checked), verdict);
  std::string queens;
  // Bit r of `unfilled` is set while row r has no queen. For n = 4 with queens in rows 1 and 3,
  // bits 2 and 4 give 20: 20 >> 1 & 1 is 0, so row 1 is listed, and 20 >> 2 & 1 is 1, so row 2 is
  // skipped.
  for (int32_t row = 1; row <= arguments.n; ++row)
    if (!(walk.place().unfilled >> row & 1))
      queens += (queens.empty() ? "" : " ") + std::to_string(row) + ":" +
                std::to_string(walk.place().at[size_t(row)]);
  text += queens.empty() ? i18n("Królowe (wiersz:kolumna): brak\n")
                         : i18n("Królowe (wiersz:kolumna): %1\n", queens);
  // These counts come from the walk and reach only as far as this node, unlike figures.checked
  // above, which covers the whole tree.
  text += i18n("Sprawdzone: %1, obiecujące: %2, nieobiecujące: %3, rozwiązania: %4\n",
               ull(walk.checked()), ull(walk.promising()), ull(walk.checked() - walk.promising()),
               ull(walk.solutions()));
  std::fputs(text.c_str(), stdout);
  return 0;
}

int run_variant(const Arguments& arguments) {
  const unsigned threads = worker_threads();
  if (std::string refusal = refusal_to_count(arguments, threads); !refusal.empty())
    return fail(refusal);
  std::signal(SIGINT, on_stop);
  // Started after the refusal check, so the time spent on the estimate is not part of the reported
  // duration.
  const auto start = std::chrono::steady_clock::now();
  const VariantFigures figures =
      count_variant(arguments.n, arguments.variant, threads, &stop_asked);
  const float seconds =
      std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  // Figures of a stopped count cover only part of the tree, so none are printed.
  if (figures.stopped) return 128 + SIGINT;
  // CSV is tested first and wins if both formats are set; it holds only the depths, without the
  // duration or the first solution.
  if (arguments.csv) {
    std::fputs(depths_csv(figures.levels).c_str(), stdout);
  } else if (arguments.json) {
    print_variant_json(arguments, figures, seconds);
  } else {
    print_variant(arguments, figures, seconds);
  }
  return 0;
}
