#include "method_comparison.h"

#include <chrono>

#include "method_walk.h"
#include "step_walk.h"

std::vector<MethodFigures> method_figures(int32_t n, const SubtreeSizes* sizes) {
  std::vector<MethodFigures> rows;
  for (const WalkKind& kind : walk_kinds())
    if (kind.method != kDefaultMethod) rows.push_back(new_walk(kind.method, n)->Figures(sizes));
  // The method the others are compared with, last.
  rows.push_back(new_walk(kDefaultMethod, n)->Figures(sizes));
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
