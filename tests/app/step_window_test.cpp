/*
 * Drives the step-by-step window with simulated keys, clicks and typed text, and reads the outcome
 * back from its labels, board, buttons and messages. The expected numbers are facts of the
 * backtracking tree, whose nodes are numbered in the order of the walk from the root, node 1: 4 ×
 * 4 has 61 nodes with solutions at 27 and 39, 8 × 8 has 15,721 nodes and 92 solutions. Within a
 * test the place carries over from one check to the next, so moving or removing a key press
 * changes the numbers expected after it.
 */
#include "step_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <map>

#include "polish_texts.h"
#include "section_stack.h"
#include "slide_layout.h"
#include "step_board_view.h"
#include "step_tree_view.h"
#include "step_window_fixture.h"
#include "walk_of.h"
#include "window_driver.h"

namespace {

TEST_F(StepWindowTest, KeysStepForwardsBackwardsAndToBothEnds) {
  open(4);
  EXPECT_EQ(status(), "Węzeł 1 z 61: korzeń");
  // The root is node 1, so 26 steps end at node 27.
  press_times(Qt::Key_Right, 26);
  EXPECT_EQ(status(), "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1");
  EXPECT_EQ(queens_shown(4), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(child<QLabel>("checked")->text(), "27");
  // Promising and non-promising nodes add up to the checked ones, 9 + 18 = 27; the root and the
  // solution count among the 9.
  EXPECT_EQ(child<QLabel>("promising")->text(), "9");
  EXPECT_EQ(child<QLabel>("non_promising")->text(), "18");
  EXPECT_EQ(child<QLabel>("solutions")->text(), "1");
  EXPECT_EQ(child<QLabel>("depth")->text(), "4");
  press(Qt::Key_Left);
  EXPECT_EQ(status(), "Węzeł 26 z 61: wiersz 4, kolumna 2, nieobiecujący");
  // Node 26 tries column 2 in row 4, which is attacked, so row 4 reads 0: a non-promising square
  // shows no queen.
  EXPECT_EQ(queens_shown(4), (std::vector<int>{2, 4, 1, 0}));
  press(Qt::Key_End);
  EXPECT_EQ(node(), 61u);
  EXPECT_FALSE(child<QPushButton>("forward")->isEnabled());
  // The key is tried as well as the button: a disabled button alone would not prove that Right
  // stops at the last node.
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
  // A focused slider would normally take the arrow for itself. Both presses have to reach the
  // walk, from node 1 to node 3.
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
  // Home is the telling key here: a leaked Right and Left would cancel out, but a leaked Home
  // would put the walk back at node 1.
  press(Qt::Key_Home);
  EXPECT_EQ(node(), 3u);
  // Space plays and pauses; Enter presses the button that has the focus.
  child<QPushButton>("forward")->setFocus();
  // Qt's buttons press themselves on Space, so with the focus on "forward" this checks that the
  // window plays instead of taking a step.
  press(Qt::Key_Space);
  EXPECT_TRUE(form->OpenedStepWindow()->Playing());
  press(Qt::Key_Space);
  EXPECT_FALSE(form->OpenedStepWindow()->Playing());
  // Read only after the pause, because playing may already have moved the walk on by some nodes.
  const uint64_t paused = node();
  press(Qt::Key_Return);
  EXPECT_EQ(node(), paused + 1);
}

// A queen's step skips the non-promising nodes: from node 2 it passes 3 and 4, columns 1 and 2 of
// row 2, and stops at 5. A solution's step goes from 27 to 39. Where there is no further solution
// the place stays and a message says why; the next successful move clears it.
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
  EXPECT_EQ(child<QPushButton>("play")->accessibleName(), "Wstrzymaj");
  // 15,721 nodes at 10,000 a second; the timeout only guards against a walk that never ends.
  QTRY_VERIFY_WITH_TIMEOUT(!window->Playing(), 60'000);
  EXPECT_EQ(node(), 15721u);
  EXPECT_EQ(steps_of(window->Walk()).solutions(), 92u);
  EXPECT_EQ(child<QPushButton>("play")->accessibleName(), "Odtwarzaj");
  EXPECT_FALSE(child<QPushButton>("play")->isEnabled());
  // The walk ends on the last column tried in row 2 under a queen in row 1, column 8. The numbers
  // are grouped with no-break spaces, which the expected text must contain too.
  EXPECT_EQ(status(), "Węzeł 15\u00A0721 z 15\u00A0721: wiersz 2, kolumna 8, nieobiecujący");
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
  // This is 2 to the power 64, one more than a uint64_t holds; a parser that wrapped round would
  // read it as 0. The place must stay at node 27.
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
  EXPECT_EQ(status(), "Węzeł 1 z 15\u00A0721: korzeń");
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
  EXPECT_EQ(steps_of(window->Walk()).n(), 6);
  EXPECT_EQ(status(), "Węzeł 1 z 895: korzeń");
  // A modal window would block the main window, which has to solve beside it below.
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
  // Polled while events run, so the step window may disappear some time after close() has
  // returned.
  QTRY_VERIFY(form->OpenedStepWindow() == nullptr);
}

TEST_F(StepWindowTest, AnUnreadablePictureGivesTheErrorBoxAndTheWindowStaysUsable) {
  // Removed before the window opens, because the error is expected as soon as open() returns.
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
  // The window's views side by side make its size; the board and the tree are laid out in it.
  const QImage saved(file);
  const QSize board = child<StepBoardView>("board")->size(),
              tree = child<StepTreeView>("tree")->size();
  ASSERT_EQ(saved.size(),
            QSize(board.width() + 8 + tree.width(), std::max(board.height(), tree.height())));
  // The layout is computed again from the saved size, so the board can be cut out of the picture
  // and its queens read.
  const SlideLayout layout = lay_out_slide(saved.width(), saved.height(), 4, true, 0);
  EXPECT_EQ(
      queens_in_picture(
          saved.copy(layout.board.x, layout.board.y, layout.board.width, layout.board.height), 4),
      (std::vector<int>{2, 4, 1, 3}));
  // The tree's current node, ringed in amber, is right of the board.
  bool ring = false;
  // The search starts at the tree's left edge, so an amber pixel on the board cannot pass for the
  // ring.
  for (int y = 0; y < saved.height(); ++y)
    for (int x = layout.tree.x; x < saved.width(); ++x)
      ring = ring || saved.pixel(x, y) == QColor(0xffb300).rgb();
  EXPECT_TRUE(ring);
  EXPECT_FALSE(window->SaveImage(folder.filePath("brak/wezel.png")));
  EXPECT_NE(message().find("nie istnieje"), std::string::npos) << message();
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
  // Keeps what follows the second space, so "rozwiązanie nr 22" gives "22".
  for (int k = 0; k < images->count(); ++k) listed << images->itemText(k).section(' ', 2);
  EXPECT_EQ(listed.join(' '), "1 4 22 33 60 71 89 92");
  // Choosing an image shows it on the board, and the class stays.
  images->setFocus();
  for (int k = 0; k < 7; ++k) QTest::keyClick(images, Qt::Key_Down);
  EXPECT_TRUE(status().ends_with(": wiersz 8, kolumna 5, rozwiązanie nr 92")) << status();
  // Solution 92 is solution 1 mirrored left to right: each column c of 1 5 8 6 3 7 2 4 becomes 9 −
  // c.
  EXPECT_EQ(queens_shown(8), (std::vector<int>{8, 4, 1, 3, 6, 2, 7, 5}));
  EXPECT_EQ(images->currentText(), "rozwiązanie nr 92");

  child<QSpinBox>("size")->setValue(4);
  press(Qt::Key_PageDown);
  EXPECT_EQ(child<QLabel>("fundamental")->text(), "1");
  // The two solutions of 4 × 4 mirror each other, 2 4 1 3 and 3 1 4 2, hence a single fundamental
  // one.
  EXPECT_EQ(child<QLabel>("class")->text(), "2 rozwiązania");

  // A size not counted yet has its figures once counted.
  child<QSpinBox>("size")->setValue(14);
  EXPECT_EQ(child<QLabel>("fundamental")->text(), "jeszcze nieznane");
  child<SectionStack>("side_sections")->SetCurrentIndex(1);
  QTest::mouseClick(child<QPushButton>("count"), Qt::LeftButton);
  // Read with no wait, so the count has to be finished by the time the click returns.
  EXPECT_EQ(child<QLabel>("fundamental")->text(), "45\u00A0752");
  EXPECT_FALSE(child<QPushButton>("count")->isVisible());
  EXPECT_EQ(status(), "Węzeł 1 z 377\u00A0901\u00A0399: korzeń");
}

// Each access key of the window leads to one control: Alt with a letter never has to choose.
void expect_own_access_keys(QWidget* window) {
  QStringList texts;
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) texts << button->text();
  for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
  std::map<QChar, QStringList> keys;
  for (const QString& text : texts) {
    // In Qt "&&" is a literal ampersand, not an access key. Two spaces replace it so that
    // positions still match the original text.
    const qsizetype at = QString(text).replace("&&", "  ").indexOf('&');
    // An ampersand at the very end marks no letter. Lower case makes "&K" and "&k" the same key,
    // as they are with Alt.
    if (at >= 0 && at + 1 < text.size()) keys[text[at + 1].toLower()] << text;
  }
  for (const auto& [key, owners] : keys)
    EXPECT_EQ(owners.size(), 1) << "Alt+" << QString(key).toStdString() << ": "
                                << owners.join(", ").toStdString();
  // Without this a window with no access keys at all would pass, since the loop above would have
  // nothing to check.
  EXPECT_GE(keys.size(), 12u);
}

TEST_F(StepWindowTest, EveryAccessKeyIsTheWindowsOnly) {
  expect_own_access_keys(open(8));
}

TEST_F(StepWindowTest, InEnglishEveryAccessKeyIsTheWindowsOnly) {
  // Set before open(), so the window is built with the English texts, whose letters can clash
  // where the Polish ones do not.
  const SpokenLanguage english("en");
  expect_own_access_keys(open(8));
}

}  // namespace
