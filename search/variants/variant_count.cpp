#include "variant_count.h"

#include <algorithm>
#include <bit>
#include <random>
#include <thread>

namespace {

// A place of the walk: the queens placed, and what they leave open.
struct Place {
  uint64_t columns = 0, falling = 0, rising = 0;  // taken, where the rows go from the top
  BoardIndexed<uint32_t> free{};                  // forward checking: each row's free columns
  uint32_t unfilled = 0;                          // rows not filled, as bits 1 to n
  BoardPath at{};                                 // the queen's column in each row filled
  int32_t level = 0;
};

class Walker {
 public:
  Walker(int32_t n, const SearchVariant& variant, const std::atomic<bool>* stop)
      : n_(n), variant_(variant), order_(column_order(n, variant.order)), stop_(stop) {
    for (const FixedQueen& queen : variant.fixed) fixed_[size_t(queen.row)] = queen.column;
    figures_.levels.resize(size_t(n) + 1);
  }

  Place root() const {
    Place place;
    for (int32_t row = 1; row <= n_; ++row) {
      place.unfilled |= 1u << row;
      place.free[size_t(row)] =
          fixed_[size_t(row)] ? 1u << fixed_[size_t(row)] : ((1u << (n_ + 1)) - 2);
    }
    return place;
  }

  // The subtree below `place` (its node counted already), or, where `split` is reached, the
  // places there handed to `split_out` with the nodes counted before each, in the walk's order.
  template <class Split>
  void walk(const Place& place, int32_t split, Split&& split_out) {
    if (figures_.stopped) return;
    const int32_t row = next_row(place);
    const int32_t level = place.level + 1;
    for (const int32_t column : order_) {
      if (!tried(place, row, column)) continue;
      ++figures_.checked;
      ++figures_.levels[size_t(level)].checked;
      if ((figures_.checked & 0xfffff) == 0 && stop_ && stop_->load(std::memory_order_relaxed)) {
        figures_.stopped = true;
        return;
      }
      Place child = place;
      if (!place_queen(child, row, column)) continue;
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
    Place place = root();
    double weight = 1, nodes = 1;
    while (place.unfilled) {
      const int32_t row = next_row(place);
      std::vector<Place> promising;
      int tried_here = 0;
      for (const int32_t column : order_) {
        if (!tried(place, row, column)) continue;
        ++tried_here;
        Place child = place;
        if (place_queen(child, row, column)) promising.push_back(child);
      }
      nodes += weight * tried_here;
      if (promising.empty()) break;
      weight *= double(promising.size());
      place = promising[random() % promising.size()];
    }
    return nodes;
  }

 private:
  int32_t next_row(const Place& place) const {
    if (!variant_.fewest_free_first) return std::countr_zero(place.unfilled);
    int32_t best = 0, fewest = 64;
    for (uint32_t rows = place.unfilled; rows; rows &= rows - 1) {
      const int32_t row = std::countr_zero(rows);
      const int free = std::popcount(place.free[size_t(row)]);
      if (free < fewest) best = row, fewest = free;
    }
    return best;
  }

  // Whether the square is a node of the tree at all: a fixed row has one, forward checking tries
  // the free ones alone.
  bool tried(const Place& place, int32_t row, int32_t column) const {
    if (variant_.forward_checking) return place.free[size_t(row)] >> column & 1;
    return !fixed_[size_t(row)] || fixed_[size_t(row)] == column;
  }

  // Places the queen; false where the node is not promising.
  bool place_queen(Place& place, int32_t row, int32_t column) const {
    place.unfilled &= ~(1u << row);
    place.at[size_t(row)] = column;
    ++place.level;
    if (variant_.forward_checking) {
      for (uint32_t rows = place.unfilled; rows; rows &= rows - 1) {
        const int32_t other = std::countr_zero(rows);
        const int32_t shift = other - row;
        uint64_t attacked = 0;
        if (variant_.same_column) attacked |= uint64_t(1) << column;
        if (variant_.falling_diagonal && column + shift >= 1 && column + shift <= n_)
          attacked |= uint64_t(1) << (column + shift);
        if (variant_.rising_diagonal && column - shift >= 1 && column - shift <= n_)
          attacked |= uint64_t(1) << (column - shift);
        place.free[size_t(other)] &= ~uint32_t(attacked);
        if (!place.free[size_t(other)]) return false;
      }
      return true;
    }
    const uint64_t column_bit = uint64_t(1) << column;
    const uint64_t falling_bit = uint64_t(1) << (row - column + n_);
    const uint64_t rising_bit = uint64_t(1) << (row + column);
    if ((variant_.same_column && (place.columns & column_bit)) ||
        (variant_.falling_diagonal && (place.falling & falling_bit)) ||
        (variant_.rising_diagonal && (place.rising & rising_bit)))
      return false;
    place.columns |= column_bit;
    place.falling |= falling_bit;
    place.rising |= rising_bit;
    return true;
  }

  void solution(const Place& place) {
    ++figures_.solutions;
    if (!figures_.checked_to_first_solution) {
      figures_.checked_to_first_solution = figures_.checked;
      figures_.first_solution = place.at;
    }
    for (int32_t a = 1; a <= n_; ++a)
      for (int32_t b = a + 1; b <= n_; ++b) {
        const int32_t shift = place.at[size_t(b)] - place.at[size_t(a)];
        if (shift == 0 || shift == b - a || shift == a - b) return;
      }
    ++figures_.true_solutions;
  }

  int32_t n_;
  const SearchVariant& variant_;
  std::vector<int32_t> order_;
  BoardPath fixed_{};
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
