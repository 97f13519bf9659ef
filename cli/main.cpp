// krolowe-cli: the figures of one run of the n-queens search, without the window.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>

#include "arguments.h"
#include "csv_tables.h"
#include "exceptions.h"
#include "exercise_commands.h"
#include "exercise_key.h"
#include "lesson_command.h"
#include "performance_counter.h"
#include "printers.h"
#include "run_timing.h"
#include "solution_writer.h"
#include "step_jump.h"
#include "translation.h"
#include "variant_run.h"
#include "write_error_text.h"

namespace {

constexpr int kReaderGone = 128 + SIGPIPE;  // as if the broken pipe had ended the program

int past_the_last_solution(const Arguments& arguments, int64_t solutions) {
  return fail(refused("K", arguments.typed_k,
                      i18n("numer rozwiązania musi być liczbą od 1 do %1", solutions)));
}

// The run of the main window's search, and its figures.
int run(CliSearch& search, const Arguments& arguments) {
  // A number that no run reaches is refused with the count's range, without a run.
  if (arguments.k == 0 || arguments.k > uint64_t(INT64_MAX)) {
    int code = 0;
    const SubtreeTable* table = counted_table(search, arguments.n, code);
    return table ? past_the_last_solution(arguments, table->total().solutions) : code;
  }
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
  if (search.columns.empty()) return past_the_last_solution(arguments, search.liczba_rozwiazan);
  const RunExtras extras =
      run_extras(search, arguments.fundamental, arguments.depths, arguments.compare);
  if (arguments.csv)
    std::fputs(depths_csv(extras.depths).c_str(), stdout);
  else
    (arguments.json ? print_json : print_figures)(search, arguments.k, timing.czas_sek, extras);
  return 0;
}

// `write_error`: why the answer was not all written, where its printer knows.
int answer(const Arguments& arguments, int& write_error) {
  switch (arguments.command) {
    case Command::Help:
      // Longer than the output's buffer, it may fail here, with the reason in errno only now.
      if (std::fputs(cli_usage_text().c_str(), stdout) == EOF) write_error = errno;
      return 0;
    case Command::Version:
      std::printf("krolowe-cli %s\n", KROLOWE_VERSION);
      return 0;
    case Command::Estimate:
      std::signal(SIGINT, on_interrupt);
      return print_estimate(arguments.n, arguments.probes, arguments.seed, arguments.csv);
    case Command::ExerciseKey:
      if (std::fputs(answer_key_text(arguments.exercise).c_str(), stdout) == EOF)
        write_error = errno;
      return 0;
    case Command::CheckSummaries:
      return print_summary_checks(arguments.files, arguments.csv);
    case Command::Lesson:
      return print_lesson(arguments.files[0]);
    case Command::AllSolutions:
      // Stopped, it ends after a whole line, with the signal's code.
      std::signal(SIGINT, on_stop_signal);
      std::signal(SIGTERM, on_stop_signal);
      write_error = write_all_solutions(arguments.n, stdout, &stop_signal);
      return stop_signal ? 128 + stop_signal : 0;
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
      return print_class(search, arguments.n, arguments.k, arguments.typed_k);
    case Command::Node:
      if (arguments.variant_given) return print_variant_node(arguments);
      return print_node(search, arguments.n, arguments.method, arguments.check, arguments.typed_k);
    default:
      return arguments.variant_given ? run_variant(arguments) : run(search, arguments);
  }
}

// What was printed has reached its reader, or why not is said: a full disk is no success. A
// reader that has gone (| head) ends the program quietly.
int written(int code, int error) {
  if (!error) {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) error = errno ? errno : EIO;
  }
  if (!error) return code;
  if (error == EPIPE) return kReaderGone;
  std::fputs(i18n("krolowe-cli: nie można zapisać wyniku: %1\n", write_error_text(error)).c_str(),
             stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  start_language();
  const ParsedArguments parsed = parse_arguments(argc, argv);
  if (!parsed.arguments) return fail(parsed.error);
  int write_error = 0;
  const int code = answer(*parsed.arguments, write_error);
  return written(code, write_error);
}
