/*
 * Builds the scene of the search tree for the node a walk stands on. The constructor runs a walk
 * of its own and keeps all nodes in walk order if they fit the limit; Of then copies the part
 * walked so far, or, where the tree is too large or too wide, has folded rebuild just the path and
 * its siblings from the rules. The walk given to Of must have the same n and variant, because its
 * node number serves as an index into the stored nodes.
 */
#include "variant_tree.h"

namespace {

using Verdict = VariantStepWalk::Verdict;

TreeMark mark_of(const VariantStepWalk& walk) {
  switch (walk.verdict()) {
    case Verdict::Root:
    case Verdict::Promising:
      return TreeMark::Promising;
    case Verdict::NonPromising:
      return TreeMark::NonPromising;
    case Verdict::Solution:
      break;
  }
  return walk.true_solution() ? TreeMark::Solution : TreeMark::FalseSolution;
}

// The mark a square of the row gets once checked.
TreeMark checked_mark(const VariantRules& rules, const VariantPlace& before, int32_t row,
                      int32_t column) {
  // Works on a copy and follows the order of the walk's own check, so a sibling gets the mark it
  // had when the walk stood on it.
  VariantPlace place = before;
  if (!rules.place_queen(place, row, column)) return TreeMark::NonPromising;
  if (place.unfilled) return TreeMark::Promising;
  return rules.true_solution(place) ? TreeMark::Solution : TreeMark::FalseSolution;
}

}  // namespace

VariantTree::VariantTree(int32_t n, const SearchVariant& variant) : n_(n) {
  VariantStepWalk walk(n, variant);
  std::vector<int32_t> path{0};  // the index of the path's node at each depth
  do {
    // Tested before a node is added: a tree of exactly the limit is kept, and one node more
    // empties the list.
    if (whole_.size() == TreeScenes::kWholeLimit) {
      whole_.clear();
      return;
    }
    const int32_t d = walk.depth();
    TreeNode node;
    node.depth = d;
    node.column = walk.column();
    node.row = walk.row();
    node.mark = mark_of(walk);
    // A parent comes before its children in the walk, so the last index stored one depth up is
    // this node's parent.
    node.parent = d ? path[size_t(d - 1)] : -1;
    node.number = walk.node();
    path.resize(size_t(d) + 1);
    path[size_t(d)] = int32_t(whole_.size());
    whole_.push_back(node);
  } while (walk.Forward());
  lay_out_tree(whole_, width_);
}

std::optional<double> VariantTree::whole_width() const {
  return whole_.empty() ? std::nullopt : std::optional(width_);
}

TreeScene VariantTree::Of(const VariantStepWalk& walk, double room) const {
  TreeScene scene;
  if (!whole_.empty() && width_ <= room) {
    scene = TreeScene{n_, true, false, width_, {}, {}, {}, {}};
    scene.nodes.assign(whole_.begin(), whole_.begin() + int64_t(walk.node()));
    // Node number k lies at index k - 1; the parent links lead up to the root, whose parent is -1.
    for (auto i = int32_t(walk.node()) - 1; i >= 0; i = scene.nodes[size_t(i)].parent)
      scene.nodes[size_t(i)].on_path = true;
    scene.nodes.back().current = true;
  } else {
    scene = folded(walk);
  }
  if (walk.variant().fewest_free_first) {
    // Entry d is the row filled at depth d, with 0 for the root. A promising node adds the row its
    // waiting children belong to.
    scene.path_rows.assign(1, 0);
    for (int32_t d = 1; d <= walk.depth(); ++d) scene.path_rows.push_back(walk.level(d).row);
    if (walk.verdict() == Verdict::Promising)
      scene.path_rows.push_back(walk.rules().next_row(walk.place()));
  }
  return scene;
}

TreeScene VariantTree::folded(const VariantStepWalk& walk) const {
  const VariantRules& rules = walk.rules();
  const std::vector<int32_t>& order = rules.order();
  TreeScene scene{n_, false, false, n_ + 2 * kFoldMargin, {}, {}, {}, {}};
  TreeNode root;
  root.x = kFoldMargin + n_ / 2.0;
  root.on_path = true;
  root.number = 1;
  scene.nodes.push_back(root);
  // Below a promising node its children wait, all still to come.
  const bool expands = walk.verdict() == Verdict::Promising || walk.verdict() == Verdict::Root;
  const int32_t depth = walk.depth();
  int32_t parent = 0;
  uint64_t parent_number = 1;
  for (int32_t d = 1; d <= depth + (expands ? 1 : 0); ++d) {
    const bool below = d > depth;
    const VariantPlace& before = below ? walk.place() : walk.level(d).before;
    const int32_t row = below ? rules.next_row(walk.place()) : walk.level(d).row;
    // For the waiting children this index is past the end, so none of them is on the path and
    // level(d) is not read for them.
    const size_t at = below ? order.size() : walk.level(d).at;
    int32_t next_parent = parent, left = 0;
    for (size_t i = 0; i < order.size(); ++i) {
      if (!rules.tried(before, row, order[i])) continue;
      TreeNode node;
      node.x = kFoldMargin + double(i) + 0.5;
      node.depth = d;
      node.column = order[i];
      node.row = row;
      node.parent = parent;
      node.on_path = i == at;
      node.mark = !below && i <= at ? checked_mark(rules, before, row, order[i]) : TreeMark::ToCome;
      left += i < at;
      if (node.on_path) {
        node.number = walk.level(d).number;
        next_parent = int32_t(scene.nodes.size());
      }
      scene.nodes.push_back(node);
    }
    // The nodes below the walked siblings follow from the numbers of the path, where known.
    if (!below && left > 0 && parent_number && walk.level(d).number) {
      // The numbers between parent and node cover the walked siblings and all their descendants.
      // With parent 5, node 14 and 2 siblings to the left, 14 - 5 - 1 - 2 = 6 nodes are folded.
      const uint64_t walked = walk.level(d).number - parent_number - 1 - uint64_t(left);
      if (walked > 0) scene.folds.push_back({d, true, walked});
    }
    if (!below) parent_number = walk.level(d).number;
    // Changed only after the whole row, since siblings share a parent. Waiting children leave it
    // alone, so it ends as the current node.
    parent = next_parent;
  }
  scene.nodes[size_t(parent)].current = true;
  return scene;
}
