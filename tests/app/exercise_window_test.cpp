// "Ćwiczenie" as a student meets it: the questions of a board, seed and count, each graded once
// on a board that shows nothing of its answer, and a summary handed in as PDF and text.
#include "exercise_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "exercise.h"
#include "step_window_fixture.h"
#include "write_target.h"

namespace {

class ExerciseWindowTest : public StepWindowTest {
 protected:
  ExerciseWindow* begin(int n, int seed, int count) {
    open(8);
    QTest::mouseClick(child<QPushButton>("exercise"), Qt::LeftButton);
    ExerciseWindow* window = form->Widget()->findChild<ExerciseWindow*>("exercise_window");
    EXPECT_NE(window, nullptr);
    window->findChild<QSpinBox*>("exercise_size")->setValue(n);
    auto* typed_seed = window->findChild<QSpinBox*>("exercise_seed");
    typed_seed->setValue(seed);
    // Digits alone, as the teacher wrote them: a separator of any locale would read as a decimal.
    EXPECT_EQ(typed_seed->text(), QString::number(seed));
    window->findChild<QSpinBox*>("exercise_count")->setValue(count);
    window->findChild<QLineEdit*>("exercise_student")->setText("Anna Nowak");
    QTest::mouseClick(window->findChild<QPushButton*>("exercise_begin"), Qt::LeftButton);
    return window;
  }
  template <class Widget>
  static Widget* in(ExerciseWindow* window, const char* name) {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  static QString text_of(ExerciseWindow* window, const char* name) {
    return in<QLabel>(window, name)->text();
  }
  // Answers as a student does: a button, or a number typed and Enter.
  static void give(ExerciseWindow* window, const ExerciseQuestion& question, bool right) {
    if (!question.takes_number()) {
      QTest::mouseClick(
          in<QPushButton>(window, question.yes == right ? "exercise_yes" : "exercise_no"),
          Qt::LeftButton);
      return;
    }
    // A wrong number within the question: another column, or another count.
    const uint64_t number = right ? question.number
                            : question.kind == ExerciseKind::NextQueen
                                ? (question.number + 1) % uint64_t(window->Current()->n() + 1)
                                : question.number + 100;
    auto* typed = in<QLineEdit>(window, "exercise_typed");
    typed->setFocus();
    QTest::keyClicks(typed, QString::number(number));
    QTest::keyClick(typed, Qt::Key_Return);
  }
};

// Whitespace as one space: a PDF's lines break where the page does.
QString words(QString text) {
  return text.replace(QRegularExpression(R"(\s+)"), " ").trimmed();
}

TEST_F(ExerciseWindowTest, EachQuestionIsGradedOnceAndTheSummaryIsHandedIn) {
  ExerciseWindow* window = begin(8, 12345, 7);
  ASSERT_NE(window->Current(), nullptr);
  const std::vector<ExerciseQuestion> questions = window->Current()->questions();
  ASSERT_EQ(questions.size(), 7u);
  uint64_t rights = 0;
  for (size_t k = 0; k < questions.size(); ++k) {
    const ExerciseQuestion& question = questions[k];
    SCOPED_TRACE(question.text);
    EXPECT_EQ(text_of(window, "exercise_progress"), QString("Pytanie %1 z 7").arg(k + 1));
    EXPECT_EQ(text_of(window, "exercise_question").toStdString(), question.text);
    // The board shows the queens alone: no mark, no line, no attacked square tells the answer.
    const auto* board = in<StepBoardView>(window, "exercise_board");
    for (int32_t r = 1; r <= 8; ++r)
      for (int32_t c = 1; c <= 8; ++c) {
        EXPECT_EQ(board->Board().queen(r, c),
                  r <= question.queens && question.columns[size_t(r)] == c);
        EXPECT_EQ(board->Board().mark(r, c), BoardMarks::Mark::None);
        EXPECT_FALSE(board->Board().attacked(r, c));
      }
    EXPECT_FALSE(board->Board().attack_line().has_value());
    EXPECT_FALSE(in<QPushButton>(window, "exercise_next")->isEnabled());
    // Every second one wrong on purpose (which row's queen attacks has no one wrong row at
    // every square: it is answered right); then a second answer changes nothing.
    const bool right = k % 2 == 0 || question.kind == ExerciseKind::Attacker;
    give(window, question, right);
    rights += right;
    EXPECT_EQ(text_of(window, "exercise_feedback").toStdString(),
              (right ? "Dobrze. " : "Źle. ") + question.why);
    give(window, question, !right);
    window->Answer({Exercise::Answer::Kind::Yes});  // as a key would, past the buttons
    EXPECT_EQ(window->Current()->at(), k + 1) << "scored once";
    QTest::mouseClick(in<QPushButton>(window, "exercise_next"), Qt::LeftButton);
  }
  ASSERT_EQ(rights, 5u) << "two of the seven wrong";
  EXPECT_EQ(window->Current()->score_text(), "Wynik: 5 z 7 (71%).");
  const QString summary = window->SummaryText();
  EXPECT_TRUE(
      summary.startsWith("Ćwiczenie: problem n królowych\nImię i nazwisko: Anna Nowak\nData: "))
      << summary.toStdString();
  EXPECT_TRUE(summary.contains("Szachownica 8 × 8, ziarno 12345, 7 pytań\nWynik: 5 z 7 (71%)."));
  EXPECT_TRUE(window->Unsaved()) << "nothing is written until the student asks";

  QTemporaryDir folder;
  ASSERT_TRUE(window->SaveSummary(folder.filePath("wynik.txt")));
  QFile text(folder.filePath("wynik.txt"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(text.readAll()), summary);
  ASSERT_TRUE(window->SaveSummary(folder.filePath("wynik.pdf")));
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils";
  QProcess reader;
  reader.start(pdftotext, {folder.filePath("wynik.pdf"), "-"});
  ASSERT_TRUE(reader.waitForFinished(60000));
  const QString page = words(QString::fromUtf8(reader.readAllStandardOutput()));
  EXPECT_TRUE(page.contains("Wynik: 5 z 7 (71%).")) << page.toStdString();
  EXPECT_TRUE(page.contains("Anna Nowak"));
  for (const ExerciseQuestion& question : questions) {
    EXPECT_TRUE(page.contains(words(QString::fromStdString(question.text)))) << question.text;
    EXPECT_TRUE(page.contains(words(QString::fromStdString(question.why)))) << question.why;
  }
  EXPECT_FALSE(window->Unsaved());
  EXPECT_FALSE(window->SaveSummary(folder.filePath("wynik.doc")));
  EXPECT_TRUE(text_of(window, "exercise_saved").contains("musi się kończyć .pdf lub .txt"));
  EXPECT_FALSE(QFile::exists(folder.filePath("wynik.doc")));
  // A named pipe in the summary's place is refused, as every file the program writes refuses it.
  ASSERT_EQ(mkfifo(folder.filePath("potok.txt").toLocal8Bit().constData(), 0600), 0);
  EXPECT_FALSE(window->SaveSummary(folder.filePath("potok.txt")));
  EXPECT_EQ(text_of(window, "exercise_saved").toStdString(),
            as_sentence(*write_target_refusal(folder.filePath("potok.txt").toStdString())));
  EXPECT_TRUE(QFileInfo(folder.filePath("potok.txt")).isFile() == false);
}

TEST_F(ExerciseWindowTest, AnAnswerOutsideTheQuestionIsRefusedAndClosingAsksFirst) {
  // 4 × 4 from seed 1: the second question asks which row's queen attacks row 4's square.
  ExerciseWindow* window = begin(4, 1, 6);
  give(window, window->Current()->question(), true);
  QTest::mouseClick(in<QPushButton>(window, "exercise_next"), Qt::LeftButton);
  ASSERT_EQ(window->Current()->question().kind, ExerciseKind::Attacker);
  auto* typed = in<QLineEdit>(window, "exercise_typed");
  for (const char* outside : {"abc", "4"}) {
    typed->clear();
    QTest::keyClicks(typed, outside);
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(window->Current()->at(), 1u) << outside << ": not scored";
  }
  EXPECT_EQ(text_of(window, "exercise_feedback"),
            "W wierszu 4 nie stoi żadna królowa: podaj wiersz od 1 do 3.");
  // An answer given and unsaved: closing asks, and Cancel keeps the window.
  QString asked;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    asked = box->text();
    box->button(QMessageBox::Cancel)->click();
  });
  window->close();
  EXPECT_EQ(asked, "Odpowiedzi nie zostały zapisane. Zamknąć ćwiczenie mimo to?");
  EXPECT_TRUE(window->isVisible());
}

// Started alone, as --cwiczenie starts it with no step window: a screen reader reads its board
// cell by cell, as the step window's.
TEST_F(ExerciseWindowTest, StartedAloneItsBoardIsReadCellByCell) {
  auto* window = new ExerciseWindow(form->Widget(), {4, 1, 6});
  window->show();
  window->Begin();
  ASSERT_NE(window->Current(), nullptr);
  auto* board = window->findChild<StepBoardView*>("exercise_board");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 4);
  window->close();
}

}  // namespace
