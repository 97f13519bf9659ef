#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "step_tree.h"
#include "variant_step_walk.h"

// The tree of a variant's walk beside the board, free of painting. A tree of a few hundred
// nodes is drawn whole, as it is walked; a larger one as the path with the siblings of each of
// its nodes, placed by their turn in the variant's order of columns, so that the walked lie left
// of the path and the rest right of it.
class VariantTree {
 public:
  // Walks the variant's tree once, up to TreeScenes::kWholeLimit nodes, to see whether it is
  // drawn whole.
  VariantTree(int32_t n, const SearchVariant& variant);

  // The units across the whole tree; none where it is too large to draw whole.
  std::optional<double> whole_width() const;
  TreeScene Of(const VariantStepWalk& walk,
               double room = std::numeric_limits<double>::infinity()) const;

 private:
  TreeScene folded(const VariantStepWalk& walk) const;

  int32_t n_;
  std::vector<TreeNode> whole_;  // every node in the walk's order; empty where too many
  double width_ = 0;
};
