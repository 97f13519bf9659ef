#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "place_view.h"
#include "presentation_view.h"
#include "step_board_view.h"
#include "step_model.h"
#include "step_tree_view.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "walk_of.h"

namespace {

class StepWindowQuizTest : public StepWindowTest {
 protected:
  void quiz_on() {
    child<QCheckBox>("quiz")->click();
    child<StepBoardView>("board")->setFocus();
  }
  std::string question() { return child<QLabel>("quiz_question")->text().toStdString(); }
  std::string feedback() { return child<QLabel>("quiz_feedback")->text().toStdString(); }
  std::string score() { return child<QLabel>("quiz_score")->text().toStdString(); }
  void type_row(int row) {
    press(Qt::Key_0 + row);
    press(Qt::Key_Return);
  }
};

// From the root to the first solution of 4 × 4, a node a step, every question answered by keys
// but one by a click on the attacking queen, and one answered wrong.
TEST_F(StepWindowQuizTest, TheWalkToTheFirstSolutionAnsweredByKeys) {
  open(4);
  quiz_on();
  EXPECT_EQ(score(), "Dobre odpowiedzi: 0 z 0");
  int asked = 0, right = 0;
  bool clicked = false;
  while (steps_of(form->OpenedStepWindow()->Walk()).verdict() != StepWalk::Verdict::Solution) {
    StepWalk next = steps_of(form->OpenedStepWindow()->Walk());
    ASSERT_TRUE(next.Forward());
    const uint64_t before = node();
    press(Qt::Key_Right);
    EXPECT_EQ(node(), before) << "the question comes before the step";
    ASSERT_EQ(question(), "Czy pole w wierszu " + std::to_string(next.depth()) + ", kolumnie " +
                              std::to_string(next.columns()[next.depth()]) + " jest obiecujące?");
    const bool promising = next.verdict() != StepWalk::Verdict::NonPromising;
    // The first question answered wrong, on purpose.
    const bool wrong = asked == 0;
    press(promising != wrong ? Qt::Key_T : Qt::Key_N);
    ++asked;
    right += !wrong;
    if (!promising) {
      // The verdict on the square opens the question that follows it.
      ASSERT_EQ(question(), std::string(wrong ? "Źle" : "Dobrze") +
                                ": to pole jest atakowane. Która królowa je atakuje?");
      EXPECT_EQ(feedback(), "");
      EXPECT_EQ(node(), before);
      const int32_t by = next.attacker();
      if (!clicked) {
        auto* board = child<StepBoardView>("board");
        QTest::mouseClick(board, Qt::LeftButton, {},
                          board->CellRect(by, next.columns()[by]).center());
        clicked = true;
      } else {
        type_row(by);
      }
      ++asked;
      ++right;
      EXPECT_EQ(feedback().rfind("Dobrze: atakuje je królowa z wiersza " + std::to_string(by), 0),
                0u)
          << feedback();
    }
    EXPECT_EQ(node(), before + 1) << "the answer shows the step";
  }
  EXPECT_EQ(node(), 27u);
  EXPECT_TRUE(clicked);
  EXPECT_EQ(score(), "Dobre odpowiedzi: " + std::to_string(right) + " z " + std::to_string(asked));
  EXPECT_EQ(right, asked - 1);
  EXPECT_NE(child<QLabel>("quiz_score")->toolTip().indexOf("Pytania o obiecujące pole"), -1);
}

TEST_F(StepWindowQuizTest, EscapeLeavesTheNodeAndStepsBackAreNotQuizzed) {
  StepWindow* window = open(4);
  press_times(Qt::Key_Right, 3);
  quiz_on();
  press(Qt::Key_Right);
  EXPECT_FALSE(child<QPushButton>("quiz_yes")->isHidden());
  press(Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible()) << "Escape leaves the question, not the window";
  EXPECT_EQ(node(), 4u);
  EXPECT_TRUE(child<QPushButton>("quiz_yes")->isHidden());
  EXPECT_EQ(score(), "Dobre odpowiedzi: 0 z 0");
  press(Qt::Key_Left);
  EXPECT_EQ(node(), 3u) << "a step back is taken at once";
  // A step of a queen asks where the next queen stands; a row typed answers the column.
  child<QComboBox>("step_size")->setCurrentIndex(1);
  child<StepBoardView>("board")->setFocus();
  press(Qt::Key_Home);
  press(Qt::Key_Right);
  EXPECT_EQ(question(),
            "Gdzie stanie następna królowa? Wskaż pole w wierszu 1 albo odpowiedz „Nigdzie — "
            "wracamy”.");
  type_row(1);
  EXPECT_EQ(status(), "Węzeł 2 z 61: wiersz 1, kolumna 1, obiecujący");
  press(Qt::Key_Right);
  press(Qt::Key_W);
  EXPECT_EQ(feedback(),
            "Źle: następna królowa stanie na polu w wierszu 2, kolumnie 3 — pierwszym "
            "obiecującym (kolumny sprawdzamy od lewej).");
  EXPECT_EQ(status(), "Węzeł 5 z 61: wiersz 2, kolumna 3, obiecujący");
  // Turned off and on, the mode counts from nothing.
  child<QCheckBox>("quiz")->click();
  quiz_on();
  EXPECT_EQ(score(), "Dobre odpowiedzi: 0 z 0");
}

// A column past 9 is typed as two digits, and Enter with nothing typed answers nothing.
TEST_F(StepWindowQuizTest, TwoDigitsAnswerAndEnterAloneAnswersNothing) {
  StepWindow* window = open(12);
  child<QComboBox>("step_size")->setCurrentIndex(1);  // a queen at a time
  child<StepBoardView>("board")->setFocus();
  // The first queen the walk puts in column 10 or further, and the step before it.
  const auto far = [&] {
    const StepWalk& walk = steps_of(window->Walk());
    return walk.verdict() == StepWalk::Verdict::Promising && walk.columns()[walk.depth()] >= 10;
  };
  for (int k = 0; k < 1000 && !far(); ++k) press(Qt::Key_Right);
  ASSERT_TRUE(far());
  const int32_t row = steps_of(window->Walk()).depth(),
                column = steps_of(window->Walk()).columns()[row];
  press(Qt::Key_Left);
  quiz_on();
  press(Qt::Key_Right);
  ASSERT_NE(question().find("w wierszu " + std::to_string(row)), std::string::npos) << question();
  press(Qt::Key_Return);
  EXPECT_EQ(score(), "Dobre odpowiedzi: 0 z 0") << "nothing typed, nothing answered";
  press(Qt::Key_0 + column / 10);
  press(Qt::Key_0 + column % 10);
  press(Qt::Key_Return);
  EXPECT_EQ(score(), "Dobre odpowiedzi: 1 z 1") << feedback();
  EXPECT_EQ(steps_of(window->Walk()).depth(), row);
  EXPECT_EQ(steps_of(window->Walk()).columns()[row], column);
}

// While a question waits nothing tells its answer: not the hatch of the attacked squares, nor
// the numbers of the nodes to come, on screen or to a screen reader; a click on the tree, "Naprzód"
// and a jump only remind that it waits, and it is scored once. "Tak" stays where it was from one
// question to the next; the last node says the walk is over.
TEST_F(StepWindowQuizTest, AQuestionWaitingGivesNothingAwayAndIsScoredOnce) {
  StepWindow* window = open(8);
  window->resize(1024, 700);
  child<QCheckBox>("attacks")->click();
  quiz_on();
  StepModel& model = window->Model();
  std::vector<QPoint> yes_at;
  const auto yes_place = [&] {
    auto* yes = child<QPushButton>("quiz_yes");
    QTest::qWait(0);  // laid out
    return yes->mapTo(window, QPoint(0, 0));
  };
  press(Qt::Key_Right);  // is node 2, row 1, column 1, promising?
  yes_at.push_back(yes_place());
  press(Qt::Key_T);
  press(Qt::Key_Right);  // node 3, row 2, column 1, under the queen of row 1
  yes_at.push_back(yes_place());
  ASSERT_EQ(question(), "Czy pole w wierszu 2, kolumnie 1 jest obiecujące?");
  EXPECT_FALSE(model.View().board.attacked(2, 1)) << "the hatch would answer";
  for (const TreeNode& node : model.View().tree.nodes)
    EXPECT_TRUE(node.mark != TreeMark::ToCome || node.number == 0) << node.depth << node.column;
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(child<StepTreeView>("tree"));
  ASSERT_TRUE(tree);
  int to_come = 0;
  const std::function<void(QAccessibleInterface*)> look = [&](QAccessibleInterface* item) {
    for (int k = 0; k < item->childCount(); ++k) {
      QAccessibleInterface* child = item->child(k);
      const QString name = child->text(QAccessible::Name);
      if (name.contains("jeszcze niesprawdzony")) {
        ++to_come;
        EXPECT_FALSE(name.startsWith("Węzeł")) << name.toStdString();
      }
      look(child);
    }
  };
  look(tree);
  EXPECT_GT(to_come, 0);
  // Neither a click on the tree, nor "Naprzód", nor a jump moves on or asks again.
  const std::string asked = question(), score_before = score();
  model.GoToPath({1, 2});
  press(Qt::Key_Right);
  press(Qt::Key_End);
  EXPECT_EQ(node(), 2u);
  EXPECT_EQ(question(), asked);
  EXPECT_EQ(score(), score_before);
  EXPECT_EQ(message(), StepQuiz::kAnswerFirst);
  press(Qt::Key_N);
  EXPECT_EQ(question(), "Dobrze: to pole jest atakowane. Która królowa je atakuje?");
  press(Qt::Key_Right);
  EXPECT_EQ(score(), "Dobre odpowiedzi: 2 z 2") << "the first question is not asked anew";
  press(Qt::Key_1);
  press(Qt::Key_Return);
  for (int k = 0; k < 6; ++k) {
    press(Qt::Key_Right);
    if (model.Session().quiz().question().kind != StepQuiz::Kind::Promising) break;
    yes_at.push_back(yes_place());
    press(model.Session().quiz().after().verdict() == StepWalk::Verdict::NonPromising ? Qt::Key_N
                                                                                      : Qt::Key_T);
    if (model.Session().quiz().waiting()) press(Qt::Key_Escape);
  }
  EXPECT_GE(yes_at.size(), 3u);
  for (const QPoint& at : yes_at) EXPECT_EQ(at, yes_at.front());
  // Left, the question gives way to the hatch again.
  press(Qt::Key_Right);
  ASSERT_TRUE(model.Session().quiz().waiting());
  press(Qt::Key_Escape);
  EXPECT_FALSE(model.Session().quiz().waiting());
  bool hatched = false;
  for (int r = 1; r <= 8; ++r)
    for (int c = 1; c <= 8; ++c) hatched = hatched || model.View().board.attacked(r, c);
  EXPECT_TRUE(hatched);

  child<QCheckBox>("quiz")->click();
  press(Qt::Key_End);
  quiz_on();
  EXPECT_EQ(question(), "Przeszukiwanie jest zakończone: pytań już nie będzie.");
}

// In the presentation a question that takes a square is answered by a click on its board, as in
// the window, and its keys step the walk as the window's do.
TEST_F(StepWindowQuizTest, APresentationsBoardAnswersByAClick) {
  StepWindow* window = open(5);
  child<QComboBox>("step_size")->setCurrentIndex(1);  // a queen at a time
  quiz_on();
  press(Qt::Key_F5);
  PresentationView* presentation = window->Presentation();
  ASSERT_NE(presentation, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(presentation));
  QTest::keyClick(presentation, Qt::Key_Right);  // where does the queen of row 1 stand?
  const QuizView& quiz = window->Model().View().quiz;
  ASSERT_TRUE(quiz.waiting);
  StepBoardView* board = presentation->Board();
  QTest::mouseClick(board, Qt::LeftButton, {}, board->CellRect(1, 1).center());
  EXPECT_EQ(window->Model().View().quiz.score, "Dobre odpowiedzi: 1 z 1");
  EXPECT_EQ(steps_of(window->Walk()).node(), 2u);
}

}  // namespace
