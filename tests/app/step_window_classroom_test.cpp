#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "estimate_panel.h"
#include "polish_texts.h"
#include "section_stack.h"
#include "step_board_view.h"
#include "step_tree_view.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "walk_of.h"

namespace {

// After a size is typed and entered, and after a click on the board or the tree, the walk's keys
// step the walk rather than the field's text.
TEST_F(StepWindowTest, TheWalksKeysWorkAfterASizeIsTypedAndAfterAClick) {
  StepWindow* window = open(4);
  auto* size = child<QSpinBox>("size");
  size->setFocus();
  size->selectAll();
  QTest::keyClicks(size, "5");
  QTest::keyClick(size, Qt::Key_Return);
  EXPECT_EQ(steps_of(window->Walk()).n(), 5);
  // The board has the focus back, so that digits typed next answer the quiz, not the field.
  EXPECT_EQ(window->focusWidget(), child<StepBoardView>("board"));
  press(Qt::Key_Right);
  EXPECT_EQ(node(), 2u);
  // Right typed straight after the size, without Enter, is the walk's too.
  size->setFocus();
  size->selectAll();
  QTest::keyClicks(size, "6");
  QTest::keyClick(size, Qt::Key_Right);
  EXPECT_EQ(steps_of(window->Walk()).n(), 6);
  EXPECT_EQ(node(), 2u);
  QTest::keyClick(size, Qt::Key_End);
  EXPECT_EQ(node(), 895u);

  // Enter in any field hands the focus back: the arrows step the walk, not the field's cursor.
  for (const char* field : {"node_field", "solution_field", "probes", "seed"}) {
    type_into(field, field == std::string("node_field") ? "7" : "1");
    const uint64_t at = node();
    press(Qt::Key_Right);
    EXPECT_NE(node(), at) << field;
    EXPECT_EQ(window->focusWidget(), child<StepBoardView>("board")) << field;
  }

  for (QWidget* clicked : {static_cast<QWidget*>(child<StepBoardView>("board")),
                           static_cast<QWidget*>(child<StepTreeView>("tree"))}) {
    child<QLineEdit>("node_field")->setFocus();
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(window->focusWidget(), clicked);
    press(Qt::Key_Home);
    EXPECT_EQ(node(), 1u) << clicked->objectName().toStdString();
    press(Qt::Key_Right);
    EXPECT_EQ(node(), 2u);
  }
}

// The controls a user works with, in view: each whole within the window, or within the scroll
// area that holds it, and none over another.
void expect_laid_out(QWidget* window, const std::string& where) {
  std::vector<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QAbstractButton*>(widget) ||
                         qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
                         qobject_cast<QAbstractSpinBox*>(widget) ||
                         qobject_cast<QAbstractSlider*>(widget);
    if (!control || !widget->isVisibleTo(window) || qobject_cast<QLineEdit*>(widget->parent()) ||
        qobject_cast<QAbstractSpinBox*>(widget->parent()) || qobject_cast<QScrollBar*>(widget) ||
        widget->parent()->inherits("QTabBar"))
      continue;
    controls.push_back(widget);
  }
  ASSERT_GT(controls.size(), 15u);
  for (QWidget* widget : controls) {
    const std::string name = widget->objectName().toStdString() + " " + where;
    EXPECT_GT(widget->width(), 8) << name;
    EXPECT_GE(widget->height(), widget->minimumSizeHint().height()) << name;
    // Whole within whatever holds it in view: its scroll area's page, or the window.
    QWidget* holder = window;
    for (QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget())
      if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
        holder = scroll->widget();
        break;
      }
    const QRect in_holder(widget->mapTo(holder, QPoint(0, 0)), widget->size());
    EXPECT_TRUE(holder->rect().contains(in_holder)) << name;
    for (QWidget* other : controls) {
      if (other == widget || other->parentWidget() != widget->parentWidget()) continue;
      EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
          << name << " / " << other->objectName().toStdString();
    }
  }
}

TEST_F(StepWindowTest, ASmallProjectorsWindowAndLargerTextKeepEveryControlWhole) {
  StepWindow* window = open(4);
  window->resize(1024, 700);
  for (int n : {4, 8, 19}) {
    child<QSpinBox>("size")->setValue(n);
    for (double scale : {1.0, StepWindow::kScaleStep * StepWindow::kScaleStep}) {
      window->SetTextScale(scale);
      QTest::qWait(20);
      EXPECT_EQ(window->size(), QSize(1024, 700)) << n;
      const std::string where = "at n = " + std::to_string(n) + ", ×" + std::to_string(scale);
      expect_laid_out(window, where + ", walk");
      press(Qt::Key_Right);
      QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
      expect_laid_out(window, where + ", probe");
      window->findChild<EstimatePanel*>()->Stop();
    }
  }
  // Ctrl + steps the text larger, Ctrl 0 back.
  window->SetTextScale(1);
  const double size = window->font().pointSizeF();
  press(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window->font().pointSizeF(), size * StepWindow::kScaleStep);
  press(Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window->font().pointSizeF(), size);
}

// Nothing of what the window shows cut, at `where`: every control and label within the window
// across and as wide as its words, a wrapped one as high as its lines, every figure of a table
// within its column, and no scroll bar across.
void expect_uncut(QWidget* window, const std::string& where) {
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(window) || widget->parentWidget()->inherits("QAbstractButton") ||
        qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
        qobject_cast<QComboBox*>(widget->parentWidget()))
      continue;
    const std::string name =
        widget->objectName().toStdString() + " " + widget->metaObject()->className() + " " + where;
    const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLabel*>(widget) ||
        qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget) ||
        qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget)) {
      EXPECT_GE(placed.left(), 0) << name;
      EXPECT_LE(placed.right(), window->width() - 1) << name;
    }
    if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QAbstractSpinBox*>(widget)) {
      EXPECT_GE(widget->width(), widget->minimumSizeHint().width()) << name;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
      if (label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
      } else {
        EXPECT_GE(label->width(), label->sizeHint().width()) << name;
      }
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
      EXPECT_FALSE(area->horizontalScrollBar()->isVisible()) << name;
    }
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      const QFontMetrics metrics(table->font());
      for (int column = 0; column < table->columnCount(); ++column) {
        const int room = table->columnWidth(column) - 6;
        for (int row = 0; row < table->rowCount(); ++row) {
          const QTableWidgetItem* cell = table->item(row, column);
          if (!cell) continue;
          static const QRegularExpression kBreaks("[ \n]"), kLines("\n");
          for (const QString& part : cell->text().split(table->wordWrap() ? kBreaks : kLines))
            EXPECT_LE(metrics.horizontalAdvance(part), room)
                << name << ": " << part.toStdString() << " in column " << column;
        }
        if (const QTableWidgetItem* head = table->horizontalHeaderItem(column)) {
          for (const QString& line : head->text().split('\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), room) << name << ": " << line.toStdString();
        }
      }
    }
  }
}

// Every page of both stacks uncut at `where`, then a question of "Sprawdź się", whose answers
// and feedback take the words' room too.
void expect_pages_and_question_uncut(QWidget* window, const std::string& where) {
  for (const char* stack : {"tree_tabs", "side_sections"}) {
    auto* pages = window->findChild<SectionStack*>(stack);
    for (int page = 0; page < pages->Count(); ++page) {
      pages->SetCurrentIndex(page);
      QTest::qWait(1);
      expect_uncut(window, where + ", " + stack + " " + std::to_string(page));
    }
    pages->SetCurrentIndex(0);
  }
  auto* quiz = window->findChild<QCheckBox*>("quiz");
  quiz->setChecked(true);
  QWidget* focus = window->focusWidget();
  QTest::keyClick(focus ? focus : window, Qt::Key_Right);
  QTest::qWait(10);
  expect_uncut(window, where + ", a question");
  quiz->setChecked(false);
}

// On a lecture room's 1024-wide screen, from Ctrl − to Ctrl + twice, for a small, a middle and
// the largest board, on every page: nothing is cut, and the board keeps its size as the text
// grows. Ctrl 0 brings back the layout the window opened with.
TEST_F(StepWindowTest, TheWindowCutsNoTextAtAnyScaleOnASmallScreen) {
  StepWindow* window = open(8);
  // Where a part lies in the window, whatever holds it.
  const auto at = [window](QWidget* part) {
    return QRect(part->mapTo(window, QPoint(0, 0)), part->size());
  };
  for (const QSize size : {QSize(1024, 768), QSize(1024, 700)}) {
    window->resize(size);
    QTest::qWait(10);
    const QRect board_at = at(child<StepBoardView>("board"));
    const QRect tree_at = at(child<StepTreeView>("tree"));
    const QRect side_at = at(child<QWidget>("side_scroll"));
    const int page_at = child<SectionStack>("tree_tabs")->CurrentIndex();
    for (const int n : {4, 8, 19}) {
      child<QSpinBox>("size")->setValue(n);
      press(Qt::Key_Right);
      int side_before = 0;
      for (const double scale : {1 / StepWindow::kScaleStep, 1.0, StepWindow::kScaleStep,
                                 StepWindow::kScaleStep * StepWindow::kScaleStep}) {
        window->SetTextScale(scale);
        QTest::qWait(10);
        const std::string where = std::to_string(size.width()) + "x" +
                                  std::to_string(size.height()) + " n " + std::to_string(n) + " ×" +
                                  std::to_string(scale);
        EXPECT_EQ(window->size(), size) << where;
        const int side = child<StepBoardView>("board")->CellSide() * n;
        EXPECT_GE(side, side_before) << where << ": the board does not shrink as the text grows";
        side_before = side;
        expect_pages_and_question_uncut(window, where);
      }
    }
    window->SetTextScale(1);
    child<QSpinBox>("size")->setValue(8);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_0, Qt::ControlModifier);
    child<SectionStack>("tree_tabs")->SetCurrentIndex(page_at);
    QTest::qWait(10);
    EXPECT_EQ(at(child<StepBoardView>("board")), board_at);
    EXPECT_EQ(at(child<StepTreeView>("tree")), tree_at);
    EXPECT_EQ(at(child<QWidget>("side_scroll")), side_at);
  }
  // On a wider screen the side has its column beside the tree again, the tree its four pages.
  window->resize(StepWindow::kPreferredSize);
  // Laid out at once: a picture saved now takes the parts' sizes as they are shown.
  const QRect tree_at_once = at(child<StepTreeView>("tree"));
  QTest::qWait(10);
  EXPECT_EQ(at(child<StepTreeView>("tree")), tree_at_once);
  EXPECT_EQ(child<QWidget>("side_scroll")->parentWidget(), window);
  EXPECT_TRUE(child<QWidget>("side_scroll")->isVisible());
  EXPECT_EQ(child<SectionStack>("tree_tabs")->Count(), 4);
  expect_uncut(window, "at 1360 x 780");
}

// In English too, whose words are of other lengths: on a 1024 x 768 screen, at the scales a
// class uses, nothing is cut on any page, nor in a question.
TEST_F(StepWindowTest, InEnglishTheWindowCutsNoTextOnASmallScreen) {
  const SpokenLanguage english("en");
  StepWindow* window = open(8);
  window->resize(1024, 768);
  for (const double scale :
       {1.0, StepWindow::kScaleStep, StepWindow::kScaleStep * StepWindow::kScaleStep}) {
    window->SetTextScale(scale);
    QTest::qWait(10);
    const std::string where = "in English ×" + std::to_string(scale);
    expect_pages_and_question_uncut(window, where);
  }
}

// The estimate's table of probes at the largest board, after Ctrl + twice on a small screen: its
// figures whole beside a board that keeps its size.
TEST_F(StepWindowTest, TheProbesOfTheLargestBoardFitBesideTheBoardInLargeType) {
  StepWindow* window = open(19);
  window->resize(1024, 700);
  window->SetTextScale(StepWindow::kScaleStep * StepWindow::kScaleStep);
  child<SectionStack>("tree_tabs")->SetCurrentIndex(1);
  QTest::qWait(10);
  const int side = child<StepBoardView>("board")->width();
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->maximum());
  child<QLineEdit>("probes")->setText("30");
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 30'000);
  QTest::qWait(10);
  EXPECT_EQ(child<QTableWidget>("probes_table")->rowCount(), 30);
  EXPECT_EQ(child<StepBoardView>("board")->width(), side);
  expect_uncut(window, "30 probes of 19 x 19");
}

// Ctrl − makes the text smaller, and both keys stop at their ends; the window opens within the
// screen with room for its frame and title bar; the counters keep their thousands apart.
TEST_F(StepWindowTest, TheScaleStopsAtItsEndsAndTheWindowFitsItsScreen) {
  StepWindow* window = form->OpenStepWindow(8);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  for (const auto& [screen, fitted] : std::vector<std::pair<QSize, QSize>>{
           {{1920, 1080}, {1360, 780}}, {{1024, 768}, {1008, 720}}, {{1366, 700}, {1350, 652}}})
    EXPECT_EQ(StepWindow::FittedSize(screen), fitted) << screen.width() << " × " << screen.height();
  const double size = window->font().pointSizeF();
  press(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_LT(window->font().pointSizeF(), size);
  for (int k = 0; k < 10; ++k) press(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window->TextScale(), StepWindow::kSmallestScale);
  for (int k = 0; k < 20; ++k) press(Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(window->TextScale(), StepWindow::kLargestScale);
  press(Qt::Key_0, Qt::ControlModifier);
  press(Qt::Key_End);
  EXPECT_EQ(child<QLabel>("checked")->text(), "15\u00A0721");
}

}  // namespace
