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
#include "variant_arguments.h"
#include "variant_comparison.h"
#include "variant_count.h"
#include "variant_step_walk.h"
#include "worker_threads.h"

namespace {

std::atomic<bool> stop_asked{false};
void on_stop(int) {
  stop_asked.store(true);
}

unsigned long long ull(uint64_t value) {
  return static_cast<unsigned long long>(value);
}

std::string columns_of(const VariantFigures& figures, int32_t n, const char* separator) {
  std::string text;
  for (int32_t row = 1; row <= n; ++row)
    text += (row > 1 ? separator : "") + std::to_string(figures.first_solution[size_t(row)]);
  return text;
}

void print_variant(const Arguments& arguments, const VariantFigures& figures, float seconds) {
  const int32_t n = arguments.n;
  const char separator = decimal_separator();
  std::printf("Wariant: %s\n", variant_words(arguments.variant).c_str());
  std::printf("Ilość wezłów sprawdzonych: %llu\n", ull(figures.checked));
  std::printf("Ilość wezłów obiecujących: %llu\n", ull(figures.promising));
  std::printf("Ilość wezłów nieobiecujących: %llu\n", ull(figures.checked - figures.promising));
  std::printf("Ilość rozwiązań: %llu", ull(figures.solutions));
  if (!arguments.variant.full_test())
    std::printf(" (w tym prawdziwych, bez atakujących się królowych: %llu)",
                ull(figures.true_solutions));
  std::printf("\nWęzły sprawdzone do pierwszego rozwiązania: %llu\n",
              ull(figures.checked_to_first_solution));
  std::printf("Czas trwania symulacji: %s\n", duration_text(seconds, separator).c_str());
  if (figures.solutions)
    std::printf("Pierwsze rozwiązanie: %s\n", columns_of(figures, n, " ").c_str());
  else
    std::printf("Pierwsze rozwiązanie: brak\n");
  if (arguments.depths)
    for (int32_t d = 0; d <= n; ++d)
      std::printf("Głębokość %d: sprawdzone %llu, obiecujące %llu\n", d,
                  ull(figures.levels[size_t(d)].checked), ull(figures.levels[size_t(d)].promising));
}

void print_variant_json(const Arguments& arguments, const VariantFigures& figures, float seconds) {
  const SearchVariant& variant = arguments.variant;
  std::string parts;
  for (const char* name : test_part_names(variant))
    parts += std::string(parts.empty() ? "" : ", ") + "\"" + name + "\"";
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
  if (const std::optional<std::string> refusal = variant_refusal(arguments.n, arguments.variant))
    return *refusal;
  if (arguments.anyway) return "";
  const double seconds = estimated_count_seconds(arguments.n, arguments.variant, threads);
  if (seconds <= kLongestUnaskedCount) return "";
  const double nodes = seconds * kReckonedNodesPerSecond * threads;
  return "liczenie tego wariantu potrwa " + rough_duration(seconds) + " na " +
         std::to_string(threads) + " rdzeniach (oszacowanie Monte Carlo: około " +
         std::to_string(uint64_t(nodes / 1e9)) +
         " mld węzłów); aby liczyć mimo to, dodaj --mimo-to";
}

std::string verdict_words(const VariantStepWalk& walk, const SearchVariant& variant) {
  switch (walk.verdict()) {
    case VariantStepWalk::Verdict::Root:
      return "korzeń";
    case VariantStepWalk::Verdict::Promising:
      return "obiecujący";
    case VariantStepWalk::Verdict::NonPromising:
      return walk.emptied_row() ? "nieobiecujący: w wierszu " + std::to_string(walk.emptied_row()) +
                                      " nie ma już wolnego pola"
                                : "nieobiecujący";
    case VariantStepWalk::Verdict::Solution:
      break;
  }
  if (variant.full_test()) return "rozwiązanie";
  return walk.true_solution() ? "rozwiązanie, prawdziwe"
                              : "rozwiązanie wariantu, w którym królowe się atakują";
}

}  // namespace

int print_variant_node(const Arguments& arguments) {
  const unsigned threads = worker_threads();
  if (std::string refusal = refusal_to_count(arguments, threads); !refusal.empty())
    return fail(refusal);
  std::signal(SIGINT, on_stop);
  const VariantFigures figures =
      count_variant(arguments.n, arguments.variant, threads, &stop_asked);
  if (figures.stopped) return 128 + SIGINT;
  if (arguments.check < 1 || arguments.check > figures.checked)
    return fail(refused("K", arguments.typed_k,
                        "numer węzła musi być liczbą od 1 do " + std::to_string(figures.checked)));
  VariantStepWalk walk(arguments.n, arguments.variant);
  while (walk.node() < uint64_t(arguments.check) && !stop_asked.load()) walk.Forward();
  if (stop_asked.load()) return 128 + SIGINT;
  std::printf("Wariant: %s\n", variant_words(arguments.variant).c_str());
  std::printf("Węzeł %llu z %llu", ull(walk.node()), ull(figures.checked));
  if (walk.row()) std::printf(": wiersz %d, kolumna %d", walk.row(), walk.column());
  std::printf(", %s\n", verdict_words(walk, arguments.variant).c_str());
  std::string queens;
  for (int32_t row = 1; row <= arguments.n; ++row)
    if (!(walk.place().unfilled >> row & 1))
      queens += (queens.empty() ? "" : " ") + std::to_string(row) + ":" +
                std::to_string(walk.place().at[size_t(row)]);
  std::printf("Królowe (wiersz:kolumna): %s\n", queens.empty() ? "brak" : queens.c_str());
  std::printf("Sprawdzone: %llu, obiecujące: %llu, nieobiecujące: %llu, rozwiązania: %llu\n",
              ull(walk.checked()), ull(walk.promising()), ull(walk.checked() - walk.promising()),
              ull(walk.solutions()));
  return 0;
}

int run_variant(const Arguments& arguments) {
  const unsigned threads = worker_threads();
  if (std::string refusal = refusal_to_count(arguments, threads); !refusal.empty())
    return fail(refusal);
  std::signal(SIGINT, on_stop);
  const auto start = std::chrono::steady_clock::now();
  const VariantFigures figures =
      count_variant(arguments.n, arguments.variant, threads, &stop_asked);
  const float seconds =
      std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
  if (figures.stopped) return 128 + SIGINT;
  if (arguments.csv) {
    std::fputs(depths_csv(figures.levels).c_str(), stdout);
  } else if (arguments.json) {
    print_variant_json(arguments, figures, seconds);
  } else {
    print_variant(arguments, figures, seconds);
  }
  return 0;
}
