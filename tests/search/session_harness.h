/*
 * Holds a step session together with the tables it reads, so that a test can see how often a count
 * was asked for and can make counting fail.
 */
#pragma once

#include <string>
#include <vector>

#include "search_recorder.h"
#include "step_session.h"
#include "step_texts.h"
#include "walk_of.h"

// A session over its own tables, counting plainly; `stop_counts` makes every count stop.
struct Session {
  explicit Session(int32_t n)
      : session(
            tables,
            [this](int32_t size) {
              // Raised before the stop is looked at, so a refused count is counted too.
              ++counts;
              return stop_counts ? nullptr : tables.count_table(size);
            },
            n) {
    session.SetSize(n);
  }
  std::string status() { return node_text(steps_of(session.walk()), session.total()); }
  // Entry 0 of the walk's columns is skipped: rows are numbered from 1.
  std::vector<int32_t> queens() const {
    const StepWalk& walk = steps_of(session.walk());
    return std::vector<int32_t>(walk.columns() + 1, walk.columns() + 1 + walk.depth());
  }

  // The members above `session` are built before it and outlive it, so its callback finds them
  // ready.
  SearchRecorder<FastSearch> tables;
  bool stop_counts = false;
  int counts = 0;
  StepSession session;
};
