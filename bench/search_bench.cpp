// Full runs of the reference walk and of the engine, the cost of reporting progress, the
// engine's counting on one core, and the steps of the walk one node at a time. Pick the large
// boards with a filter:
//   search_bench --benchmark_filter='Ratio|Progress|Engine/1[5-9]'
//   search_bench --benchmark_filter='Step|Engine/16|ToNode|Probe'
//   search_bench --benchmark_filter='Engine/17|Symmetric'
//   search_bench --benchmark_filter='Counted/19'   (counts n = 19 first)
//   search_bench --benchmark_filter=AllSolutions        (n = 16 writes 14.8 million lines)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "fast_search.h"
#include "plain_search.h"
#include "solution_classes.h"
#include "solution_writer.h"
#include "step_walk.h"
#include "symmetric_solutions.h"
#include "tree_estimate.h"
#include "walk_numbers.h"

namespace {

template <class Engine>
class Counted : public Engine {
 public:
  int64_t entries = 0;

 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t count) override { entries += count; }
};

// One full run on a new search object: the engine keeps the counts of earlier runs.
template <class Engine>
int64_t run_once(int n) {
  Counted<Engine> search;
  search.prepare_full_run(n);
  search.krolowe(0);
  benchmark::DoNotOptimize(search.entries);
  return search.liczba_rozwiazan;
}

template <class Engine>
void full_run(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) state.counters["solutions"] = static_cast<double>(run_once<Engine>(n));
}

double seconds_of(int64_t (*run)(int), int n) {
  const auto start = std::chrono::steady_clock::now();
  run(n);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The reference walk and the engine on the same board, and how many times faster the engine is.
void Ratio(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const double plain = seconds_of(run_once<PlainSearch>, n);
    double engine = 1e9;
    for (int k = 0; k < 5; ++k) engine = std::min(engine, seconds_of(run_once<FastSearch>, n));
    state.counters["plain_ms"] = plain * 1e3;
    state.counters["engine_ms"] = engine * 1e3;
    state.counters["ratio"] = plain / engine;
  }
}

// A reporter that reads the progress of a count ten times a second, as the window and the
// command line do, while the calling thread otherwise waits.
class Reported : public Counted<FastSearch> {
 protected:
  void wait_for_count(BackgroundWork& count) override {
    while (!count.WaitFor(std::chrono::milliseconds(100)))
      benchmark::DoNotOptimize(count.Fraction());
  }
};

// Full runs of a new size with and without a progress reporter, alternately, the best of three
// each; the reporter must cost the counting nothing.
void Progress(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const auto run = [n](auto search) {
    const auto start = std::chrono::steady_clock::now();
    search.prepare_full_run(n);
    search.krolowe(0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  for (auto _ : state) {
    double quiet = 1e9, reported = 1e9;
    for (int k = 0; k < 3; ++k) {
      quiet = std::min(quiet, run(Counted<FastSearch>()));
      reported = std::min(reported, run(Reported()));
    }
    state.counters["without_ms"] = quiet * 1e3;
    state.counters["with_ms"] = reported * 1e3;
    state.counters["ratio"] = reported / quiet;
  }
}

// A re-run of the last solution after a full run of the same size.
void re_run_last(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Counted<FastSearch> search;
  search.n = n;
  search.wybrane_rozw = -1;
  search.krolowe(0);
  const int64_t last = search.liczba_rozwiazan - 1;
  for (auto _ : state) {
    search.prepare_re_run(last);
    search.krolowe(0);
  }
}

// One core counting the whole tree below the root with each kernel.
void Kernel(benchmark::State& state, const CountingKernel& kernel) {
  if (!kernel.available()) return state.SkipWithError("not on this CPU");
  const int n = static_cast<int>(state.range(0));
  uint64_t nodes = 0;
  for (auto _ : state) nodes += kernel.count(n, 0, {}).promising;
  state.counters["nodes_per_s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// The same with the promising nodes counted at each depth, as the engine's table counts them.
void KernelDepths(benchmark::State& state, const CountingKernel& kernel) {
  if (!kernel.available()) return state.SkipWithError("not on this CPU");
  const int n = static_cast<int>(state.range(0));
  uint64_t nodes = 0;
  std::vector<uint64_t> depths(size_t(n + 1));
  for (auto _ : state) nodes += kernel.count_by_depth(n, 0, {}, depths.data()).promising;
  state.counters["nodes_per_s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// One step of the walk forward, and one back, at n = 19: the mean over millions of nodes.
void StepForward(benchmark::State& state) {
  StepWalk walk(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(walk.Forward());
}
void StepBack(benchmark::State& state) {
  StepWalk walk(static_cast<int32_t>(state.range(0)));
  for (int64_t k = 0; k < state.max_iterations; ++k) walk.Forward();
  for (auto _ : state) benchmark::DoNotOptimize(walk.Back());
}

// Going to the last node of a size not counted yet: the count, then the jump.
void ToNode(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    Counted<FastSearch> search;
    const SubtreeSizes sizes(n, search.count_table(n));
    StepWalk walk(n);
    benchmark::DoNotOptimize(walk.GoToNode(sizes.checked(sizes.of(walk.columns(), 0)), sizes));
  }
}

// One engine whose tables the benchmarks of counted sizes share: n = 19 takes a minute or two.
Counted<FastSearch>& counted_engine() {
  static Counted<FastSearch> search;
  return search;
}

// Going to a random node of a size counted before (the count itself is not measured).
void ToNodeCounted(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const SubtreeSizes sizes(n, counted_engine().count_table(n));
  StepWalk walk(n);
  const uint64_t total = sizes.checked(sizes.of(walk.columns(), 0));
  uint64_t k = 1;
  for (auto _ : state) {
    k = (k * 6364136223846793005u + 1442695040888963407u) % total + 1;
    benchmark::DoNotOptimize(walk.GoToNode(k, sizes));
  }
}

// One random probe of the Monte Carlo estimate; a million take a million times this.
void Probe(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  ProbeRandom random(1);
  for (auto _ : state) benchmark::DoNotOptimize(probe_tree(n, random));
}

// Every solution a line, as krolowe-cli N --wszystkie writes them, to /dev/null: lines a second.
void AllSolutions(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int64_t solutions = run_once<FastSearch>(n);
  std::FILE* null = std::fopen("/dev/null", "w");
  for (auto _ : state) benchmark::DoNotOptimize(write_all_solutions(n, null));
  std::fclose(null);
  state.SetItemsProcessed(solutions * int64_t(state.iterations()));
}

// The solutions a half and a quarter turn leave unchanged, beside Engine/N's full run.
void Symmetric(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(count_symmetric_solutions(n));
}

// A solution's class by the numbers of its images, of a size counted before.
void ClassCounted(benchmark::State& state) {
  const int32_t n = static_cast<int32_t>(state.range(0));
  const SubtreeSizes sizes(n, counted_engine().count_table(n));
  StepWalk walk(n);
  walk.GoToSolution(sizes.of(walk.columns(), 0).solutions / 3, sizes);
  const std::vector<int> columns(walk.columns() + 1, walk.columns() + 1 + n);
  for (auto _ : state) benchmark::DoNotOptimize(class_numbers(columns, sizes));
}

void Plain(benchmark::State& state) {
  full_run<PlainSearch>(state);
}
void Engine(benchmark::State& state) {
  full_run<FastSearch>(state);
}

// A full run, then the solutions a half and a quarter turn fix, as the step window counts a size:
// the fundamental figure's share of the time beside Engine of the same size.
void EngineWithSymmetric(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const auto solutions = uint64_t(run_once<FastSearch>(n));
    state.counters["fundamental"] =
        double(fundamental_solutions(solutions, count_symmetric_solutions(n)));
  }
}

BENCHMARK(Plain)->DenseRange(8, 16)->Unit(benchmark::kMillisecond);
BENCHMARK(Ratio)->DenseRange(12, 14)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(Engine)->DenseRange(8, 19)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineWithSymmetric)->Arg(17)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Progress)->Arg(17)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(re_run_last)->DenseRange(12, 19)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Probe)->Arg(8)->Arg(19);
BENCHMARK(AllSolutions)->Arg(12)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Symmetric)->Arg(17)->Arg(19)->Unit(benchmark::kMillisecond);
BENCHMARK(StepForward)->Arg(19);
BENCHMARK(StepBack)->Arg(19)->Iterations(1 << 24);
BENCHMARK(ToNode)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ToNodeCounted)->Arg(16)->Arg(19)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ClassCounted)->Arg(16)->Arg(19)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  for (const CountingKernel& kernel : counting_kernels()) {
    benchmark::RegisterBenchmark((std::string("Kernel/") + kernel.name).c_str(), Kernel, kernel)
        ->DenseRange(12, 15)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("KernelDepths/") + kernel.name).c_str(), KernelDepths,
                                 kernel)
        ->Arg(14)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
