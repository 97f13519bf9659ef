#include "subtree_table.h"

#include <algorithm>
#include <random>

#include "parallel_jobs.h"
#include "worker_threads.h"

namespace {

// Depth of the table: deep enough for thousands of parallel tasks on the big boards and for a
// re-run to walk only a small subtree, always above the leaves.
int table_depth(int n) {
  return std::min(4, n - 1);
}

}  // namespace

SubtreeTable::SubtreeTable(int n) : n_(n), depth_(table_depth(n)) {
  levels_.resize(static_cast<size_t>(depth_) + 1);
  size_t size = 1;
  for (auto& level : levels_) {
    level.assign(size, {});
    size *= static_cast<size_t>(n);
  }

  // Every promising node down to the table's depth; of a mirror pair at the lowest level only the
  // one whose first column lies in the left half is counted.
  const uint32_t full = (1u << n) - 1;
  const auto collect = [&](auto&& self, int d, uint32_t index, uint32_t mirror,
                           Placement p) -> void {
    if (d == depth_) {
      const uint32_t first = 2 * (index / uint32_t(levels_[d].size() / size_t(n))) + 1;
      if (first < uint32_t(n)) tasks_.push_back({index, mirror, p});
      if (first == uint32_t(n)) tasks_.push_back({index, index, p});  // the middle column
      return;
    }
    levels_[d][index] = {1, 0};
    for (uint32_t free = p.free(full); free; free &= free - 1) {
      const uint32_t bit = free & (0u - free);
      const uint32_t column = uint32_t(__builtin_ctz(bit));  // 0-based
      self(self, d + 1, index * uint32_t(n) + column,
           mirror * uint32_t(n) + uint32_t(n - 1) - column, p.with(bit));
    }
  };
  collect(collect, 0, 0, 0, {});
  // In an order unrelated to their place, the share of tasks done is a fair share of the work.
  std::shuffle(tasks_.begin(), tasks_.end(), std::mt19937(uint32_t(n)));
  task_depths_.assign(tasks_.size() * size_t(n + 1), 0);
  task_of_.assign(levels_.back().size(), 0);
  for (size_t t = 0; t < tasks_.size(); ++t) {
    task_of_[tasks_[t].index] = uint32_t(t);
    task_of_[tasks_[t].mirror] = uint32_t(t);
  }
}

bool SubtreeTable::count(const std::function<void(BackgroundWork&)>& wait,
                         const std::function<void(BackgroundWork&)>& starting) {
  if (complete()) return true;
  std::vector<SubtreeCounts>& bottom = levels_[size_t(depth_)];
  const auto job = [&](size_t t) {
    const Task& task = tasks_[t];
    // A task done before a stop may be done again after it: its row starts afresh.
    uint64_t* depths = task_depths_.data() + t * size_t(n_ + 1);
    std::fill(depths, depths + n_ + 1, 0);
    SubtreeCounts c = count_below_by_depth(n_, depth_, task.placement, depths);
    c.promising += 1;
    bottom[task.index] = c;
    bottom[task.mirror] = c;
  };
  ParallelJobs jobs(counted_, tasks_.size(), job);
  if (starting) starting(jobs);
  jobs.Start(worker_threads());
  wait(jobs);
  jobs.Stop();  // no-op once every job is done
  counted_ = jobs.Join();
  if (complete()) add_up_levels();
  return complete();
}

void SubtreeTable::add_up_levels() {
  for (int d = depth_ - 1; d >= 0; --d) {
    for (size_t i = 0; i < levels_[d].size(); ++i) {
      if (!levels_[d][i].promising) continue;
      for (size_t c = 0; c < size_t(n_); ++c) levels_[d][i] += levels_[d + 1][i * size_t(n_) + c];
    }
  }
}

std::vector<uint64_t> SubtreeTable::promising_by_depth() const {
  std::vector<uint64_t> depths(size_t(n_ + 1), 0);
  for (size_t d = 0; d <= size_t(depth_); ++d)
    depths[d] = uint64_t(std::count_if(levels_[d].begin(), levels_[d].end(),
                                       [](const SubtreeCounts& c) { return c.promising > 0; }));
  for (size_t t = 0; t < tasks_.size(); ++t) {
    const uint64_t copies = tasks_[t].mirror == tasks_[t].index ? 1 : 2;
    const uint64_t* row = task_depths_.data() + t * size_t(n_ + 1);
    for (size_t d = size_t(depth_) + 1; d <= size_t(n_); ++d) depths[d] += copies * row[d];
  }
  return depths;
}

SubtreeCounts SubtreeTable::subtree(const int32_t* columns, int length) const {
  size_t index = 0;
  for (int r = 1; r <= length; ++r) index = index * size_t(n_) + size_t(columns[r] - 1);
  return levels_[size_t(length)][index];
}

void SubtreeTable::add_promising_by_depth(const int32_t* columns, int length,
                                          uint64_t* by_depth) const {
  size_t index = 0;
  for (int r = 1; r <= length; ++r) index = index * size_t(n_) + size_t(columns[r] - 1);
  const auto add = [&](auto&& self, int d, size_t i) -> void {
    if (!levels_[size_t(d)][i].promising) return;
    ++by_depth[d];
    if (d == depth_) {
      const uint64_t* row = task_depths_.data() + size_t(task_of_[i]) * size_t(n_ + 1);
      for (int e = depth_ + 1; e <= n_; ++e) by_depth[e] += row[e];
      return;
    }
    for (size_t c = 0; c < size_t(n_); ++c) self(self, d + 1, i * size_t(n_) + c);
  };
  add(add, length, index);
}
