#include "variant_count.h"

#include <algorithm>
#include <random>
#include <thread>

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
      if ((figures_.checked & 0xfffff) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
        figures_.stopped = true;
        return;
      }
      Place child = place;
      if (!rules_.place_queen(child, row, column)) continue;
      ++figures_.promising;
      ++figures_.levels[size_t(level)].promising;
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

VariantFigures count_variant(int32_t n, const SearchVariant& variant, unsigned threads,
                             const std::atomic<bool>* stop) {
  // The walk's first two levels, in order, then the subtrees below them on every thread.
  Walker top(n, variant, stop);
  std::vector<Task> tasks;
  top.walk(top.root(), 2, [&](const Place& place, uint64_t checked) {
    tasks.push_back({place, checked, {}});
  });
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t k; (k = next.fetch_add(1)) < tasks.size();) {
      Walker below(n, variant, stop);
      below.walk(tasks[k].place, -1, [](const Place&, uint64_t) {});
      tasks[k].figures = std::move(below.figures());
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned k = 1; k < std::max(1u, threads) && k < tasks.size(); ++k)
    helpers.emplace_back(work);
  work();
  for (std::thread& helper : helpers) helper.join();

  VariantFigures figures = std::move(top.figures());
  // The root is checked and promising, as in the standard search's figures.
  figures.checked += 1;
  figures.promising += 1;
  figures.levels[0] = {1, 1};
  if (figures.checked_to_first_solution) ++figures.checked_to_first_solution;
  uint64_t below = 0;  // nodes of the earlier tasks' subtrees
  for (const Task& task : tasks) {
    if (!figures.checked_to_first_solution && task.figures.checked_to_first_solution) {
      figures.checked_to_first_solution =
          1 + task.checked_before + below + task.figures.checked_to_first_solution;
      figures.first_solution = task.figures.first_solution;
    }
    below += task.figures.checked;
    add(figures, task.figures);
  }
  return figures;
}

double estimate_variant_checked(int32_t n, const SearchVariant& variant, uint64_t probes,
                                uint64_t seed) {
  const Walker walker(n, variant, nullptr);
  std::mt19937_64 random(seed);
  double sum = 0;
  for (uint64_t k = 0; k < probes; ++k) sum += walker.probe(random);
  return probes ? sum / double(probes) : 0;
}
