#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "background_work.h"
#include "subtree_count.h"

// The counts of every node of the top levels of the tree for board n: promising nodes (the node
// itself included) and solutions in the subtree of each. The lowest level is counted in parallel
// on every core, each mirror pair once; the levels above are sums of the one below. A count can
// be stopped and resumed: subtrees counted before a stop are kept.
class SubtreeTable {
 public:
  // Prepares the table of board n; nothing is counted yet.
  explicit SubtreeTable(int n);

  // Counts what is left on worker threads, one per core, while `wait` runs on this thread; if
  // `wait` returns before the count has ended, the count is stopped. `starting` sees the count
  // before any worker takes a part: a stop there counts nothing. True when complete.
  bool count(const std::function<void(BackgroundWork&)>& wait,
             const std::function<void(BackgroundWork&)>& starting = {});
  bool complete() const { return counted_ == tasks_.size(); }

  int depth() const { return depth_; }
  // The subtree of the node at depth `length` (at most depth()) placed at columns[1..length];
  // zero for a node that is not promising. Only for a complete table.
  SubtreeCounts subtree(const int32_t* columns, int length) const;
  // The whole tree, the root included. Only for a complete table.
  SubtreeCounts total() const { return levels_[0][0]; }
  // The promising nodes of the whole tree at each depth, 0 to n. Only for a complete table.
  std::vector<uint64_t> promising_by_depth() const;
  // Adds the promising nodes of the subtree of that node at each depth d to by_depth[d], the node
  // itself included. Only for a complete table.
  void add_promising_by_depth(const int32_t* columns, int length, uint64_t* by_depth) const;

 private:
  struct Task {
    uint32_t index;
    uint32_t mirror;
    Placement placement;
  };
  void add_up_levels();

  int n_;
  int depth_;
  // levels_[d] holds the nodes of depth d, indexed by their columns read as a base-n number.
  std::vector<std::vector<SubtreeCounts>> levels_;
  std::vector<Task> tasks_;  // the nodes of the lowest level still to count come from here
  // For each task, the promising nodes below it at each depth 0 to n: a row of n + 1 a task.
  std::vector<uint64_t> task_depths_;
  std::vector<uint32_t> task_of_;  // for each node of the lowest level, its task's row
  size_t counted_ = 0;             // tasks_[0, counted_) are in the table
};
