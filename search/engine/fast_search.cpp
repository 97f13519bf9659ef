/*
 * Runs the n-queens search on bit masks and takes whole-tree counts from a table per board size. A
 * full run puts the chosen solution through descend, which skips subtrees by their counts, or
 * through walk while that size is still uncounted; the final counters then come from the table's
 * totals. Checks gather in checked_ and reach liczba_sprawdzonych only through sync_checked, which
 * therefore has to run before a hook or an exit that shows them.
 */
#include "fast_search.h"

#include "exceptions.h"

namespace {

uint32_t full_row(int n) {
  return (1u << n) - 1;
}

}  // namespace

void FastSearch::krolowe(int32_t i) {
  checked_base_ = liczba_sprawdzonych;
  checked_ = 1;
  appended_ = liczba_rozwiazan;
  const uint32_t full = full_row(n);

  if (i > 0) {
    Placement node;
    // Rebuilds the masks from kol[1..i]. A conflict on the way makes the whole call a single
    // failed check, with nothing promising added.
    for (int32_t r = 1; r <= i; ++r) {
      const uint32_t bit = 1u << (kol[r] - 1);
      if (!(node.free(full) & bit)) return sync_checked();
      node = node.with(bit);
    }
    ++liczba_obiecujacych;
    if (i == n) {
      solution(false);
    } else {
      walk(i, node, false);
    }
    return sync_checked();
  }

  const int64_t promising_before = liczba_obiecujacych;
  const int64_t solutions_before = liczba_rozwiazan;
  ++liczba_obiecujacych;  // the root
  // An index of -1 fails this test, so no queens are put and only the totals are taken.
  if (wybrane_rozw >= liczba_rozwiazan) {
    // The first solution is found faster by walking than by counting the whole tree first.
    if (wybrane_rozw == liczba_rozwiazan && !counted(n)) {
      walk(0, {}, true);
    } else {
      descend(0, {}, table());
    }
  }
  // Whatever the walk had left is the rest of the counted tree.
  const SubtreeCounts total = table().total();
  liczba_obiecujacych = promising_before + static_cast<int64_t>(total.promising);
  liczba_rozwiazan = solutions_before + static_cast<int64_t>(total.solutions);
  // Each promising node short of a solution has n children checked, and the root adds 1. For n =
  // 4, 17 promising nodes with 2 solutions give 1 + 4 * 15 = 61.
  checked_ = 1 + uint64_t(n) * (total.promising - total.solutions);
  sync_checked();
  flush_list(liczba_rozwiazan);
}

bool FastSearch::counted(int32_t size) const {
  const auto found = tables_.find(size);
  return found != tables_.end() && found->second->complete();
}

void FastSearch::wait_for_count(BackgroundWork& count) {
  while (!count.WaitFor(std::chrono::hours(1))) {
  }
}

const SubtreeTable* FastSearch::count_table(int32_t size) {
  return count_table(size, [this](BackgroundWork& count) { wait_for_count(count); });
}

const SubtreeTable* FastSearch::count_table(int32_t size,
                                            const std::function<void(BackgroundWork&)>& wait) {
  // The table stays in the map even when its count is stopped, so a later call can go on with it.
  std::unique_ptr<SubtreeTable>& counts = tables_[size];
  if (!counts) counts = std::make_unique<SubtreeTable>(size);
  if (!counts->count(wait, [this](BackgroundWork& count) { count_starting(count); }))
    return nullptr;
  return counts.get();
}

const SubtreeTable* FastSearch::counted_table(int32_t size) const {
  return counted(size) ? tables_.at(size).get() : nullptr;
}

const SubtreeTable& FastSearch::table() {
  const SubtreeTable* counts = count_table(n);
  if (!counts) {
    // Stopped: the run ends as a failing one does, with the counters of this moment.
    sync_checked();
    throw EAbort("");
  }
  return *counts;
}

// Goes down the path to the chosen solution, adding up the subtrees before it from the table.
bool FastSearch::descend(int depth, Placement node, const SubtreeTable& counts) {
  const uint32_t free = node.free(full_row(n));
  for (int32_t j = 1; j <= n; ++j) {
    ++checked_;
    const uint32_t bit = 1u << (j - 1);
    if (!(free & bit)) continue;
    kol[depth + 1] = j;
    const SubtreeCounts below = counts.subtree(kol, depth + 1);
    // Solution indices count from 0. With 0 passed and index 5 wanted, a subtree of 4 solutions
    // holds 0 to 3 and is skipped; a next one of 10 holds 4 to 13 and is entered.
    if (liczba_rozwiazan + static_cast<int64_t>(below.solutions) <= wybrane_rozw) {
      liczba_obiecujacych += static_cast<int64_t>(below.promising);
      liczba_rozwiazan += static_cast<int64_t>(below.solutions);
      // The subtree's own top node was already checked above, so this adds only the nodes below
      // it.
      checked_ += uint64_t(n) * (below.promising - below.solutions);
      continue;
    }
    ++liczba_obiecujacych;
    // The table reaches no deeper than this, so the rest is searched node by node.
    if (depth + 1 == counts.depth()) return walk(depth + 1, node.with(bit), true);
    return descend(depth + 1, node.with(bit), counts);
  }
  return false;
}

// Visits the promising children of a promising node, counting the failing ones in between.
bool FastSearch::walk(int depth, Placement node, bool stop_at_target) {
  int32_t last = 0;
  for (uint32_t free = node.free(full_row(n)); free; free &= free - 1) {
    const uint32_t bit = free & (0u - free);
    const int32_t j = __builtin_ctz(bit) + 1;
    // Adds column j and the failing columns skipped since the last free one. With n = 5 and
    // columns 2 and 4 free, this adds 2 and 2, and the line after the loop adds 1.
    checked_ += uint64_t(j - last);
    last = j;
    kol[depth + 1] = j;
    ++liczba_obiecujacych;
    if (depth + 1 == n ? solution(stop_at_target) : walk(depth + 1, node.with(bit), stop_at_target))
      return true;
  }
  checked_ += uint64_t(n - last);
  return false;
}

bool FastSearch::solution(bool stop_at_target) {
  if (liczba_rozwiazan == wybrane_rozw) {
    // The list and the checks are brought up to date before the queens are put, and this solution
    // is counted only afterwards, the order PlainSearch keeps.
    flush_list(liczba_rozwiazan);
    sync_checked();
    for (int32_t r = 1; r <= n; ++r) postaw_krolowa(r, kol[r]);
    ++liczba_rozwiazan;
    if (stop_at_target) return true;
  } else {
    ++liczba_rozwiazan;
  }
  if (!stop_at_target) flush_list(liczba_rozwiazan);
  return false;
}

void FastSearch::flush_list(int64_t upto) {
  // With 3 appended and upto = 7, this asks for 4 numbers from 4 on, which are 4 to 7.
  if (dopisuj_liste && upto > appended_) dopisz_do_listy(appended_ + 1, upto - appended_);
  appended_ = upto;
}
