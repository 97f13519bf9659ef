#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "step_picture.h"
#include "step_tree_view.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "walk_frames.h"

namespace {

// The current node of the tree's scene.
BigCount current_number(const TreeScene& scene) {
  for (const TreeNode& node : scene.nodes)
    if (node.current) return node.number;
  return 0;
}

// Every column shows a place that another column, or none, asked for.
TEST_F(StepWindowTest, EveryPanelFollowsAPlaceItDidNotAskFor) {
  StepWindow* window = open(8);
  auto* tree = child<StepTreeView>("tree");
  auto* checked = child<QLabel>("checked");
  // A jump typed in the side column: the board column's words and the tree column follow.
  type_into("node_field", "100");
  EXPECT_EQ(node(), 100u);
  EXPECT_EQ(status().rfind("Węzeł 100 z 15\u00A0721: ", 0), 0u) << status();
  EXPECT_EQ(current_number(tree->Scene()), 100u);
  EXPECT_EQ(checked->text(), "100");
  // A command of the model that no panel gave.
  window->Model().Step(true);
  EXPECT_EQ(status().rfind("Węzeł 101 z", 0), 0u) << status();
  EXPECT_EQ(current_number(tree->Scene()), 101u);
  EXPECT_EQ(checked->text(), "101");

  // A probe stepped by the estimate's panel: the board's words, the tree and the listing are
  // the probe's, the walk's counters stay, greyed.
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  EXPECT_EQ(status().rfind("Próba losowa", 0), 0u) << status();
  EXPECT_TRUE(tree->Scene().probe);
  EXPECT_EQ(child<QListWidget>("pseudocode")->accessibleName(),
            "Losowa próba oszacowania w pseudokodzie");
  EXPECT_FALSE(checked->isEnabled());
  EXPECT_EQ(checked->text(), "101");
  // A step of the walk takes the board back.
  press(Qt::Key_Right);
  EXPECT_EQ(status().rfind("Węzeł 102 z", 0), 0u) << status();
  EXPECT_TRUE(checked->isEnabled());
  EXPECT_FALSE(tree->Scene().probe);
}

// The picture of a node, painted apart from any window as `krolowe --obraz` paints it, is the
// window's board and tree at that node, pixel for pixel.
TEST_F(StepWindowTest, ThePictureOfANodeIsTheWindowsViewOfIt) {
  StepWindow* window = open(6);
  for (const char* place : {"40", "1", "152"}) {
    type_into("node_field", place);
    auto* board = child<StepBoardView>("board");
    auto* tree = child<StepTreeView>("tree");
    WalkFrames frames;
    frames.Load(6);
    frames.SetSizes(board->size(), tree->size());
    // A copy of the window's session, as `krolowe --obraz` has its own.
    StepSession session = window->Model().Session();
    frames.Show(session);
    const QImage apart = step_picture(frames.board(), frames.tree(), nullptr,
                                      views_layout(frames.board(), frames.tree(), nullptr));
    const QImage shown = step_picture(*board, *tree, nullptr, views_layout(*board, *tree, nullptr));
    EXPECT_EQ(apart.size(), shown.size()) << place;
    EXPECT_TRUE(apart == shown) << "node " << place;
  }
}

}  // namespace
