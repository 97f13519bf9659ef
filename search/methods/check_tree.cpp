#include "check_tree.h"

#include "solution_search.h"

namespace {

// How many checks lie below a node of `depth` that are not drawn, its own included: the nodes of
// its whole subtree, or the arrangements that begin with it.
BigCount below(const ExhaustiveWalk& walk, int32_t depth) {
  return walk.arrangements() ? factorial(walk.n() - depth)
                             : full_tree_nodes(walk.n(), walk.n() - depth);
}

TreeMark mark_of(const ExhaustiveWalk& walk, const int32_t* path, int32_t depth) {
  if (depth < walk.n()) return TreeMark::Visited;
  return first_refused_row(path, depth) ? TreeMark::NonPromising : TreeMark::Solution;
}

}  // namespace

TreeScene check_tree_scene(const ExhaustiveWalk& walk) {
  const int32_t n = walk.n(), depth = walk.depth();
  const bool arrangements = walk.arrangements();
  TreeScene scene{n, false, false, n + 2 * kFoldMargin, {}, {}, {}};
  TreeNode root;
  root.x = kFoldMargin + n / 2.0;
  root.on_path = true;
  root.mark = TreeMark::Visited;
  root.number = arrangements ? 0 : 1;
  scene.nodes.push_back(root);
  int32_t parent = 0;
  BoardPath path{};
  BigCount number = 1;  // of the path's node above the row, in the tree's order
  const int32_t rows = depth + (depth < n ? 1 : 0);
  for (int32_t r = 1; r <= rows; ++r) {
    const int32_t on_path = r <= depth ? walk.columns()[r] : 0;
    int32_t next_parent = parent;
    BigCount walked = 0, to_come = 0;
    BigCount at = number + 1;
    for (int32_t j = 1; j <= n; ++j) {
      bool taken = false;  // by a queen above, in an arrangement
      for (int32_t above = 1; arrangements && above < r; ++above) taken |= path[above] == j;
      if (taken) continue;
      path[r] = j;
      TreeNode node;
      node.x = kFoldMargin + j - 0.5;
      node.depth = r;
      node.column = j;
      node.parent = parent;
      node.on_path = j == on_path;
      node.mark = on_path && j <= on_path ? mark_of(walk, path.data(), r) : TreeMark::ToCome;
      if (!arrangements) node.number = at;
      if (node.on_path) {
        next_parent = int32_t(scene.nodes.size());
        number = at;
      }
      // A node drawn stands for the checks below it, folded: the nodes of its subtree, or the
      // arrangements it begins where it is not one itself.
      const BigCount hidden = arrangements ? (r < n ? below(walk, r) : 0) : below(walk, r) - 1;
      if (on_path && j < on_path) walked += hidden;
      if (!on_path || j > on_path) to_come += j == on_path ? 0 : hidden;
      at += below(walk, r);
      scene.nodes.push_back(node);
    }
    if (r <= depth) path[r] = on_path;
    parent = next_parent;
    if (walked) scene.folds.push_back({r, true, walked, arrangements});
    if (to_come) scene.folds.push_back({r, false, to_come, arrangements});
  }
  scene.nodes[size_t(parent)].current = true;
  if (arrangements) scene.nodes[size_t(parent)].number = walk.check();
  return scene;
}
