#include "step_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <map>
#include <memory>

#include "depth_table.h"
#include "estimate_panel.h"
#include "estimate_plot.h"
#include "image_patches.h"
#include "known_boards.h"
#include "main_window_test.h"
#include "picture_folder.h"
#include "probe_texts.h"
#include "step_board_view.h"
#include "step_tree_view.h"
#include "t_application.h"
#include "unit1.h"
#include "window_driver.h"

namespace {

class StepWindowTest : public MainWindowTest<> {
 protected:
  StepWindow* open(int n) {
    StepWindow* window = form->OpenStepWindow(n);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
  }
  template <class Widget>
  Widget* child(const char* name) {
    Widget* widget = form->OpenedStepWindow()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // A key as the user presses it, to whatever has the focus, or to the window.
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = form->OpenedStepWindow();
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key(key), modifiers);
  }
  void press_times(int key, int times) {
    for (int k = 0; k < times; ++k) press(key);
  }
  std::string status() { return child<QLabel>("status")->text().toStdString(); }
  uint64_t node() { return form->OpenedStepWindow()->Walk().node(); }
  std::string message() { return child<QLabel>("message")->text().toStdString(); }
  void type_into(const char* field, const std::string& text) {
    auto* edit = child<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Columns of the queens the board paints, row by row; 0 for a row without one. Looks at the
  // bottom left of each cell, where no mark is drawn, the cells placed from the picture's own
  // width rather than from the view's geometry: n whole squares from the top left.
  std::vector<int> queens_shown(int n) {
    const QImage image = child<StepBoardView>("board")->grab().toImage();
    const int side = image.width() / n;
    std::vector<int> columns;
    for (int r = 1; r <= n; ++r) {
      int found = 0;
      for (int c = 1; c <= n; ++c) {
        const QRgb colour =
            image.pixel((c - 1) * side + side / 6, r * side - 1 - side / 6) & 0xFFFFFF;
        if (colour == PictureFolder::kWhiteQueen || colour == PictureFolder::kGreyQueen) found = c;
      }
      columns.push_back(found);
    }
    return columns;
  }
};

TEST_F(StepWindowTest, KeysStepForwardsBackwardsAndToBothEnds) {
  open(4);
  EXPECT_EQ(status(), "Węzeł 1 z 61: korzeń");
  press_times(Qt::Key_Right, 26);
  EXPECT_EQ(status(), "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1");
  EXPECT_EQ(queens_shown(4), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(child<QLabel>("checked")->text(), "27");
  EXPECT_EQ(child<QLabel>("promising")->text(), "9");
  EXPECT_EQ(child<QLabel>("non_promising")->text(), "18");
  EXPECT_EQ(child<QLabel>("solutions")->text(), "1");
  EXPECT_EQ(child<QLabel>("depth")->text(), "4");
  press(Qt::Key_Left);
  EXPECT_EQ(status(), "Węzeł 26 z 61: wiersz 4, kolumna 2, nieobiecujący");
  EXPECT_EQ(queens_shown(4), (std::vector<int>{2, 4, 1, 0}));
  press(Qt::Key_End);
  EXPECT_EQ(node(), 61u);
  EXPECT_FALSE(child<QPushButton>("forward")->isEnabled());
  press(Qt::Key_Right);
  EXPECT_EQ(node(), 61u);
  press(Qt::Key_Home);
  EXPECT_EQ(node(), 1u);
  EXPECT_FALSE(child<QPushButton>("back")->isEnabled());
  EXPECT_TRUE(errors.empty());
}

TEST_F(StepWindowTest, KeysReachTheWalkFromButtonsAndSlidersButNotFromTextFields) {
  open(4);
  child<QPushButton>("save")->setFocus();
  press(Qt::Key_Right);
  child<QSlider>("speed")->setFocus();
  press(Qt::Key_Right);
  EXPECT_EQ(node(), 3u);
  const int speed = child<QSlider>("speed")->value();
  press(Qt::Key_Plus);
  EXPECT_GT(child<QSlider>("speed")->value(), speed);
  press(Qt::Key_Minus);
  EXPECT_EQ(child<QSlider>("speed")->value(), speed);
  press(Qt::Key_Equal);  // "+" without Shift
  EXPECT_GT(child<QSlider>("speed")->value(), speed);
  press(Qt::Key_Minus);

  child<QLineEdit>("node_field")->setFocus();
  press(Qt::Key_Right);
  press(Qt::Key_Left);
  press(Qt::Key_Home);
  EXPECT_EQ(node(), 3u);
  // Space plays and pauses; Enter presses the button that has the focus.
  child<QPushButton>("forward")->setFocus();
  press(Qt::Key_Space);
  EXPECT_TRUE(form->OpenedStepWindow()->Playing());
  press(Qt::Key_Space);
  EXPECT_FALSE(form->OpenedStepWindow()->Playing());
  const uint64_t paused = node();
  press(Qt::Key_Return);
  EXPECT_EQ(node(), paused + 1);
}

TEST_F(StepWindowTest, StepsOfAQueenAndOfASolution) {
  open(4);
  child<QComboBox>("step_size")->setCurrentIndex(int(StepWindow::StepSize::Queen));
  press(Qt::Key_Right);
  EXPECT_EQ(status(), "Węzeł 2 z 61: wiersz 1, kolumna 1, obiecujący");
  press(Qt::Key_Right);
  EXPECT_EQ(status(), "Węzeł 5 z 61: wiersz 2, kolumna 3, obiecujący");
  press(Qt::Key_Left);
  EXPECT_EQ(node(), 2u);

  child<QComboBox>("step_size")->setCurrentIndex(int(StepWindow::StepSize::Solution));
  press(Qt::Key_Right);
  EXPECT_EQ(node(), 27u);
  press(Qt::Key_Right);
  EXPECT_EQ(status(), "Węzeł 39 z 61: wiersz 4, kolumna 2, rozwiązanie nr 2");
  EXPECT_EQ(queens_shown(4), (std::vector<int>{3, 1, 4, 2}));
  press(Qt::Key_Right);
  EXPECT_EQ(node(), 39u);
  EXPECT_EQ(message(), "Po tym węźle nie ma już rozwiązań.");
  press(Qt::Key_PageUp);
  EXPECT_EQ(node(), 27u);
  press(Qt::Key_PageUp);
  EXPECT_EQ(node(), 27u);
  EXPECT_EQ(message(), "Przed tym węzłem nie ma rozwiązań.");
  press(Qt::Key_PageDown);
  EXPECT_EQ(node(), 39u);
  EXPECT_EQ(message(), "");
}

TEST_F(StepWindowTest, PlayingAtTopSpeedWalksToTheEndAndStops) {
  StepWindow* window = open(8);
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->maximum());
  EXPECT_EQ(child<QLabel>("speed_label")->text(), "10000 węzłów/s");
  window->TogglePlay();
  EXPECT_EQ(child<QPushButton>("play")->text(), "Wstrzymaj");
  // 15,721 nodes at 10,000 a second; the timeout only guards against a walk that never ends.
  QTRY_VERIFY_WITH_TIMEOUT(!window->Playing(), 60'000);
  EXPECT_EQ(node(), 15721u);
  EXPECT_EQ(window->Walk().solutions(), 92u);
  EXPECT_EQ(child<QPushButton>("play")->text(), "Odtwarzaj");
  EXPECT_FALSE(child<QPushButton>("play")->isEnabled());
  EXPECT_EQ(status(), "Węzeł 15721 z 15721: wiersz 2, kolumna 8, nieobiecujący");
}

TEST_F(StepWindowTest, GoingToANodeAndASolutionAndWrongNumbers) {
  open(4);
  type_into("node_field", "27");
  EXPECT_EQ(status(), "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1");
  EXPECT_EQ(message(), "");
  type_into("node_field", "abc");
  EXPECT_EQ(message(), "„abc” nie jest liczbą całkowitą. Wpisz numer od 1 do 61.");
  type_into("node_field", "0");
  EXPECT_EQ(message(),
            "Drzewo ma 61 węzłów, więc nie ma węzła o numerze 0. Wpisz numer od 1 do 61.");
  type_into("node_field", "18446744073709551616");
  EXPECT_EQ(node(), 27u);
  type_into("solution_field", "2");
  EXPECT_EQ(status(), "Węzeł 39 z 61: wiersz 4, kolumna 2, rozwiązanie nr 2");
  type_into("solution_field", "3");
  EXPECT_EQ(message(),
            "Szachownica 4 × 4 ma 2 rozwiązania, więc nie ma rozwiązania o numerze 3. Wpisz "
            "numer od 1 do 2.");
  EXPECT_EQ(node(), 39u);

  // A new size starts at its root, and its numbers are its own.
  child<QSpinBox>("size")->setValue(8);
  EXPECT_EQ(status(), "Węzeł 1 z 15721: korzeń");
  type_into("solution_field", "92");
  EXPECT_EQ(queens_shown(8), (std::vector<int>{8, 4, 1, 3, 6, 2, 7, 5}));
}

TEST_F(StepWindowTest, OpenedFromTheMainWindowsMenuAndShortcutBesideAWorkingMainWindow) {
  QAction* action = form->Widget()->findChild<QAction*>("krok_po_kroku");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), "Krok po kroku…");
  EXPECT_EQ(action->shortcut(), QKeySequence("Ctrl+K"));
  EXPECT_EQ(form->Widget()->contextMenuPolicy(), Qt::ActionsContextMenu);

  WindowDriver(*form).slider_to(6);
  QTest::keyClick(form->Widget(), Qt::Key_K, Qt::ControlModifier);
  StepWindow* window = form->OpenedStepWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->Walk().n(), 6);
  EXPECT_EQ(status(), "Węzeł 1 z 895: korzeń");
  EXPECT_FALSE(window->isModal());
  // Opening again brings the same window, where it was.
  press(Qt::Key_Right);
  action->trigger();
  EXPECT_EQ(form->OpenedStepWindow(), window);
  EXPECT_EQ(node(), 2u);

  // The main window solves beside it, and closing the main window closes it.
  WindowDriver(*form).draw(6);
  WindowDriver(*form).solve();
  EXPECT_EQ(form->ile_rozw->Caption(), "4");
  form->Widget()->close();
  QTRY_VERIFY(form->OpenedStepWindow() == nullptr);
}

TEST_F(StepWindowTest, AnUnreadablePictureGivesTheErrorBoxAndTheWindowStaysUsable) {
  pictures.remove("krolowa_szara.bmp");
  open(4);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("krolowa_szara.bmp"), std::string::npos) << errors[0];
  press_times(Qt::Key_Right, 26);
  EXPECT_EQ(status(), "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1");
  // The white queens show; the grey ones' squares paint nothing.
  EXPECT_EQ(queens_shown(4), (std::vector<int>{2, 0, 0, 3}));
}

TEST_F(StepWindowTest, SavesTheBoardWithItsMarksAsAPicture) {
  StepWindow* window = open(4);
  press_times(Qt::Key_Right, 26);
  QTemporaryDir folder;
  const QString file = folder.filePath("wezel-27.png");
  ASSERT_TRUE(window->SaveImage(file));
  // The board, and the tree beside it.
  const QImage saved(file);
  const QImage board = child<StepBoardView>("board")->grab().toImage();
  const QImage tree = child<StepTreeView>("tree")->grab().toImage();
  EXPECT_EQ(saved.copy(0, 0, board.width(), board.height()), board.convertToFormat(saved.format()));
  EXPECT_EQ(saved.copy(saved.width() - tree.width(), 0, tree.width(), tree.height()),
            tree.convertToFormat(saved.format()));
  EXPECT_FALSE(window->SaveImage(folder.filePath("brak/wezel.png")));
  EXPECT_NE(message().find("Nie udało się zapisać obrazu"), std::string::npos);
}

TEST_F(StepWindowTest, ASolutionsClassAndItsImagesOnTheBoard) {
  open(8);
  EXPECT_EQ(child<QLabel>("fundamental")->text(), "12");
  EXPECT_EQ(child<QLabel>("class")->text(), "węzeł nie jest rozwiązaniem");
  EXPECT_FALSE(child<QComboBox>("images")->isEnabled());
  press(Qt::Key_PageDown);
  EXPECT_EQ(child<QLabel>("class")->text(), "8 rozwiązań");
  auto* images = child<QComboBox>("images");
  ASSERT_EQ(images->count(), 8);
  EXPECT_EQ(images->currentText(), "rozwiązanie nr 1");
  QStringList listed;
  for (int k = 0; k < images->count(); ++k) listed << images->itemText(k).section(' ', 2);
  EXPECT_EQ(listed.join(' '), "1 4 22 33 60 71 89 92");
  // Choosing an image shows it on the board, and the class stays.
  images->setFocus();
  for (int k = 0; k < 7; ++k) QTest::keyClick(images, Qt::Key_Down);
  EXPECT_TRUE(status().ends_with(": wiersz 8, kolumna 5, rozwiązanie nr 92")) << status();
  EXPECT_EQ(queens_shown(8), (std::vector<int>{8, 4, 1, 3, 6, 2, 7, 5}));
  EXPECT_EQ(images->currentText(), "rozwiązanie nr 92");

  child<QSpinBox>("size")->setValue(4);
  press(Qt::Key_PageDown);
  EXPECT_EQ(child<QLabel>("fundamental")->text(), "1");
  EXPECT_EQ(child<QLabel>("class")->text(), "2 rozwiązania");

  // A size not counted yet has its figures once counted.
  child<QSpinBox>("size")->setValue(14);
  EXPECT_EQ(child<QLabel>("fundamental")->text(), "jeszcze nieznane");
  QTest::mouseClick(child<QPushButton>("count"), Qt::LeftButton);
  EXPECT_EQ(child<QLabel>("fundamental")->text(), "45752");
  EXPECT_FALSE(child<QPushButton>("count")->isVisible());
  EXPECT_EQ(status(), "Węzeł 1 z 377901399: korzeń");
}

// Each access key of the window leads to one control: Alt with a letter never has to choose.
TEST_F(StepWindowTest, EveryAccessKeyIsTheWindowsOnly) {
  StepWindow* window = open(8);
  QStringList texts;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) texts << button->text();
  for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
  for (QTabWidget* tabs : window->findChildren<QTabWidget*>())
    for (int k = 0; k < tabs->count(); ++k) texts << tabs->tabText(k);
  std::map<QChar, QStringList> keys;
  for (const QString& text : texts) {
    const qsizetype at = QString(text).replace("&&", "  ").indexOf('&');
    if (at >= 0 && at + 1 < text.size()) keys[text[at + 1].toLower()] << text;
  }
  for (const auto& [key, owners] : keys)
    EXPECT_EQ(owners.size(), 1) << "Alt+" << QString(key).toStdString() << ": "
                                << owners.join(", ").toStdString();
  EXPECT_GE(keys.size(), 12u);
}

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
  const uint64_t number = folded.nodes[ahead].number;
  const std::vector<int32_t> path = folded.path_of(ahead);
  QTest::mouseClick(tree, Qt::LeftButton, {}, tree->NodeCentre(ahead).toPoint());
  EXPECT_EQ(node(), number);
  EXPECT_EQ(std::vector<int32_t>(form->OpenedStepWindow()->Walk().columns() + 1,
                                 form->OpenedStepWindow()->Walk().columns() + 4),
            path);
  // The wheel zooms in, "Dopasuj" shows all again.
  QWheelEvent wheel(QPointF(100, 100), tree->mapToGlobal(QPointF(100, 100)), {}, {0, 240},
                    Qt::NoButton, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(tree, &wheel);
  EXPECT_GT(tree->Zoom(), 1.5);
  QTest::mouseClick(child<QToolButton>("fit"), Qt::LeftButton);
  EXPECT_EQ(tree->Zoom(), 1);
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
    const DepthFigures& walked = form->OpenedStepWindow()->Walk().walked_at(d);
    const auto bar = [&](int column) {
      return depths->item(d, column)->data(DepthTable::kBarRole).value<DepthTable::Bar>();
    };
    EXPECT_DOUBLE_EQ(bar(1).walked, double(walked.checked) / (8 * 568)) << d;
    EXPECT_DOUBLE_EQ(bar(2).walked, double(walked.promising) / 568) << d;
    EXPECT_DOUBLE_EQ(bar(2).whole, double(whole_promising[d]) / 568) << d;
  }
  press(Qt::Key_Right);
  EXPECT_EQ(depths->item(8, 1)->text().split(" z ")[0].toULongLong(),
            form->OpenedStepWindow()->Walk().walked_at(8).checked);
}

// The whole tree of n = 5 at the end of its walk: a green diamond for each of its 10 solutions,
// none covered by the crosses beside it, counted in the painted pixels.
TEST_F(StepWindowTest, EverySolutionOfTheCrowdedTreeOfFiveShows) {
  open(5);
  press(Qt::Key_End);
  auto* tree = child<StepTreeView>("tree");
  ASSERT_TRUE(tree->Scene().whole);
  const QImage image = tree->grab().toImage();
  EXPECT_EQ(patches_of(image, image.rect(), 0x1b7a2e), 10);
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

TEST_F(StepWindowTest, TheEstimateShowsAProbeStepByStepAndEndsWithTheCommandLinesFigures) {
  StepWindow* window = open(8);
  child<QTabWidget>("tree_tabs")->setCurrentWidget(window->findChild<EstimatePanel*>());
  child<QSlider>("speed")->setValue(100);  // 10 steps a second
  child<QLineEdit>("probes")->setText("1");
  child<QLineEdit>("seed")->setText("5");
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  EXPECT_EQ(status(), "Próba losowa: korzeń, waga w = 1");
  EXPECT_TRUE(child<StepTreeView>("tree")->Scene().probe);
  // Once the probe has gone into a child, the board shows the queens of its path.
  QTRY_VERIFY_WITH_TIMEOUT(status().starts_with("Próba losowa: wiersz"), 10'000);
  const TreeProbe& probe = window->findChild<EstimatePanel*>()->Run()->shown();
  std::vector<int> path(probe.columns() + 1, probe.columns() + 1 + probe.depth());
  path.resize(8, 0);
  EXPECT_EQ(queens_shown(8), path);
  const auto plain = [](uint64_t probes, uint64_t seed) {
    ProbeRandom random(seed);
    TreeEstimate estimate;
    for (uint64_t k = 0; k < probes; ++k) estimate.Add(probe_tree(8, random));
    return QString::fromStdString(estimate_text(estimate, probes, seed)).trimmed();
  };
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 30'000);
  EXPECT_EQ(child<QLabel>("estimate_figures")->text(), plain(1, 5));
  EXPECT_NE(child<QLabel>("explanation")->text().indexOf("Oszacowanie z tej próby"), -1);
  EXPECT_NE(child<QLabel>("exact_figures")->text().indexOf("15721"), -1);

  // Many probes: the watched one, then the others; a step of the walk takes the board back.
  child<QLineEdit>("probes")->setText("20000");
  child<QLineEdit>("seed")->setText("1");
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->maximum());
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 60'000);
  EXPECT_EQ(child<QLabel>("estimate_figures")->text(), plain(20000, 1));
  auto* plot = window->findChild<EstimatePlot*>();
  EXPECT_EQ(plot->Curve().back().probes, 20000u);
  // The plot of each figure, against its exact count.
  child<QComboBox>("plotted_figure")->setCurrentIndex(2);
  EXPECT_EQ(plot->accessibleName(), "Wykres oszacowania liczby rozwiązań");
  EXPECT_TRUE(plot->accessibleDescription().endsWith("wartość dokładna: 92"))
      << plot->accessibleDescription().toStdString();
  ProbeRandom random(1);
  TreeEstimate again;
  for (int k = 0; k < 20000; ++k) again.Add(probe_tree(8, random));
  EXPECT_EQ(plot->Curve().back().mean, again.solutions.mean());
  const QImage drawn = plot->grab().toImage();
  ASSERT_TRUE(plot->ExactY());
  int green = 0;  // pixels of the exact count's dashed line, 92, along its row
  for (int y = *plot->ExactY() - 1; y <= *plot->ExactY() + 1; ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c(drawn.pixel(x, y));
      green += std::abs(c.red() - 0x1b) < 40 && std::abs(c.green() - 0x7a) < 40 &&
               std::abs(c.blue() - 0x2e) < 40;
    }
  EXPECT_GT(green, 50);
  press(Qt::Key_Right);
  EXPECT_EQ(status(), "Węzeł 2 z 15721: wiersz 1, kolumna 1, obiecujący");

  child<QLineEdit>("probes")->setText("0");
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  EXPECT_EQ(child<QLabel>("estimate_message")->text(),
            "Liczba 0 jest poza zakresem. Wpisz liczbę prób od 1 do 10000000.");
  EXPECT_FALSE(window->findChild<EstimatePanel*>()->Running());
}

}  // namespace
