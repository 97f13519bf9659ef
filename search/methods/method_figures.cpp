#include "method_figures.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "solution_search.h"
#include "step_walk.h"

std::vector<MethodFigures> method_figures(int32_t n, const SubtreeSizes* sizes) {
  const BoardPath root{};
  const BoardPath first = solution_after(n, root.data(), 0, UINT64_MAX).columns;
  std::vector<MethodFigures> rows;
  for (SearchMethod method : {SearchMethod::WholeTree, SearchMethod::Arrangements}) {
    ExhaustiveWalk walk(method, n);
    walk.GoToColumns(first.data(), n, 1);
    rows.push_back({method, walk.total(), walk.check(), std::nullopt});
  }
  // Backtracking comes to its first solution within a few hundred nodes at every size to 19.
  StepWalk walk(n);
  while (walk.verdict() != StepWalk::Verdict::Solution) walk.Forward();
  MethodFigures backtracking{SearchMethod::Backtracking, std::nullopt, walk.node(), std::nullopt};
  if (sizes) {
    const SubtreeCounts total = sizes->of(root.data(), 0);
    backtracking.checks = sizes->checked(total);
    backtracking.promising = total.promising;
  }
  rows.push_back(backtracking);
  return rows;
}

double measured_check_rate() {
  using Clock = std::chrono::steady_clock;
  constexpr int kBoard = 11;  // 1 806 707 nodes checked: milliseconds a count
  const SubtreeSizes sizes(kBoard, nullptr);
  const BoardPath root{};
  const auto start = Clock::now();
  uint64_t checked = 0;
  std::chrono::duration<double> spent{};
  do {
    checked += sizes.checked(sizes.of(root.data(), 0));
    spent = Clock::now() - start;
  } while (spent.count() < 0.02);
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return double(checked) / spent.count() * cores;
}
