#include "subtree_table.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct Task {
  uint32_t index;
  uint32_t mirror;
  Placement placement;
};

// Depth of the table: deep enough for thousands of parallel tasks on the big boards and for a
// re-run to walk only a small subtree, always above the leaves.
int table_depth(int n) {
  return std::min(4, n - 1);
}

}  // namespace

SubtreeTable::SubtreeTable(int n, const std::function<void(double)>& progress)
    : n_(n), depth_(table_depth(n)) {
  levels_.resize(static_cast<size_t>(depth_) + 1);
  size_t size = 1;
  for (auto& level : levels_) {
    level.assign(size, {});
    size *= static_cast<size_t>(n);
  }

  // Every promising node down to the table's depth; of a mirror pair at the lowest level only the
  // one whose first column lies in the left half is counted.
  std::vector<Task> tasks;
  const uint32_t full = (1u << n) - 1;
  const auto collect = [&](auto&& self, int d, uint32_t index, uint32_t mirror,
                           Placement p) -> void {
    if (d == depth_) {
      const uint32_t first = 2 * (index / uint32_t(levels_[d].size() / size_t(n))) + 1;
      if (first < uint32_t(n)) tasks.push_back({index, mirror, p});
      if (first == uint32_t(n)) tasks.push_back({index, index, p});  // the middle column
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

  std::vector<SubtreeCounts>& bottom = levels_[depth_];
  std::atomic<size_t> next{0}, done{0};
  const auto work = [&]() {
    for (size_t t; (t = next.fetch_add(1)) < tasks.size();) {
      const Task& task = tasks[t];
      SubtreeCounts c = count_below(n, depth_, task.placement);
      c.promising += 1;
      bottom[task.index] = c;
      bottom[task.mirror] = c;
      done.fetch_add(1);
    }
  };
  const unsigned helpers = std::max(1u, std::thread::hardware_concurrency()) - 1;
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < helpers; ++i) threads.emplace_back(work);
  if (progress) {
    // The calling thread reports while the helpers count, and joins in for the last tasks.
    while (!threads.empty() && next.load() < tasks.size()) {
      progress(double(done.load()) / double(tasks.size()));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
  work();
  for (std::thread& t : threads) t.join();
  if (progress) progress(1.0);

  for (int d = depth_ - 1; d >= 0; --d) {
    for (size_t i = 0; i < levels_[d].size(); ++i) {
      if (!levels_[d][i].promising) continue;
      for (size_t c = 0; c < size_t(n); ++c) levels_[d][i] += levels_[d + 1][i * size_t(n) + c];
    }
  }
}

SubtreeCounts SubtreeTable::subtree(const int32_t* columns, int length) const {
  size_t index = 0;
  for (int r = 1; r <= length; ++r) index = index * size_t(n_) + size_t(columns[r] - 1);
  return levels_[size_t(length)][index];
}
