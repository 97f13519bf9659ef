// The methods without backtracking, a check at a time: a step, a jump to a check by its number
// without the board's counts, and with them (the solutions so far, from the counted table).
//   methods_bench --benchmark_filter='Step|Jump/'
//   methods_bench --benchmark_filter='JumpCounted/.*/19'   (counts n = 19 first)
#include <benchmark/benchmark.h>

#include "exhaustive_walk.h"
#include "fast_search.h"

namespace {

SearchMethod method_of(const benchmark::State& state) {
  return state.range(0) ? SearchMethod::Arrangements : SearchMethod::WholeTree;
}

void Step(benchmark::State& state) {
  ExhaustiveWalk walk(method_of(state), int32_t(state.range(1)));
  for (auto _ : state) benchmark::DoNotOptimize(walk.Forward());
}

void StepBack(benchmark::State& state) {
  ExhaustiveWalk walk(method_of(state), int32_t(state.range(1)));
  walk.GoTo(walk.total(), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(walk.Back());
}

// To random checks, spread over the whole order; `sizes` counts the solutions before each.
void jumps(benchmark::State& state, const SubtreeSizes* sizes) {
  ExhaustiveWalk walk(method_of(state), int32_t(state.range(1)));
  const BigCount total = walk.total();
  BigCount k = 1;
  for (auto _ : state) {
    k = (k * 6364136223846793005u + 1442695040888963407u) % total + 1;
    benchmark::DoNotOptimize(walk.GoTo(k, sizes));
  }
}

void Jump(benchmark::State& state) {
  jumps(state, nullptr);
}

void JumpCounted(benchmark::State& state) {
  static FastSearch* engine = [] {
    struct Quiet : FastSearch {
      void postaw_krolowa(int32_t, int32_t) override {}
      void dopisz_do_listy(int64_t, int64_t) override {}
    };
    return new Quiet;
  }();
  const auto n = int32_t(state.range(1));
  const SubtreeSizes sizes(n, engine->count_table(n));
  jumps(state, &sizes);
}

// range(0): 0 the whole tree, 1 the arrangements; range(1): the board.
BENCHMARK(Step)->ArgsProduct({{0, 1}, {8, 19}});
BENCHMARK(StepBack)->ArgsProduct({{0, 1}, {8, 19}});
BENCHMARK(Jump)->ArgsProduct({{0, 1}, {8, 19}});
BENCHMARK(JumpCounted)->ArgsProduct({{0, 1}, {12, 16, 19}})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
