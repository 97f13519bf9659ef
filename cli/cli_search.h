#pragma once

#include <csignal>
#include <vector>

#include "fast_search.h"

// Set by Ctrl-C: counts and probes stop at their next look.
extern volatile std::sig_atomic_t interrupted;
void on_interrupt(int);
// The signal (SIGINT, SIGTERM) that asked the writing of every solution to stop; 0 before one.
extern volatile std::sig_atomic_t stop_signal;
void on_stop_signal(int signal);

// The search of krolowe-cli: the queens of the solution asked for, and a count that Ctrl-C
// stops and that shows its progress on a terminal.
class CliSearch : public FastSearch {
 public:
  std::vector<int> columns;
  bool show_progress = false;

 protected:
  void postaw_krolowa(int32_t, int32_t j) override { columns.push_back(j); }
  void dopisz_do_listy(int64_t, int64_t) override {}
  void wait_for_count(BackgroundWork& count) override;
};

// The table of board n, counted on every core, so that what is read from it costs no more than
// one count; none, with the exit code in `code`, where the count failed or was stopped.
const SubtreeTable* counted_table(CliSearch& search, int32_t n, int& code);
