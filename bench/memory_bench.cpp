// The memory a full count takes above the program's own, by board and by threads. Each count
// runs in a child process of its own, so that what one leaves behind (the allocator's arenas of
// its threads) does not hide the next one's growth:
//   memory_bench --benchmark_filter='Count/1[67]'
//   memory_bench --benchmark_filter='Count/19'   (minutes on two cores)
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "fast_search.h"

namespace {

class QuietSearch : public FastSearch {
 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t) override {}
};

// The peak resident memory, in KB, of a child that runs `job`.
template <class Job>
long child_peak_kb(Job job) {
  const pid_t child = fork();
  if (child == 0) {
    job();
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return -1;
  return usage.ru_maxrss;
}

// Count/N/T: a full run of board N counted on T threads.
void Count(benchmark::State& state) {
  const auto n = int32_t(state.range(0));
  const std::string threads = std::to_string(state.range(1));
  const long idle = child_peak_kb([] {});
  long peak = 0;
  for (auto _ : state) {
    peak = child_peak_kb([&] {
      setenv("KROLOWE_THREADS", threads.c_str(), 1);
      QuietSearch search;
      search.prepare_full_run(n);
      search.krolowe(0);
    });
  }
  if (idle < 0 || peak < 0) state.SkipWithError("the child did not end");
  state.counters["peak_above_idle_MB"] = double(peak - idle) / 1024.0;
}

BENCHMARK(Count)
    ->ArgsProduct({{16, 17}, {1, 2, 4, 8}})
    ->Args({19, 2})
    ->Args({19, 8})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
