#pragma once

#include <functional>
#include <map>
#include <memory>

#include "queens_search.h"
#include "subtree_count.h"
#include "subtree_table.h"

// The same walk as PlainSearch, with the same counts, queens, list entries and counters at every
// call of a hook, but visiting only promising nodes, with bit masks. The whole tree is counted
// once per board size, in parallel; a re-run skips whole subtrees on the way to its solution.
// A count that is stopped ends the run with EAbort and goes on from where it stopped next time.
class FastSearch : public QueensSearch {
 public:
  // A run is krolowe(0). Any other i walks the subtree of the node kol[1..i] as the plain walk
  // would from there.
  void krolowe(int32_t i);

  // Whether the tree of board n has been counted to the end.
  bool counted(int32_t size) const;
  // The table of board `size`, counted to its end first where needed, with wait_for_count
  // running meanwhile; none when that stopped the count. The counters are left alone.
  const SubtreeTable* count_table(int32_t size);
  // The same, with `wait` in place of wait_for_count: for another window that counts a size.
  const SubtreeTable* count_table(int32_t size, const std::function<void(BackgroundWork&)>& wait);
  // The table of board `size` where it has been counted to the end, else none.
  const SubtreeTable* counted_table(int32_t size) const;

 protected:
  // Runs on this thread while the tree of a new size is counted on every core; returning before
  // the count has ended stops it. The default waits for the end.
  virtual void wait_for_count(BackgroundWork& count);
  // Sees every count before any part of it is counted; a stop there stops it before it begins.
  virtual void count_starting(BackgroundWork&) {}

 private:
  const SubtreeTable& table();
  bool descend(int depth, Placement node, const SubtreeTable& counts);
  bool walk(int depth, Placement node, bool stop_at_target);
  bool solution(bool stop_at_target);
  void flush_list(int64_t upto);
  void sync_checked() { liczba_sprawdzonych = checked_base_ + static_cast<long double>(checked_); }

  std::map<int, std::unique_ptr<SubtreeTable>> tables_;
  long double checked_base_ = 0;
  uint64_t checked_ = 0;  // nodes checked in this run so far
  int64_t appended_ = 0;  // the last number appended to the list
};
