/*
 * Counts the whole tree of a variant in parallel, and estimates its size from random paths. The
 * constructor walks the first two levels itself and keeps the promising places of level 2 as
 * tasks, in walk order; the jobs then walk the subtrees below, each writing its figures to its own
 * task. Join adds the root and the finished tasks in that order, which gives the first solution
 * the position it has in a single walk. count_variant shows the order of calls: Start, WaitFor
 * until it returns true, Join.
 */
#include "variant_count.h"

#include <algorithm>
#include <random>

#include "parallel_jobs.h"
#include "variant_rules.h"

namespace {

using Place = VariantPlace;

class Walker {
 public:
  Walker(int32_t n, const SearchVariant& variant, const std::atomic<bool>* stop)
      : rules_(n, variant), stop_(stop) {
    figures_.levels.resize(size_t(n) + 1);
  }

  Place root() const { return rules_.root(); }

  // The subtree below `place` (its node counted already), or, where `split` is reached, the
  // places there handed to `split_out` with the nodes counted before each, in the walk's order.
  template <class Split>
  void walk(const Place& place, int32_t split, Split&& split_out) {
    if (figures_.stopped) return;
    const int32_t row = rules_.next_row(place);
    const int32_t level = place.level + 1;
    for (const int32_t column : rules_.order()) {
      if (!rules_.tried(place, row, column)) continue;
      ++figures_.checked;
      ++figures_.levels[size_t(level)].checked;
      // The flag is read once in 1,048,576 nodes, to keep the atomic load out of most turns of the
      // loop; a shorter walk ends without reading it.
      if ((figures_.checked & 0xfffff) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
        figures_.stopped = true;
        return;
      }
      // Siblings start from the same place because the queen goes on a copy, so nothing has to be
      // undone.
      Place child = place;
      if (!rules_.place_queen(child, row, column)) continue;
      ++figures_.promising;
      ++figures_.levels[size_t(level)].promising;
      // Tested before the split: on boards of one or two rows any solutions fall within the first
      // two levels and are counted here, not handed out as tasks.
      if (child.unfilled == 0) {
        solution(child);
      } else if (level == split) {
        split_out(child, figures_.checked);
      } else {
        walk(child, split, split_out);
      }
    }
  }

  VariantFigures& figures() { return figures_; }

  // One random path down: the nodes it stands for.
  double probe(std::mt19937_64& random) const {
    Place place = rules_.root();
    double weight = 1, nodes = 1;
    while (place.unfilled) {
      const int32_t row = rules_.next_row(place);
      std::vector<Place> promising;
      int tried_here = 0;
      for (const int32_t column : rules_.order()) {
        if (!rules_.tried(place, row, column)) continue;
        ++tried_here;
        Place child = place;
        if (rules_.place_queen(child, row, column)) promising.push_back(child);
      }
      // With the standard test on 8 rows, without forward checking, the first row takes nodes from
      // 1 to 9 and the weight to 8. The second adds 8 · 8, giving 73; below a queen in column 1 it
      // has 6 promising squares, so the weight becomes 48 and the third row adds 384.
      nodes += weight * tried_here;
      if (promising.empty()) break;
      weight *= double(promising.size());
      place = promising[random() % promising.size()];
    }
    return nodes;
  }

 private:
  void solution(const Place& place) {
    ++figures_.solutions;
    // The node is counted before this call, so checked is at least 1 and 0 can mean that no
    // solution was found yet.
    if (!figures_.checked_to_first_solution) {
      figures_.checked_to_first_solution = figures_.checked;
      figures_.first_solution = place.at;
    }
    figures_.true_solutions += rules_.true_solution(place);
  }

  VariantRules rules_;
  const std::atomic<bool>* stop_;
  VariantFigures figures_;
};

struct Task {
  Place place;
  uint64_t checked_before = 0;  // the walk's nodes up to this place's, in its order
  VariantFigures figures;
};

// The first solution is left to Join, since its position depends on the tasks before. Both sides
// must be of the same n, as the levels are added index by index.
void add(VariantFigures& into, const VariantFigures& more) {
  into.checked += more.checked;
  into.promising += more.promising;
  into.solutions += more.solutions;
  into.true_solutions += more.true_solutions;
  into.stopped |= more.stopped;
  for (size_t d = 0; d < into.levels.size(); ++d) {
    into.levels[d].checked += more.levels[d].checked;
    into.levels[d].promising += more.levels[d].promising;
  }
}

}  // namespace

struct VariantCount::Tasks {
  Tasks(int32_t n, const SearchVariant& chosen, const std::atomic<bool>* stop)
      : variant(chosen), top(n, variant, stop) {}
  SearchVariant variant;
  Walker top;
  std::vector<Task> tasks;
};

VariantCount::VariantCount(int32_t n, const SearchVariant& variant,
                           const std::atomic<bool>* also_stop)
    : n_(n), also_stop_(also_stop) {
  // A stop from either side ends the walks; the walkers look at one flag, set by both.
  tasks_ = std::make_unique<Tasks>(n, variant, &stop_);
  tasks_->top.walk(tasks_->top.root(), 2, [this](const Place& place, uint64_t checked) {
    tasks_->tasks.push_back({place, checked, {}});
  });
  // The list of tasks is complete by now and a job writes its figures to its own element, so the
  // workers need no lock.
  jobs_ = std::make_unique<ParallelJobs>(0, tasks_->tasks.size(), [this](size_t k) {
    if (also_stop_ && also_stop_->load(std::memory_order_relaxed)) Stop();
    Walker below(n_, tasks_->variant, &stop_);
    below.walk(tasks_->tasks[k].place, -1, [](const Place&, uint64_t) {});
    tasks_->tasks[k].figures = std::move(below.figures());
  });
}

VariantCount::~VariantCount() {
  Stop();
  // The jobs use tasks_ and stop_, so they are destroyed while both still exist.
  jobs_.reset();
}

void VariantCount::Start(unsigned threads) {
  jobs_->Start(std::max(1u, threads));
}

double VariantCount::Fraction() const {
  return jobs_->Fraction();
}

bool VariantCount::WaitFor(std::chrono::milliseconds timeout) {
  if (also_stop_ && also_stop_->load(std::memory_order_relaxed)) Stop();
  return jobs_->WaitFor(timeout);
}

void VariantCount::Stop() {
  stop_.store(true, std::memory_order_relaxed);
  jobs_->Stop();
}

VariantFigures VariantCount::Join() {
  const size_t done = jobs_->Join();
  VariantFigures figures = tasks_->top.figures();
  // done is read as a prefix: tasks 0 to done − 1 are summed below, and fewer than all of them
  // makes the figures partial.
  figures.stopped |= done < tasks_->tasks.size();
  // The root is checked and promising, as in the standard search's figures.
  figures.checked += 1;
  figures.promising += 1;
  figures.levels[0] = {1, 1};
  if (figures.checked_to_first_solution) ++figures.checked_to_first_solution;
  uint64_t below = 0;  // nodes of the earlier tasks' subtrees
  for (size_t k = 0; k < done; ++k) {
    const Task& task = tasks_->tasks[k];
    if (!figures.checked_to_first_solution && task.figures.checked_to_first_solution) {
      // The root, the top nodes up to the task's place, the earlier subtrees and the nodes within
      // its own: 1 + 12 + 300 + 40 would give 353.
      figures.checked_to_first_solution =
          1 + task.checked_before + below + task.figures.checked_to_first_solution;
      figures.first_solution = task.figures.first_solution;
    }
    below += task.figures.checked;
    add(figures, task.figures);
  }
  return figures;
}

VariantFigures count_variant(int32_t n, const SearchVariant& variant, unsigned threads,
                             const std::atomic<bool>* stop) {
  VariantCount count(n, variant, stop);
  count.Start(threads);
  // Waiting in short turns lets WaitFor look at the caller's stop about every 50 ms and pass it
  // on.
  while (!count.WaitFor(std::chrono::milliseconds(50))) {
  }
  return count.Join();
}

double estimate_variant_checked(int32_t n, const SearchVariant& variant, uint64_t probes,
                                uint64_t seed) {
  const Walker walker(n, variant, nullptr);
  std::mt19937_64 random(seed);
  double sum = 0;
  for (uint64_t k = 0; k < probes; ++k) sum += walker.probe(random);
  return probes ? sum / double(probes) : 0;
}

// The fixed seed makes the estimate repeatable for a variant. An estimate of 5.4e9 nodes comes to
// 180 s on one thread and 45 s on 4; 0 threads count as 1.
double estimated_count_seconds(int32_t n, const SearchVariant& variant, unsigned threads) {
  return estimate_variant_checked(n, variant, 4000, 1) /
         (kReckonedNodesPerSecond * std::max(1u, threads));
}
