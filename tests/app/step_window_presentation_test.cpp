// The window's modes for a class: the presentation on a projector, the whole screen, and
// Escape, which leaves each of them and never the window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "presentation_view.h"
#include "step_board_view.h"
#include "step_tree_view.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "walk_of.h"

namespace {

// Every control of the presentation whole on its 1024 x 768 screen and as wide as its text, its
// words in as many lines as they take.
void expect_whole(QWidget* presentation, const std::string& where) {
  for (QWidget* widget : presentation->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(presentation) || widget->parentWidget()->inherits("QAbstractButton"))
      continue;
    const std::string name = widget->objectName().toStdString() + " " + where;
    const QRect placed(widget->mapTo(presentation, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(presentation->rect().contains(placed)) << name;
    if (qobject_cast<QAbstractButton*>(widget)) {
      EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
    }
  }
}

// F5 shows the walk to a class at 1024 x 768: the board at least 55 % of the height and never
// smaller as the text grows, the status half as large again as in the window, the whole tree of
// 4 x 4, every key of the walk; Escape brings the window back as it was.
TEST_F(StepWindowTest, ThePresentationShowsTheWalkLargeOnAProjector) {
  StepWindow* window = open(4);
  window->resize(1024, 700);
  const QSize window_size = window->size();
  for (const int n : {4, 5, 8}) {
    window->SetBoardSize(n);
    int side_before = 0;
    for (const double scale : {1 / StepWindow::kScaleStep, 1.0, StepWindow::kScaleStep,
                               StepWindow::kScaleStep * StepWindow::kScaleStep}) {
      window->SetTextScale(scale);
      const std::string where = "at n = " + std::to_string(n) + ", ×" + std::to_string(scale);
      press(Qt::Key_F5);
      PresentationView* presentation = window->Presentation();
      ASSERT_NE(presentation, nullptr);
      EXPECT_TRUE(presentation->isVisible()) << where;
      EXPECT_TRUE(QTest::qWaitForWindowActive(presentation)) << where;
      presentation->showNormal();
      presentation->resize(1024, 768);
      QTest::qWait(10);
      const int side = presentation->Board()->CellSide() * n;
      EXPECT_GE(side, 768 * 0.55) << where;
      EXPECT_GE(side, side_before) << where << ": the board does not shrink as the text grows";
      side_before = side;
      const auto* status = presentation->findChild<QLabel*>("presentation_status");
      EXPECT_GE(QFontInfo(status->font()).pixelSize(),
                1.5 * QFontInfo(child<QLabel>("status")->font()).pixelSize())
          << where;
      EXPECT_EQ(status->text(), child<QLabel>("status")->text());
      if (n == 4) {
        EXPECT_TRUE(presentation->Tree()->Scene().whole) << where;
      }
      expect_whole(presentation, where);
      // The walk's keys, there as in the window.
      const uint64_t at = node();
      QTest::keyClick(presentation, Qt::Key_Right);
      EXPECT_EQ(node(), at + 1) << where;
      QTest::keyClick(presentation, Qt::Key_Left);
      QTest::keyClick(presentation, Qt::Key_End);
      EXPECT_TRUE(window->Model().Session().at_end()) << where;
      QTest::keyClick(presentation, Qt::Key_Home);
      EXPECT_EQ(node(), 1u) << where;
      QTest::keyClick(presentation, Qt::Key_PageDown);
      EXPECT_EQ(steps_of(window->Walk()).solutions(), 1u) << where;
      QTest::keyClick(presentation, Qt::Key_Escape);
      EXPECT_FALSE(presentation->isVisible()) << where;
      EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << where;
      EXPECT_EQ(window->size(), window_size) << where;
    }
  }
  // F5 leaves it too, and the pseudocode shows at the teacher's choice.
  press(Qt::Key_F5);
  PresentationView* presentation = window->Presentation();
  presentation->findChild<QCheckBox*>("presentation_code")->setChecked(true);
  presentation->showNormal();
  presentation->resize(1024, 768);
  QTest::qWait(10);
  expect_whole(presentation, "with the pseudocode");
  QTest::keyClick(presentation, Qt::Key_F5);
  EXPECT_TRUE(window->isVisible());
}

// F11 puts the window on the whole screen and back, at the size it had.
TEST_F(StepWindowTest, FullScreenByF11) {
  StepWindow* window = open(4);
  window->resize(900, 640);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(900, 640); }));
  press(Qt::Key_F11);
  EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() != QSize(900, 640); }))
      << "the whole screen";
  press(Qt::Key_F11);
  EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->size() == QSize(900, 640); }))
      << window->width() << " × " << window->height();
}

// Escape leaves what the window is in, the innermost first, and never closes it: a teacher's slip
// would lose the walk. Ctrl+W, the desktop's key, closes it.
TEST_F(StepWindowTest, EscapeLeavesAModeAndCtrlWCloses) {
  StepWindow* window = open(5);
  QPointer<StepWindow> alive = window;
  auto* board = child<StepBoardView>("board");
  board->setFocus();
  press(Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible()) << "nothing to leave";

  child<QCheckBox>("quiz")->click();
  board->setFocus();
  press(Qt::Key_F11);
  press(Qt::Key_Right);
  ASSERT_TRUE(window->Model().View().quiz.waiting);
  press(Qt::Key_Escape);
  EXPECT_FALSE(window->Model().View().quiz.waiting) << "the question first";
  EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
  press(Qt::Key_Escape);
  EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen) << "then the whole screen";
  EXPECT_TRUE(window->isVisible());

  press(Qt::Key_F5);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Presentation()));
  QTest::keyClick(window->Presentation(), Qt::Key_Escape);
  EXPECT_FALSE(window->Presentation()->isVisible()) << "the presentation";
  EXPECT_TRUE(window->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  auto* field = child<QLineEdit>("node_field");
  field->setFocus();
  QTest::keyClick(field, Qt::Key_Escape);
  EXPECT_EQ(window->focusWidget(), board) << "a field gives the board the focus";
  EXPECT_TRUE(window->isVisible());

  press(Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !alive || !alive->isVisible(); }));
}

// Read from the back of a hall at 1024 x 768, whatever is shown: the board keeps 55 % of the
// height beside the question and the pseudocode; the pseudocode is set large, as large as the
// column beside the board holds it; the tree's marks are 12 pixels at least at every size,
// and no two of its labels overlap.
TEST_F(StepWindowTest, ThePresentationStaysReadableWithTheQuestionAndThePseudocode) {
  StepWindow* window = open(4);
  press(Qt::Key_F5);
  PresentationView* presentation = window->Presentation();
  ASSERT_NE(presentation, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(presentation));
  presentation->showNormal();
  presentation->resize(1024, 768);
  ASSERT_TRUE(QTest::qWaitFor([&] { return presentation->size() == QSize(1024, 768); }));
  auto* code = presentation->findChild<QCheckBox*>("presentation_code");
  const auto* listing = presentation->findChild<QListWidget*>("pseudocode");
  const auto* explanation = presentation->findChild<QLabel*>("presentation_explanation");
  for (const int n : {4, 5, 8, 12}) {
    window->SetBoardSize(n);
    for (const double scale :
         {1 / StepWindow::kScaleStep, 1.0, StepWindow::kScaleStep * StepWindow::kScaleStep}) {
      window->SetTextScale(scale);
      for (const bool quiz : {false, true}) {
        if (window->Model().View().quiz.on != quiz) window->Model().SetQuiz(quiz);
        // A question waiting, where the quiz is on.
        QTest::keyClick(presentation, Qt::Key_Home);
        QTest::keyClick(presentation, Qt::Key_Right);
        for (const bool shown : {false, true}) {
          code->setChecked(shown);
          const std::string where = "n = " + std::to_string(n) + ", ×" + std::to_string(scale) +
                                    (quiz ? ", a question" : "") + (shown ? ", pseudocode" : "");
          EXPECT_EQ(window->Model().View().quiz.waiting, quiz) << where;
          EXPECT_GE(presentation->Board()->CellSide() * n, 768 * PresentationView::kBoardShare)
              << where;
          expect_whole(presentation, where);
          if (shown) {
            const int line = QFontInfo(listing->font()).pixelSize();
            // Its longest lines take the column's width beside the board's 55 % at three
            // quarters of the explanation's type; the question's rows leave it less height.
            EXPECT_GE(line, quiz ? 16 : 0.75 * QFontInfo(explanation->font()).pixelSize()) << where;
            continue;
          }
          StepTreeView* tree = presentation->Tree();
          EXPECT_GE(2 * tree->NodeRadius(), PresentationView::kLeastMark) << where;
          std::vector<QRectF> labels;
          for (size_t i = 0; i < tree->Scene().nodes.size(); ++i)
            if (const std::optional<QRectF> label = tree->LabelRect(i)) labels.push_back(*label);
          for (size_t a = 0; a < labels.size(); ++a)
            for (size_t b = a + 1; b < labels.size(); ++b)
              EXPECT_FALSE(labels[a].intersects(labels[b]))
                  << where << ": labels " << a << ", " << b;
        }
      }
    }
  }
}

// The access keys of the walk's controls work in the presentation as in the window, and its
// board shows the attacked squares where the window's does.
TEST_F(StepWindowTest, ThePresentationTakesTheWalksAccessKeys) {
  StepWindow* window = open(5);
  child<QCheckBox>("attacks")->click();
  child<StepBoardView>("board")->setFocus();
  press(Qt::Key_F5);
  PresentationView* presentation = window->Presentation();
  ASSERT_NE(presentation, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(presentation));
  QTest::keyClick(presentation, Qt::Key_I, Qt::AltModifier);
  EXPECT_TRUE(window->Model().View().quiz.on) << "Alt+I: Sprawdź się";
  QTest::keyClick(presentation, Qt::Key_I, Qt::AltModifier);
  EXPECT_FALSE(window->Model().View().quiz.on);
  EXPECT_TRUE(presentation->Board()->AttacksShown()) << "as the window's board";
  QTest::keyClick(presentation, Qt::Key_P, Qt::AltModifier);
  EXPECT_FALSE(child<QCheckBox>("attacks")->isChecked()) << "Alt+P: the attacked squares";
  EXPECT_FALSE(presentation->Board()->AttacksShown());
  auto* step = child<QComboBox>("step_size");
  QTest::keyClick(presentation, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(step->currentIndex(), 1) << "Alt+K: the next step's size";
  QTest::keyClick(presentation, Qt::Key_Right);
  EXPECT_EQ(node(), 2u) << "a queen's step from the root";
}

}  // namespace
