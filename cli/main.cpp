// krolowe-cli: the figures of one run of the n-queens search, without the window.
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "arguments.h"
#include "exceptions.h"
#include "performance_counter.h"
#include "printers.h"
#include "run_timing.h"
#include "solution_writer.h"

namespace {

// The run of the main window's search, and its figures.
int run(CliSearch& search, const Arguments& arguments) {
  RunTiming timing;
  try {
    search.n = arguments.n;
    search.prepare_re_run(int64_t(arguments.k) - 1);
    QueryPerformanceFrequency(&timing.czestotliwosc);
    QueryPerformanceCounter(&timing.licznik_start);
    search.krolowe(0);
    QueryPerformanceCounter(&timing.licznik_stop);
    timing.takty = timing.licznik_stop - timing.licznik_start;
    timing.czas_sek = seconds_of(timing.takty, timing.czestotliwosc);
  } catch (const EAbort&) {
    interrupted = 1;
  } catch (const Exception& error) {
    std::fprintf(stderr, "krolowe-cli: %s\n", error.Message.c_str());
    return 1;
  }
  if (interrupted) return 128 + SIGINT;
  const RunExtras extras =
      run_extras(search, arguments.fundamental, arguments.depths, arguments.compare);
  (arguments.json ? print_json : print_figures)(search, arguments.k, timing.czas_sek, extras);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedArguments parsed = parse_arguments(argc, argv);
  if (!parsed.arguments) return fail(parsed.error);
  const Arguments& arguments = *parsed.arguments;
  switch (arguments.command) {
    case Command::Help:
      std::fputs(kUsage, stdout);
      return 0;
    case Command::Version:
      std::printf("krolowe-cli %s\n", KROLOWE_VERSION);
      return 0;
    case Command::Estimate:
      std::signal(SIGINT, on_interrupt);
      return print_estimate(arguments.n, arguments.probes, arguments.seed);
    case Command::AllSolutions:
      // A reader that goes away early (| head) ends the program quietly, as a broken pipe does.
      return write_all_solutions(arguments.n, stdout) ? 0 : 128 + SIGPIPE;
    default:
      break;
  }
  CliSearch search;
  search.show_progress = isatty(STDERR_FILENO);
  std::signal(SIGINT, on_interrupt);
  switch (arguments.command) {
    case Command::Number:
      return print_number(search, arguments.n, arguments.columns);
    case Command::Class:
      return print_class(search, arguments.n, arguments.k);
    case Command::Node:
      return print_node(search, arguments.n, arguments.method, arguments.check);
    default:
      return run(search, arguments);
  }
}
