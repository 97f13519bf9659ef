#include "worker_threads.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "translation.h"

namespace {

constexpr unsigned long kMostThreads = 1024;

// The cores this process may run on: fewer than the machine's where it is limited to some
// (taskset, a container's share), so that no more workers are started than can run at once.
unsigned usable_cores() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
    return unsigned(CPU_COUNT(&allowed));
  return std::max(1u, std::thread::hardware_concurrency());
}

unsigned threads_wanted() {
  const unsigned cores = usable_cores();
  const char* wanted = std::getenv("KROLOWE_THREADS");
  if (!wanted || !*wanted) return cores;
  if (const std::optional<unsigned> threads = thread_count(wanted)) return *threads;
  std::fputs(i18n("KROLOWE_THREADS=%1: podaj liczbę wątków od 1 do %2; liczy na %3\n", wanted,
                  kMostThreads, cores)
                 .c_str(),
             stderr);
  return cores;
}

}  // namespace

std::optional<unsigned> thread_count(const char* text) {
  if (*text < '0' || *text > '9') return std::nullopt;  // strtoul would take a sign or spaces
  char* end = nullptr;
  // A number too large for the type comes back as ULONG_MAX, which the upper limit rejects.
  const unsigned long threads = std::strtoul(text, &end, 10);
  if (*end != '\0' || threads < 1 || threads > kMostThreads) return std::nullopt;
  return unsigned(threads);
}

unsigned worker_threads() {
  static const unsigned threads = threads_wanted();
  return threads;
}
