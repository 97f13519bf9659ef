/*
 * Derives the nodes checked at each depth from a complete table: n for every promising node one
 * depth above.
 */
#include "depth_profile.h"

std::vector<DepthFigures> depth_figures(const SubtreeTable& table) {
  const std::vector<uint64_t> promising = table.promising_by_depth();
  const auto n = uint64_t(promising.size() - 1);
  std::vector<DepthFigures> figures(promising.size());
  for (size_t d = 0; d < promising.size(); ++d)
    figures[d] = {d == 0 ? 1 : n * promising[d - 1], promising[d]};
  return figures;
}
