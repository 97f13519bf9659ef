// Full runs of the reference walk and of the engine. Pick the large boards with a filter:
//   search_bench --benchmark_filter='Engine/1[5-9]'
#include <benchmark/benchmark.h>

#include "fast_search.h"
#include "plain_search.h"

namespace {

template <class Engine>
class Counted : public Engine {
 public:
  int64_t entries = 0;

 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t count) override { entries += count; }
};

template <class Engine>
void full_run(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Counted<Engine> search;  // new each time: the engine keeps no counts from earlier runs
    search.liczba_rozwiazan = 0;
    search.wybrane_rozw = 0;
    search.dopisuj_liste = true;
    search.liczba_obiecujacych = 0;
    search.liczba_sprawdzonych = 0;
    search.n = n;
    search.krolowe(0);
    benchmark::DoNotOptimize(search.entries);
    state.counters["solutions"] = static_cast<double>(search.liczba_rozwiazan);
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
    search.liczba_rozwiazan = 0;
    search.wybrane_rozw = last;
    search.dopisuj_liste = false;
    search.liczba_obiecujacych = 0;
    search.liczba_sprawdzonych = 0;
    search.krolowe(0);
  }
}

void Plain(benchmark::State& state) {
  full_run<PlainSearch>(state);
}
void Engine(benchmark::State& state) {
  full_run<FastSearch>(state);
}

BENCHMARK(Plain)->DenseRange(8, 14)->Unit(benchmark::kMillisecond);
BENCHMARK(Engine)->DenseRange(8, 19)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(re_run_last)->DenseRange(12, 19)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
