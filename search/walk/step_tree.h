#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "big_count.h"
#include "board_path.h"
#include "step_walk.h"
#include "subtree_sizes.h"
#include "tree_estimate.h"

// The state-space tree beside the board, free of painting: the nodes to draw, where, and how
// each is marked. Small trees are drawn whole; larger ones as the current path with the siblings
// of each of its nodes, their subtrees folded into counts.

// Visited: a node of the whole tree walked without backtracking, passed without a test.
// FalseSolution: a full board a variant's test let through, whose queens attack each other.
enum class TreeMark { Promising, NonPromising, Solution, ToCome, Visited, FalseSolution };

struct TreeNode {
  double x = 0;        // across, in units of the scene's width
  int32_t depth = 0;   // down, one row a depth
  int32_t column = 0;  // the column of the node's queen in row `depth`; 0 for the root
  int32_t row = 0;     // its row where that is not its depth, as a variant may fill them
  TreeMark mark = TreeMark::Promising;
  int32_t parent = -1;   // its index among the scene's nodes; -1 for the root
  bool on_path = false;  // the current node or one above it
  bool current = false;
  bool dimmed = false;  // drawn faintly: not looked at by the probe shown
  BigCount number = 0;  // its place in the walk's order; 0 where not known yet
  bool operator==(const TreeNode&) const = default;
};

// The nodes below the siblings of one row that the folded tree does not draw: those walked
// already (left of the path) or still to come (right of it).
struct TreeFold {
  int32_t depth = 0;
  bool walked = false;
  std::optional<BigCount> nodes;  // unknown until the size is counted
  bool arrangements = false;      // counts whole arrangements, not nodes
  bool operator==(const TreeFold&) const = default;
};

struct TreeScene {
  int32_t n = 0;
  bool whole = false;  // every node of the walk so far, or the folded path
  bool probe = false;  // the path is a probe's, not the walk's
  double width = 0;    // nodes lie across 0 to width
  std::vector<TreeNode> nodes;
  std::vector<TreeFold> folds;
  // For a probe, the promising children found at each depth (m), -1 where not looked at yet.
  std::vector<int32_t> promising_children;
  // The row the path fills at each depth, named beside it, where a variant chooses the rows;
  // empty where each depth is its row.
  std::vector<int32_t> path_rows;

  // The path of node `index` from the root: its columns row by row.
  std::vector<int32_t> path_of(size_t index) const;
  bool operator==(const TreeScene&) const = default;
};

// The folded tree's margins on either side of the n columns, for the counts of its folds.
constexpr double kFoldMargin = 3;

// Places a whole tree's nodes (each after its parent, the root first) tidily: no two of a depth
// closer than a unit, sibling groups apart; `width` takes the units across.
void lay_out_tree(std::vector<TreeNode>& nodes, double& width);

// Makes the scenes of the walk's nodes and of a probe, keeping the counts of the rows of the
// path that it has asked for, so that a step recounts only the rows it changes.
class TreeScenes {
 public:
  // Trees of at most this many nodes can be drawn whole (every board to 6 × 6).
  static constexpr uint64_t kWholeLimit = 1000;

  // `sizes`: the subtrees' sizes of the walk's board, where it has been counted. A tree is drawn
  // whole where it is at most `room` units wide, the units the view can show readably.
  TreeScene OfWalk(const StepWalk& walk, const SubtreeSizes* sizes,
                   double room = std::numeric_limits<double>::infinity());
  TreeScene OfProbe(const TreeProbe& probe, double room = std::numeric_limits<double>::infinity());
  // The units across the whole tree of board n takes; none where it is too large to draw whole.
  std::optional<double> WholeWidth(int32_t n);

 private:
  struct WholeTree {
    int32_t n = 0;
    double width = 0;
    std::vector<TreeNode> nodes;  // in the walk's order
  };
  // The children of one node of the path and the sizes of their subtrees.
  struct Row {
    int32_t n = 0;
    int32_t depth = 0;  // of the children
    BoardPath prefix{};
    bool counted = false;
    BoardIndexed<uint64_t> size{};  // nodes of child j's subtree, the child included
  };
  const WholeTree* whole(int32_t n, double room);
  const Row& row(const int32_t* columns, int32_t depth, int32_t n, const SubtreeSizes* sizes);
  TreeScene folded(int32_t n, const int32_t* columns, int32_t depth, bool children_shown);

  std::optional<WholeTree> whole_;
  std::optional<int32_t> too_large_;  // the last size found too large to draw whole
  std::vector<Row> rows_;             // by the children's depth
};
