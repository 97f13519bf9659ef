#include "method_figures.h"

#include <chrono>

#include "solution_search.h"
#include "step_walk.h"

std::vector<MethodFigures> method_figures(int32_t n, const SubtreeSizes* sizes) {
  const BoardPath root{};
  const BoardPath first = solution_after(n, root.data(), 0, UINT64_MAX).columns;
  std::vector<MethodFigures> rows;
  for (const WalkKind& kind : walk_kinds()) {
    if (kind.backtracks) continue;
    ExhaustiveWalk walk(kind.method, n);
    walk.GoToColumns(first.data(), n, 1);
    rows.push_back({kind.method, walk.total(), walk.check(), std::nullopt});
  }
  // Backtracking comes to its first solution within a few hundred nodes at every size to 19.
  StepWalk walk(n);
  while (walk.verdict() != StepWalk::Verdict::Solution) walk.Forward();
  for (const WalkKind& kind : walk_kinds()) {
    if (!kind.backtracks) continue;
    MethodFigures backtracking{kind.method, std::nullopt, walk.node(), std::nullopt};
    if (sizes) {
      const SubtreeCounts total = sizes->of(root.data(), 0);
      backtracking.checks = sizes->checked(total);
      backtracking.promising = total.promising;
    }
    rows.push_back(backtracking);
  }
  return rows;
}

namespace {

// The walk as written, one node and one promising test at a time: the checks it makes below a
// promising node of row `row`.
uint64_t walk_nodes(int32_t n, int32_t row, BoardPath& columns) {
  uint64_t checked = 0;
  for (int32_t j = 1; j <= n; ++j) {
    columns[row + 1] = j;
    ++checked;
    if (first_attacker(columns.data(), row + 1) == 0 && row + 1 < n)
      checked += walk_nodes(n, row + 1, columns);
  }
  return checked;
}

}  // namespace

double measured_check_rate() {
  using Clock = std::chrono::steady_clock;
  constexpr int32_t kBoard = 9;  // 8394 nodes a walk
  BoardPath columns{};
  const auto start = Clock::now();
  uint64_t checked = 0;
  std::chrono::duration<double> spent{};
  do {
    checked += 1 + walk_nodes(kBoard, 0, columns);
    spent = Clock::now() - start;
  } while (spent.count() < 0.02);
  return double(checked) / spent.count();
}
