/*
 * Waits for a background count, watching for Ctrl-C and keeping one progress line on stderr. The
 * signal handlers only store into the two flags; the waiting loop and counted_table read
 * `interrupted`, so a stop takes effect at their next look. counted_table turns an exception or a
 * stop into a null table and an exit code.
 */
#include "cli_search.h"

#include <chrono>
#include <cstdio>

#include "exceptions.h"
#include "progress_text.h"
#include "progress_texts.h"
#include "translation.h"

volatile std::sig_atomic_t interrupted = 0;

void on_interrupt(int) {
  interrupted = 1;
}

volatile std::sig_atomic_t stop_signal = 0;

void on_stop_signal(int signal) {
  stop_signal = signal;
}

// Ctrl-C stops the count; on a terminal, a count longer than a second shows its progress.
void CliSearch::wait_for_count(BackgroundWork& count) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  // Taken before the loop so that seconds_left can tell what was done before the wait from what
  // was done during it.
  const double start_fraction = count.Fraction();
  Clock::time_point shown{};
  bool showing = false;
  // Each wait lasts at most 50 ms, which bounds how long Ctrl-C goes unnoticed; the text itself is
  // redrawn at most every 250 ms.
  while (!count.WaitFor(std::chrono::milliseconds(50))) {
    if (interrupted) break;
    const Clock::time_point now = Clock::now();
    if (!show_progress || now - start < std::chrono::seconds(1) ||
        now - shown < std::chrono::milliseconds(250))
      continue;
    const double elapsed = std::chrono::duration<double>(now - start).count();
    const double fraction = count.Fraction();
    // The carriage return and the erase code clear the old line, so a shorter text leaves no tail
    // behind.
    std::fputs(("\r\033[K" + i18n("Liczenie węzłów: %1%, %2, %3", int(fraction * 100),
                                  elapsed_text(elapsed),
                                  left_text(seconds_left(start_fraction, fraction, elapsed))))
                   .c_str(),
               stderr);
    std::fflush(stderr);
    shown = now;
    showing = true;
  }
  if (showing) std::fputs("\r\033[K", stderr);
}

const SubtreeTable* counted_table(CliSearch& search, int32_t n, int& code) {
  try {
    const SubtreeTable* table = search.count_table(n);
    if (table && !interrupted) return table;
    // 128 plus the signal's number is the shell's convention, 130 for SIGINT. A table finished
    // despite the interrupt is dropped too, and `code` is left untouched on success.
    code = 128 + SIGINT;
  } catch (const Exception& error) {
    std::fprintf(stderr, "krolowe-cli: %s\n", error.Message.c_str());
    code = 1;
  }
  return nullptr;
}
