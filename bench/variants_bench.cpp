// A variant's whole walk counted: the nodes checked a second, on one core and on all.
//   variants_bench --benchmark_filter='Variant.*/1$'     (one core)
//   variants_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <thread>

#include "variant_count.h"

namespace {

// The variants a class tries first, each on a board it counts in a fraction of a second.
SearchVariant variant_of(int64_t kind) {
  SearchVariant variant;
  if (kind == 1) variant.rising_diagonal = false;
  if (kind == 2) variant.forward_checking = true;
  if (kind == 3) variant.forward_checking = variant.fewest_free_first = true;
  if (kind == 4) variant.order = ColumnOrder::FromMiddle;
  return variant;
}

void Variant(benchmark::State& state) {
  const SearchVariant variant = variant_of(state.range(0));
  const int32_t n = int32_t(state.range(1));
  const unsigned threads = state.range(2) ? std::thread::hardware_concurrency() : 1;
  uint64_t nodes = 0;
  for (auto _ : state) nodes += count_variant(n, variant, threads).checked;
  state.counters["nodes/s"] = benchmark::Counter(double(nodes), benchmark::Counter::kIsRate);
  state.SetLabel(variant_words(variant) + (threads > 1 ? ", every core" : ", one core"));
}

}  // namespace

// Kinds: 0 the standard test, 1 without a diagonal, 2 forward checking, 3 with the fewest free
// squares first, 4 columns from the middle; the last argument 0 for one core, 1 for all.
BENCHMARK(Variant)
    ->ArgsProduct({{0, 2, 3, 4}, {13}, {0, 1}})
    ->ArgsProduct({{1}, {10}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
