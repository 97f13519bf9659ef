/*
 * Checks the scenes that TreeScenes builds from a walk or a probe, and the texts that describe
 * them. Small boards are drawn whole and are checked for layout and marks. Larger ones are folded,
 * and there the drawn nodes and the folds together must account for the tree exactly. Node numbers
 * and fold counts in a folded scene depend on the SubtreeSizes passed along; with a null pointer
 * they are mostly unknown. Scene nodes refer to their parents by index into the same vector, which
 * is how the tests trace paths and compare positions.
 */
#include "step_tree.h"

#include <gtest/gtest.h>

#include <random>

#include "fast_search.h"
#include "known_boards.h"
#include "search_recorder.h"
#include "tree_texts.h"
#include "walk_numbers.h"

namespace {

size_t count_marks(const TreeScene& scene, TreeMark mark) {
  return size_t(std::count_if(scene.nodes.begin(), scene.nodes.end(),
                              [mark](const TreeNode& node) { return node.mark == mark; }));
}

// The numbers come out in the order of the scene's nodes. A node whose number is unknown would
// contribute 0, so this suits scenes that number their whole path.
std::vector<uint64_t> path_numbers(const TreeScene& scene) {
  std::vector<uint64_t> numbers;
  for (const TreeNode& node : scene.nodes)
    if (node.on_path) numbers.push_back(uint64_t(node.number));
  return numbers;
}

TEST(StepTree, SmallTreesAreDrawnWholeAsFarAsTheWalkHasGone) {
  TreeScenes scenes;
  for (int32_t n : {4, 5, 6}) {
    SCOPED_TRACE(n);
    const KnownBoard& known = known_board(n);
    StepWalk walk(n);
    while (walk.Forward()) {
    }
    // The walk is at its last node by now, so the scene must hold as many nodes as the board's
    // complete walk checks.
    const TreeScene scene = scenes.OfWalk(walk, nullptr);
    ASSERT_TRUE(scene.whole);
    ASSERT_EQ(scene.nodes.size(), size_t(known.checked()));
    EXPECT_EQ(count_marks(scene, TreeMark::Solution), size_t(known.solutions));
    // A solution has a mark of its own although it is also promising, so it is subtracted from the
    // known number of promising nodes.
    EXPECT_EQ(count_marks(scene, TreeMark::Promising), size_t(known.promising - known.solutions));
    // Each depth in the walk's order, a unit between siblings and more between the children of
    // different parents; each parent midway above its first and last child.
    std::vector<const TreeNode*> last(size_t(n) + 1, nullptr);
    // -1 can stand for "no child yet" because the loop asserts that x is above 0 for the nodes it
    // reads.
    std::vector<double> first_child(scene.nodes.size(), -1), last_child(scene.nodes.size(), -1);
    for (const TreeNode& node : scene.nodes) {
      ASSERT_GT(node.x, 0);
      ASSERT_LT(node.x, scene.width);
      if (const TreeNode* left = last[size_t(node.depth)]) {
        // Siblings are at least 1 apart and neighbours with different parents at least 1.6. The
        // 1e-9 allows for rounding in the floating-point positions.
        ASSERT_GE(node.x - left->x, left->parent == node.parent ? 1 - 1e-9 : 1.6 - 1e-9);
      }
      last[size_t(node.depth)] = &node;
      if (node.parent < 0) continue;
      const TreeNode& parent = scene.nodes[size_t(node.parent)];
      ASSERT_EQ(parent.depth + 1, node.depth);
      ASSERT_EQ(parent.mark, TreeMark::Promising);
      // Nodes of one parent arrive from left to right, so the first x seen is kept and the last
      // one is overwritten until the final child.
      if (first_child[size_t(node.parent)] < 0) first_child[size_t(node.parent)] = node.x;
      last_child[size_t(node.parent)] = node.x;
    }
    for (size_t i = 0; i < scene.nodes.size(); ++i) {
      if (first_child[i] >= 0) {
        ASSERT_NEAR(scene.nodes[i].x, (first_child[i] + last_child[i]) / 2, 1e-9);
      }
    }
    // Drawn whole only where the view is wide enough for it.
    EXPECT_FALSE(scenes.OfWalk(walk, nullptr, scene.width - 1).whole);
    EXPECT_TRUE(scenes.OfWalk(walk, nullptr, scene.width).whole);
  }
  // This walk is still at its root, so it is the board's size and not the number of walked nodes
  // that rules out drawing it whole.
  StepWalk seven(7);
  EXPECT_FALSE(scenes.OfWalk(seven, nullptr).whole);
}

TEST(StepTree, TheWholeTreeMarksThePathOfTheNode) {
  // n = 4, node 27: the first solution's queens 2 4 1 put, row 4 tried at column 3.
  TreeScenes scenes;
  StepWalk walk(4);
  for (int k = 1; k < 27; ++k) walk.Forward();
  const TreeScene scene = scenes.OfWalk(walk, nullptr);
  ASSERT_EQ(scene.nodes.size(), 27u);
  EXPECT_EQ(path_numbers(scene), (std::vector<uint64_t>{1, 19, 23, 24, 27}));
  // The scene ends where the walk stands, so the current node is the last one. In a whole tree
  // node k has index k - 1, hence path_of(26) for node 27.
  EXPECT_TRUE(scene.nodes.back().current);
  EXPECT_EQ(scene.nodes.back().mark, TreeMark::Solution);
  EXPECT_EQ(scene.path_of(26), (std::vector<int32_t>{2, 4, 1, 3}));
}

// Every node the folded tree draws with a number is that node of the walk, and the folds hold
// exactly the nodes it does not draw.
TEST(StepTree, TheFoldedTreeNumbersItsNodesAndCountsItsFolds) {
  SearchRecorder<FastSearch> engine;
  std::mt19937_64 random(20261217);
  TreeScenes scenes;
  for (int32_t n : {7, 8, 11}) {
    SCOPED_TRACE(n);
    const SubtreeSizes sizes(n, engine.count_table(n));
    const uint64_t total = uint64_t(known_board(n).checked());
    for (int trial = 0; trial < 30; ++trial) {
      StepWalk walk(n);
      // The first two trials fix the ends of the walk, node 1 and the last node, where one side of
      // the tree has nothing to fold. The rest draw from 1 to total.
      const uint64_t k = trial == 0 ? 1 : trial == 1 ? total : 1 + random() % total;
      ASSERT_TRUE(walk.GoToNode(k, sizes));
      const TreeScene scene = scenes.OfWalk(walk, &sizes);
      ASSERT_FALSE(scene.whole);
      uint64_t drawn = 0, walked = 0;
      for (size_t i = 0; i < scene.nodes.size(); ++i) {
        const TreeNode& node = scene.nodes[i];
        ++drawn;
        walked += node.mark != TreeMark::ToCome;
        ASSERT_NE(node.number, 0u);
        const std::vector<int32_t> path = scene.path_of(i);
        // node_number reads columns from index 1, so the path is shifted by one unused entry at
        // the front.
        std::vector<int32_t> columns(1, 0);
        columns.insert(columns.end(), path.begin(), path.end());
        ASSERT_EQ(node_number(columns.data(), int32_t(path.size()), sizes), node.number) << k;
        if (node.current) {
          ASSERT_EQ(node.number, k);
        }
      }
      BigCount folded = 0, folded_walked = 0;
      for (const TreeFold& fold : scene.folds) {
        ASSERT_TRUE(fold.nodes);
        folded += *fold.nodes;
        if (fold.walked) folded_walked += *fold.nodes;
      }
      // Two sums must close: drawn and folded nodes make up the tree, and those already walked
      // make up k, since the walk has checked exactly k nodes on reaching node k.
      EXPECT_EQ(drawn + folded, total) << k;
      EXPECT_EQ(walked + folded_walked, k) << k;
    }
  }
}

TEST(StepTree, AnUncountedTreeIsFoldedWithoutCounts) {
  TreeScenes scenes;
  StepWalk walk(16);
  for (int k = 1; k < 100; ++k) walk.Forward();
  const TreeScene scene = scenes.OfWalk(walk, nullptr);
  for (const TreeFold& fold : scene.folds) EXPECT_FALSE(fold.nodes);
  // Without subtree sizes two numbers are known: that of the current node, 100 after 99 steps, and
  // 1 for the root. 0 marks a number that is not known.
  for (const TreeNode& node : scene.nodes)
    EXPECT_EQ(node.number, node.current ? 100u : node.depth == 0 ? 1u : 0u);
}

TEST(StepTree, AProbeShowsTheChildrenItLookedAt) {
  for (int32_t n : {5, 12}) {
    SCOPED_TRACE(n);
    TreeScenes scenes;
    ProbeRandom random(3);
    TreeProbe probe(n);
    for (;;) {
      // Look comes before the scene is built and before done() is asked; Choose then goes one row
      // deeper, so the loop sees the probe once at each depth.
      probe.Look();
      const TreeScene scene = scenes.OfProbe(probe);
      EXPECT_TRUE(scene.probe);
      EXPECT_EQ(scene.whole, n == 5);
      size_t on_path = 0;
      for (const TreeNode& node : scene.nodes) on_path += node.on_path;
      // The root is at depth 0 and lies on the path as well, hence one node more than the depth.
      EXPECT_EQ(on_path, size_t(probe.depth() + 1));
      if (probe.depth() < n) {
        // The probe keeps its promising children as a bit mask, so the number of set bits is
        // compared with the scene's count. At depth n there is no further row to count.
        EXPECT_EQ(scene.promising_children[size_t(probe.depth())],
                  __builtin_popcount(probe.promising_children()));
      }
      if (probe.done()) break;
      probe.Choose(random);
    }
  }
}

TEST(StepTree, TextsOfNodesFoldsAndCounts) {
  TreeNode root;
  root.number = 1;
  EXPECT_EQ(tree_node_text(root), "Węzeł 1: korzeń");
  TreeNode node;
  node.depth = 4;
  node.column = 3;
  node.mark = TreeMark::Solution;
  node.number = 27;
  node.current = true;
  EXPECT_EQ(tree_node_text(node), "Węzeł 27: wiersz 4, kolumna 3, rozwiązanie (bieżący)");
  node.mark = TreeMark::ToCome;
  // With number 0 the text leaves the number out and begins with the row.
  node.number = 0;
  node.current = false;
  EXPECT_EQ(tree_node_text(node), "Wiersz 4, kolumna 3, jeszcze niesprawdzony");
  // The noun follows the Polish plural: 1234 ends in 4 and takes "węzły", while 5 takes "węzłów".
  EXPECT_EQ(tree_fold_text({3, true, 1234}),
            "Poniżej węzłów wiersza 3 na lewo od ścieżki: 1234 węzły, już "
            "sprawdzone");
  EXPECT_EQ(tree_fold_text({5, false, 5}),
            "Poniżej niesprawdzonych jeszcze węzłów wiersza 5: 5 węzłów do sprawdzenia");
  EXPECT_EQ(tree_fold_text({5, false, std::nullopt}),
            "Poniżej niesprawdzonych jeszcze węzłów wiersza 5: liczba węzłów będzie znana po "
            "policzeniu drzewa");
  // Counts below 10000 are written in full. Above that the unit is chosen after rounding: 999499
  // gives 999 tys., but 999500 would round to 1000 tys. and so becomes 1,0 mln. One decimal is
  // kept while the whole part has a single digit.
  const std::pair<uint64_t, const char*> counts[] = {{0, "0"},
                                                     {9999, "9999"},
                                                     {10000, "10 tys."},
                                                     {123456, "123 tys."},
                                                     {999499, "999 tys."},
                                                     {999500, "1,0 mln"},
                                                     {3449999, "3,4 mln"},
                                                     {18022684657, "18 mld"},
                                                     {4968057848, "5,0 mld"},
                                                     {4'969'000'000'000, "5,0 bln"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(short_count(count), text) << count;
}

}  // namespace
