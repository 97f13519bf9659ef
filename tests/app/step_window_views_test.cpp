#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "depth_table.h"
#include "image_patches.h"
#include "step_tree_view.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "tree_estimate.h"
#include "tree_legend.h"
#include "walk_of.h"

namespace {

// The scene's node that is the current one, and the numbers of the path down to it.
size_t current_of(const TreeScene& scene) {
  for (size_t i = 0; i < scene.nodes.size(); ++i)
    if (scene.nodes[i].current) return i;
  return scene.nodes.size();
}

TEST_F(StepWindowTest, TheTreeFollowsTheWalkBothWaysAndAClickTakesTheWalkThere) {
  open(4);
  auto* tree = child<StepTreeView>("tree");
  press_times(Qt::Key_Right, 26);
  ASSERT_TRUE(tree->Scene().whole);
  EXPECT_EQ(tree->Scene().nodes.size(), 27u);
  EXPECT_EQ(tree->Scene().nodes[current_of(tree->Scene())].number, 27u);
  press(Qt::Key_Left);
  EXPECT_EQ(tree->Scene().nodes.size(), 26u);
  EXPECT_EQ(tree->Scene().nodes[current_of(tree->Scene())].number, 26u);
  // Node 12 lies on the path of node 26's left neighbour subtree: (1, 4, 2).
  QTest::mouseClick(tree, Qt::LeftButton, {}, tree->NodeCentre(11).toPoint());
  EXPECT_EQ(node(), 12u);
  EXPECT_EQ(status(), "Węzeł 12 z 61: wiersz 3, kolumna 2, obiecujący");

  // Each node by shape and colour, at the end of the walk.
  press(Qt::Key_End);
  const QImage image = tree->grab().toImage();
  // The node's colour painted unmixed close to its centre.
  const auto shows = [&](uint64_t number, QRgb colour) {
    const QPoint centre = tree->NodeCentre(size_t(number - 1)).toPoint();
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if ((image.pixel(centre + QPoint(dx, dy)) & 0xFFFFFF) == colour) return true;
    return false;
  };
  EXPECT_TRUE(shows(12, 0x1e5ac8));   // promising
  EXPECT_TRUE(shows(13, 0xc62828));   // refused
  EXPECT_TRUE(shows(27, 0x1b7a2e));   // a solution
  EXPECT_FALSE(shows(13, 0x1e5ac8));  // each by its own colour

  // A larger tree folded along the path: a click on a node to come goes to it.
  child<QSpinBox>("size")->setValue(8);
  type_into("node_field", "704");
  const TreeScene& folded = tree->Scene();
  ASSERT_FALSE(folded.whole);
  const size_t current = current_of(folded);
  EXPECT_EQ(folded.nodes[current].number, 704u);
  size_t ahead = 0;
  for (size_t i = 0; i < folded.nodes.size(); ++i)
    if (folded.nodes[i].mark == TreeMark::ToCome && folded.nodes[i].depth == 3) ahead = i;
  ASSERT_NE(ahead, 0u);
  const auto number = uint64_t(folded.nodes[ahead].number);
  const std::vector<int32_t> path = folded.path_of(ahead);
  QTest::mouseClick(tree, Qt::LeftButton, {}, tree->NodeCentre(ahead).toPoint());
  EXPECT_EQ(node(), number);
  EXPECT_EQ(std::vector<int32_t>(steps_of(form->OpenedStepWindow()->Walk()).columns() + 1,
                                 steps_of(form->OpenedStepWindow()->Walk()).columns() + 4),
            path);
  // The wheel zooms in, "Dopasuj" shows all again.
  QWheelEvent wheel(QPointF(100, 100), tree->mapToGlobal(QPointF(100, 100)), {}, {0, 240},
                    Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(tree, &wheel);
  EXPECT_GT(tree->Zoom(), 1.5);
  QTest::mouseClick(child<QToolButton>("fit"), Qt::LeftButton);
  EXPECT_EQ(tree->Zoom(), 1);
}

// Under the tree its legend names every mark, on the screen in the marks' own colours and for
// a screen reader in words, whole at every text scale.
TEST_F(StepWindowTest, TheTreesLegendNamesEveryMark) {
  StepWindow* window = open(8);
  auto* legend = child<TreeLegend>("tree_legend");
  const QString said = legend->accessibleDescription();
  for (const char* words :
       {"bursztynowy pierścień: węzeł sprawdzany teraz", "niebieskie koło: węzeł obiecujący",
        "czerwony krzyżyk: węzeł nieobiecujący", "zielony romb: rozwiązanie",
        "puste kółko: węzeł do sprawdzenia",
        "trójkąt z liczbą: tyle węzłów w zwiniętych gałęziach"})
    EXPECT_TRUE(said.contains(words)) << words;
  for (const double scale : {1.0, StepWindow::kScaleStep * StepWindow::kScaleStep}) {
    window->SetTextScale(scale);
    QTest::qWait(10);
    EXPECT_GE(legend->height(), legend->heightForWidth(legend->width())) << scale;
    const QImage shown = legend->grab().toImage();
    for (const QColor colour :
         {QColor(0xffb300), QColor(0x1e5ac8), QColor(0xc62828), QColor(0x1b7a2e)})
      EXPECT_GE(patches_of(shown, shown.rect(), colour.rgb() & 0xFFFFFF), 1)
          << colour.name().toStdString() << " at ×" << scale;
  }
}

TEST_F(StepWindowTest, TheDepthTableMatchesTheCountersAndTheWholeWalk) {
  open(8);
  type_into("node_field", "704");
  auto* depths = child<DepthTable>("depths");
  ASSERT_EQ(depths->rowCount(), 9);
  uint64_t checked = 0, promising = 0;
  const uint64_t whole_promising[] = {1, 8, 42, 140, 344, 568, 550, 312, 92};
  for (int d = 0; d <= 8; ++d) {
    const QStringList walked = depths->item(d, 1)->text().split(" z ");
    const QStringList good = depths->item(d, 2)->text().split(" z ");
    ASSERT_EQ(walked.size(), 2);
    checked += walked[0].toULongLong();
    promising += good[0].toULongLong();
    EXPECT_EQ(good[1].toULongLong(), whole_promising[d]);
    EXPECT_EQ(walked[1].toULongLong(), d == 0 ? 1 : 8 * whole_promising[d - 1]);
  }
  EXPECT_EQ(checked, child<QLabel>("checked")->text().toULongLong());
  EXPECT_EQ(promising, child<QLabel>("promising")->text().toULongLong());
  // Each column's bars on its own scale, the most at any depth of the whole walk: 568 promising
  // nodes at depth 5, and 8 · 568 checked at depth 6.
  for (int d = 0; d <= 8; ++d) {
    const DepthFigures& walked = steps_of(form->OpenedStepWindow()->Walk()).walked_at(d);
    const auto bar = [&](int column) {
      return depths->item(d, column)->data(DepthTable::kBarRole).value<DepthTable::Bar>();
    };
    EXPECT_DOUBLE_EQ(bar(1).walked, double(walked.checked) / (8 * 568)) << d;
    EXPECT_DOUBLE_EQ(bar(2).walked, double(walked.promising) / 568) << d;
    EXPECT_DOUBLE_EQ(bar(2).whole, double(whole_promising[d]) / 568) << d;
  }
  press(Qt::Key_Right);
  EXPECT_EQ(depths->item(8, 1)->text().split(" z ")[0].toULongLong(),
            steps_of(form->OpenedStepWindow()->Walk()).walked_at(8).checked);
}

// The whole tree is drawn only while its marks stay apart: n = 4 at the window's size, n = 5
// only in a wider window; then no two marks of a row overlap, nor two labels, and each of the 10
// solutions of n = 5 shows as a green diamond in the painted pixels.
TEST_F(StepWindowTest, TheWholeTreeOnlyWhileItsMarksStayApart) {
  StepWindow* window = open(4);
  auto* tree = child<StepTreeView>("tree");
  const auto expect_apart = [&](const std::string& where) {
    const TreeScene& scene = tree->Scene();
    for (size_t i = 0; i < scene.nodes.size(); ++i)
      for (size_t j = i + 1; j < scene.nodes.size(); ++j) {
        if (scene.nodes[i].depth != scene.nodes[j].depth) continue;
        ASSERT_FALSE(tree->MarkRect(i).intersects(tree->MarkRect(j))) << where << i << " " << j;
        const auto left = tree->LabelRect(i), right = tree->LabelRect(j);
        if (left && right) {
          ASSERT_FALSE(left->intersects(*right)) << where << i << " " << j;
        }
      }
  };
  for (int k = 0; k < 60; ++k) {
    ASSERT_TRUE(tree->Scene().whole);
    expect_apart("n = 4, node " + std::to_string(k + 1) + ": ");
    press(Qt::Key_Right);
  }
  EXPECT_TRUE(tree->LabelRect(1).has_value());  // room for the columns under the nodes

  child<QSpinBox>("size")->setValue(5);
  press(Qt::Key_End);
  EXPECT_FALSE(tree->Scene().whole);
  window->resize(2400, 800);
  QTRY_VERIFY(tree->Scene().whole);
  expect_apart("n = 5: ");
  const QImage image = tree->grab().toImage();
  EXPECT_EQ(patches_of(image, image.rect(), 0x1b7a2e), 10);
}

// A probe's m beside each row it has looked at: every row's where the rows stand apart, and where
// they stand too close for all, no label over another.
TEST(StepTreeTitles, AProbesLabelsNeverOverlap) {
  ProbeRandom random(1);
  TreeProbe probe(19);
  for (int k = 0; k < 11 && !probe.done(); ++k) {
    probe.Look();
    if (!probe.done()) probe.Choose(random);
  }
  probe.Look();
  TreeScenes scenes;
  StepTreeView tree;
  tree.ShowScene(scenes.OfProbe(probe), false);
  int looked = 0;
  for (int value : tree.Scene().promising_children) looked += value >= 0;
  for (const int height : {180, 260, 900}) {
    tree.resize(600, height);
    const auto labels = tree.ProbeLabels();
    for (size_t a = 0; a < labels.size(); ++a)
      for (size_t b = a + 1; b < labels.size(); ++b)
        EXPECT_FALSE(labels[a].first.intersects(labels[b].first))
            << height << ": " << a << ", " << b;
    EXPECT_GE(int(labels.size()), looked / 2) << height;
    if (height == 900) {
      EXPECT_EQ(int(labels.size()), looked) << "room for every row's";
    }
  }
}

// The titles over a folded tree stand apart at every width and type, a presentation's too.
TEST(StepTreeTitles, TheTwoTitlesNeverRunTogether) {
  for (const double points : {8.0, 12.0, 20.0, 30.0}) {
    for (const double width : {120.0, 200.0, 320.0, 640.0}) {
      QFont font;
      font.setPointSizeF(points);
      const QFont fitted = StepTreeView::TitlesFont(font, width);
      const QFontMetricsF metrics(fitted);
      EXPECT_LE(metrics.horizontalAdvance(StepTreeView::kWalkedTitle) +
                    metrics.horizontalAdvance(StepTreeView::kToComeTitle) +
                    metrics.averageCharWidth(),
                width)
          << points << " pt in " << width << " px";
      EXPECT_LE(fitted.pointSizeF(), points);
      if (width >= 640 && points <= 12) {
        EXPECT_EQ(fitted.pointSizeF(), points) << "room enough: as it was";
      }
    }
  }
}

// The folded tree keeps the count of the nodes walked left of its columns and the count of
// those to come right of them.
TEST_F(StepWindowTest, TheFoldsOfTheNodesWalkedStandLeftAndThoseToComeRight) {
  open(8);
  type_into("node_field", "704");
  auto* tree = child<StepTreeView>("tree");
  const TreeScene& scene = tree->Scene();
  ASSERT_FALSE(scene.whole);
  double left = 1e9, right = -1e9;
  for (size_t i = 0; i < scene.nodes.size(); ++i) {
    if (scene.nodes[i].depth == 0) continue;
    left = std::min(left, tree->NodeCentre(i).x());
    right = std::max(right, tree->NodeCentre(i).x());
  }
  int walked = 0, to_come = 0;
  for (const TreeFold& fold : scene.folds) {
    const QRectF band = tree->FoldRect(fold);
    if (fold.walked) {
      ++walked;
      EXPECT_LT(band.center().x(), left) << fold.depth;
    } else {
      ++to_come;
      EXPECT_GT(band.center().x(), right) << fold.depth;
    }
  }
  EXPECT_GT(walked, 0);
  EXPECT_GT(to_come, 0);
}

}  // namespace
