/*
 * Turns a walk or a probe into a scene of nodes with places, marks and numbers. A small board's
 * tree is walked to its end once, laid out and kept in `whole_`; OfWalk cuts it at the current
 * node, and OfProbe dims what the probe has not reached. Where that tree is too large or too wide,
 * both start from folded(), and OfWalk then adds numbers and folds from the subtree sizes kept in
 * `rows_`. A parent stands before its children in `nodes`, and the layout and both scenes rely on
 * that order.
 */
#include "step_tree.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "walk_numbers.h"

namespace {

TreeMark mark_of(StepWalk::Verdict verdict) {
  switch (verdict) {
    case StepWalk::Verdict::Promising:
      return TreeMark::Promising;
    case StepWalk::Verdict::NonPromising:
      return TreeMark::NonPromising;
    case StepWalk::Verdict::Solution:
      break;
  }
  return TreeMark::Solution;
}

// The mark of the node at columns[1..depth] once it has been checked.
TreeMark checked_mark(const int32_t* columns, int32_t depth, int32_t n) {
  // Only the last queen is tested, so the rows above must already be free of attacks. Columns 1, 1
  // give attacker row 1 and a refused node; columns 1, 3 on board 4 give a promising one.
  if (first_attacker(columns, depth) != 0) return TreeMark::NonPromising;
  return depth == n ? TreeMark::Solution : TreeMark::Promising;
}

int32_t promising_in_row(const TreeScene& scene, int32_t parent) {
  int32_t m = 0;
  for (const TreeNode& node : scene.nodes)
    m += node.parent == parent &&
         (node.mark == TreeMark::Promising || node.mark == TreeMark::Solution);
  return m;
}

// The leftmost and rightmost place taken at each depth of a subtree, its root at 0.
struct Contour {
  // Places are relative to the subtree's own root, so a parent must add the child's shift before
  // comparing them.
  std::vector<double> left, right;
};

// Between siblings one unit; between the children of different parents a wider gap, so that
// each node's children read as a group.
constexpr double kSiblingGap = 1, kGroupGap = 1.6;

// Places the children of node `i` as close as their subtrees allow, depth by depth, and the
// node midway above its first and last child; `offset` is each node's place from its parent.
Contour place(size_t i, const std::vector<std::vector<size_t>>& children,
              std::vector<double>& offset) {
  const std::vector<size_t>& kids = children[i];
  if (kids.empty()) return {{0}, {0}};
  // `row` gathers the outline of the children placed so far, measured from the first child; `at`
  // holds each child's place on that scale.
  Contour row = place(kids[0], children, offset);
  std::vector<double> at{0};
  for (size_t k = 1; k < kids.size(); ++k) {
    const Contour next = place(kids[k], children, offset);
    double shift = std::numeric_limits<double>::lowest();
    // Only depths both sides reach can collide, and the largest need wins. Two siblings with two
    // leaves each, at -0.5 and 0.5, need 1 at their own depth but 0.5 + 0.5 + 1.6 = 2.6 one below,
    // so they stand 2.6 apart.
    for (size_t d = 0; d < std::min(row.right.size(), next.left.size()); ++d)
      shift = std::max(shift, row.right[d] - next.left[d] + (d == 0 ? kSiblingGap : kGroupGap));
    at.push_back(shift);
    for (size_t d = 0; d < next.left.size(); ++d) {
      if (d < row.left.size()) {
        // At a shared depth the new child lies right of the earlier ones, so only the right edge
        // moves; below their reach it supplies both edges.
        row.right[d] = next.right[d] + shift;
      } else {
        row.left.push_back(next.left[d] + shift);
        row.right.push_back(next.right[d] + shift);
      }
    }
  }
  // Three leaves at 0, 1 and 2 have their middle at 1 and get the offsets -1, 0 and 1.
  const double middle = (at.front() + at.back()) / 2;
  for (size_t k = 0; k < kids.size(); ++k) offset[kids[k]] = at[k] - middle;
  Contour contour{{0}, {0}};
  for (size_t d = 0; d < row.left.size(); ++d) {
    contour.left.push_back(row.left[d] - middle);
    contour.right.push_back(row.right[d] - middle);
  }
  return contour;
}

}  // namespace

void lay_out_tree(std::vector<TreeNode>& nodes, double& width) {
  std::vector<std::vector<size_t>> children(nodes.size());
  // Starts at 1 because the root's parent is -1, which is no index.
  for (size_t i = 1; i < nodes.size(); ++i) children[size_t(nodes[i].parent)].push_back(i);
  std::vector<double> offset(nodes.size(), 0);
  place(0, children, offset);
  double low = 0, high = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    nodes[i].x = i == 0 ? 0 : nodes[size_t(nodes[i].parent)].x + offset[i];
    low = std::min(low, nodes[i].x);
    high = std::max(high, nodes[i].x);
  }
  // Puts the leftmost node half a unit from the edge: places from -1 to 1 become 0.5 to 2.5 in a
  // width of 3.
  for (TreeNode& node : nodes) node.x += 0.5 - low;
  width = high - low + 1;
}

std::vector<int32_t> TreeScene::path_of(size_t index) const {
  std::vector<int32_t> path;
  // Climbs from the node and puts each column in front, so row 1 comes first; the root gives an
  // empty path.
  for (auto i = int32_t(index); i >= 0 && nodes[size_t(i)].depth > 0; i = nodes[size_t(i)].parent)
    path.insert(path.begin(), nodes[size_t(i)].column);
  return path;
}

const TreeScenes::WholeTree* TreeScenes::whole(int32_t n, double room) {
  // A tree too wide for this room stays kept, since another call may bring more room. The pointer
  // returned leads into `whole_` and must not be held once another board's tree replaces it.
  if (whole_ && whole_->n == n) return whole_->width <= room ? &*whole_ : nullptr;
  if (too_large_ == n) return nullptr;
  WholeTree tree{n, 0, {}};
  StepWalk walk(n);
  BoardIndexed<int32_t> path{};  // the index of the path's node at each depth
  do {
    // Tested before adding, so a tree of exactly kWholeLimit nodes still passes.
    if (tree.nodes.size() == kWholeLimit) {
      too_large_ = n;
      return nullptr;
    }
    const int32_t d = walk.depth();
    TreeNode node;
    node.depth = d;
    node.column = d ? walk.columns()[d] : 0;
    node.mark = mark_of(walk.verdict());
    // The walk goes down before it goes across, so the last node stored at depth d - 1 is the
    // parent.
    node.parent = d ? path[d - 1] : -1;
    // Node number k lands at index k - 1, which lets OfWalk take the nodes walked so far off the
    // front.
    node.number = walk.node();
    path[d] = int32_t(tree.nodes.size());
    tree.nodes.push_back(node);
  } while (walk.Forward());
  lay_out_tree(tree.nodes, tree.width);
  whole_ = std::move(tree);
  return whole_->width <= room ? &*whole_ : nullptr;
}

std::optional<double> TreeScenes::WholeWidth(int32_t n) {
  const WholeTree* tree = whole(n, std::numeric_limits<double>::infinity());
  return tree ? std::optional<double>(tree->width) : std::nullopt;
}

// The path above the children is the key, not the column chosen among them, so a step to a sibling
// reuses the row. Use the reference before the next call, which may resize `rows_`.
const TreeScenes::Row& TreeScenes::row(const int32_t* columns, int32_t depth, int32_t n,
                                       const SubtreeSizes* sizes) {
  if (rows_.size() <= size_t(depth)) rows_.resize(size_t(depth) + 1);
  Row& row = rows_[size_t(depth)];
  bool same = row.n == n && row.depth == depth && row.counted == (sizes != nullptr);
  for (int32_t r = 1; same && r < depth; ++r) same = row.prefix[r] == columns[r];
  if (same) return row;
  row = Row{n, depth, {}, sizes != nullptr, {}};
  for (int32_t r = 1; r < depth; ++r) row.prefix[r] = columns[r];
  if (!sizes) return row;
  BoardPath path{};
  std::copy(columns + 1, columns + depth, path.begin() + 1);
  for (int32_t j = 1; j <= n; ++j) {
    path[depth] = j;
    row.size[j] =
        first_attacker(path.data(), depth) ? 1 : sizes->checked(sizes->of(path.data(), depth));
  }
  return row;
}

TreeScene TreeScenes::folded(int32_t n, const int32_t* columns, int32_t depth,
                             bool children_shown) {
  TreeScene scene{n, false, false, n + 2 * kFoldMargin, {}, {}, {}};
  TreeNode root;
  root.x = kFoldMargin + n / 2.0;
  root.on_path = true;
  scene.nodes.push_back(root);
  int32_t parent = 0;
  BoardPath path{};
  const int32_t rows = depth + (children_shown ? 1 : 0);
  for (int32_t r = 1; r <= rows; ++r) {
    int32_t next_parent = parent;
    for (int32_t j = 1; j <= n; ++j) {
      path[r] = j;
      TreeNode node;
      // On board 8 the columns stand at 3.5 to 10.5 in a width of 14, with the root at 7.
      node.x = kFoldMargin + j - 0.5;
      node.depth = r;
      node.column = j;
      node.parent = parent;
      node.mark = checked_mark(path.data(), r, n);
      node.on_path = r <= depth && j == columns[r];
      if (node.on_path) next_parent = int32_t(scene.nodes.size());
      scene.nodes.push_back(node);
    }
    // The loop left n in path[r]; the rows below must be tested against the path's own queen.
    if (r <= depth) path[r] = columns[r];
    parent = next_parent;
  }
  // A row of children has no node on the path, so `parent` is still the current node after it.
  scene.nodes[size_t(parent)].current = true;
  return scene;
}

TreeScene TreeScenes::OfWalk(const StepWalk& walk, const SubtreeSizes* sizes, double room) {
  const int32_t n = walk.n();
  if (const WholeTree* tree = whole(n, room)) {
    TreeScene scene{n, true, false, tree->width, {}, {}, {}};
    scene.nodes.assign(tree->nodes.begin(), tree->nodes.begin() + int64_t(walk.node()));
    for (auto i = int32_t(walk.node()) - 1; i >= 0; i = scene.nodes[size_t(i)].parent)
      scene.nodes[size_t(i)].on_path = true;
    scene.nodes.back().current = true;
    return scene;
  }
  const int32_t depth = walk.depth();
  const bool expands = walk.verdict() == StepWalk::Verdict::Promising;
  TreeScene scene = folded(n, walk.columns(), depth, expands);
  // Left of the path, the nodes walked; right of it and below the current node, those to come.
  for (TreeNode& node : scene.nodes)
    if (node.depth > 0 && (node.depth > depth || node.column > walk.columns()[node.depth]))
      node.mark = TreeMark::ToCome;
  scene.nodes[0].number = 1;
  size_t first = 1;   // the first node of the row
  uint64_t base = 1;  // the number of the path's node above the row
  for (int32_t r = 1; r <= depth + (expands ? 1 : 0); ++r, first += size_t(n)) {
    const Row& sizes_of = row(walk.columns(), r, n, sizes);
    const int32_t path_column = r <= depth ? walk.columns()[r] : 0;
    // A node's first child has the next number, and each sibling follows the whole subtree before
    // it. On board 4 the root's children have subtrees of 17, 13, 13 and 17 nodes, so their
    // numbers are 2, 19, 32 and 45; with the path in column 2, 16 nodes are folded on the left and
    // 12 + 16 = 28 on the right.
    uint64_t number = base + 1, walked = 0, to_come = 0;
    for (int32_t j = 1; j <= n; ++j) {
      TreeNode& node = scene.nodes[first + size_t(j - 1)];
      if (sizes) node.number = number;
      if (j == path_column) base = number;
      number += sizes_of.size[j];
      if (j != path_column) (j < path_column ? walked : to_come) += sizes_of.size[j] - 1;
    }
    const auto fold = [&](bool left, uint64_t nodes) {
      if (sizes && nodes == 0) return;
      scene.folds.push_back({r, left, sizes ? std::optional(nodes) : std::nullopt});
    };
    // In the row of children `path_column` is 0, so there is no left fold and all their subtrees
    // count as still to come.
    if (path_column > 1) fold(true, walked);
    if (path_column < n) fold(false, to_come);
  }
  // The walk knows its own number even where no sizes are counted.
  for (TreeNode& node : scene.nodes)
    if (node.current) node.number = walk.node();
  return scene;
}

TreeScene TreeScenes::OfProbe(const TreeProbe& probe, double room) {
  const int32_t n = probe.n(), depth = probe.depth();
  const int32_t* columns = probe.columns();
  const bool children_shown = probe.looked() && depth < n;
  TreeScene scene;
  if (const WholeTree* tree = whole(n, room)) {
    scene = TreeScene{n, true, true, tree->width, tree->nodes, {}, {}};
    for (TreeNode& node : scene.nodes) node.dimmed = true;
    size_t at = 0;
    scene.nodes[0].on_path = true;
    scene.nodes[0].dimmed = false;
    for (int32_t r = 1; r <= depth + (children_shown ? 1 : 0); ++r) {
      // Keeps the current node when the row searched is that of its children.
      size_t next = at;
      for (size_t i = at + 1; i < scene.nodes.size(); ++i) {
        TreeNode& node = scene.nodes[i];
        if (node.parent != int32_t(at)) continue;
        node.dimmed = false;
        if (r <= depth && node.column == columns[r]) {
          node.on_path = true;
          next = i;
        }
      }
      at = next;
    }
    scene.nodes[at].current = true;
  } else {
    scene = folded(n, columns, depth, children_shown);
  }
  scene.probe = true;
  // The promising children counted at each node of the probe's path.
  scene.promising_children.assign(size_t(n) + 1, -1);
  for (size_t i = 0; i < scene.nodes.size(); ++i) {
    const TreeNode& node = scene.nodes[i];
    // Nodes off the path are passed over, so a depth the probe has not looked below keeps its -1.
    if (!node.on_path || node.dimmed) continue;
    if (node.depth < depth || (node.depth == depth && children_shown))
      scene.promising_children[size_t(node.depth)] = promising_in_row(scene, int32_t(i));
  }
  return scene;
}
