// "Ćwiczenie" as a student meets it: the questions of a board, seed, count, name and attempt,
// each graded once on a board that shows nothing of its answer, the other windows shut while it
// runs, and a summary handed in as PDF and text that the teacher's check finds whole.
#include "exercise_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAccessible>
#include <QCheckBox>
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
#include <functional>

#include "closed_book.h"
#include "exercise.h"
#include "exercise_key.h"
#include "step_window_fixture.h"
#include "summary_check.h"
#include "write_target.h"

namespace {

class ExerciseWindowTest : public StepWindowTest {
 protected:
  // Attempts are counted in the user's configuration: here, a folder of the test's own.
  ExerciseWindowTest() { qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit()); }
  ~ExerciseWindowTest() override { qunsetenv("XDG_CONFIG_HOME"); }

  ExerciseWindow* begin(int n, int seed, int count, const QString& student = "Anna Nowak") {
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
    window->findChild<QLineEdit*>("exercise_student")->setText(student);
    QTest::mouseClick(window->findChild<QPushButton*>("exercise_begin"), Qt::LeftButton);
    return window;
  }
  template <class Widget>
  static Widget* in(ExerciseWindow* window, const char* name) {
    auto* widget = window->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // The questions of the window's exercise as they are drawn for its student and attempt.
  static std::vector<std::string> sheet(const ExerciseSetup& setup) {
    std::vector<std::string> texts;
    const Exercise drawn(setup, "");
    for (const ExerciseQuestion& question : drawn.questions())
      texts.push_back(question.text + placing_words(question));
    return texts;
  }
  static void answer_all(ExerciseWindow* window) {
    while (!window->Current()->over()) {
      give(window, window->Current()->question(), true);
      QTest::mouseClick(in<QPushButton>(window, "exercise_next"), Qt::LeftButton);
    }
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
  QTemporaryDir config_;
};

// The text of the message box that `act` opens, answered with `button`.
QString box_text(const std::function<void()>& act, QMessageBox::StandardButton button) {
  QString said;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    said = box->text();
    box->button(button)->click();
  });
  act();
  return said;
}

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
    EXPECT_EQ(text_of(window, "exercise_progress"),
              QString("Pytanie %1 z 7 · Anna Nowak, próba 1").arg(k + 1));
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
      summary.startsWith("Ćwiczenie: problem n królowych\nImię i nazwisko: Anna Nowak\n"
                         "Próba: 1\nSzachownica 8 × 8, ziarno 12345, 7 pytań\n"))
      << summary.toStdString();
  EXPECT_TRUE(summary.contains("\nWynik: 5 z 7 (71%).\n"));
  EXPECT_TRUE(window->Unsaved()) << "nothing is written until the student asks";

  QTemporaryDir folder;
  ASSERT_TRUE(window->SaveSummary(folder.filePath("wynik.txt")));
  QFile text(folder.filePath("wynik.txt"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  const QByteArray text_bytes = text.readAll();
  EXPECT_EQ(QString::fromUtf8(text_bytes), summary);
  EXPECT_EQ(check_summary(text_bytes.toStdString()).state, SummaryCheck::State::Whole);
  ASSERT_TRUE(window->SaveSummary(folder.filePath("wynik.pdf")));
  QFile pdf(folder.filePath("wynik.pdf"));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const SummaryCheck read_back = check_summary(pdf.readAll().toStdString());
  EXPECT_EQ(read_back.state, SummaryCheck::State::Whole);
  EXPECT_EQ(read_back.right, 5u);
  const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
  ASSERT_FALSE(pdftotext.isEmpty()) << "poppler-utils";
  QProcess reader;
  reader.start(pdftotext, {folder.filePath("wynik.pdf"), "-"});
  ASSERT_TRUE(reader.waitForFinished(60000));
  // Each page ends with its number, which may fall inside a sentence that goes on overleaf.
  const QString page = words(QString::fromUtf8(reader.readAllStandardOutput())
                                 .replace(QRegularExpression(R"(\n\d+\n*\f)"), "\n"));
  EXPECT_TRUE(page.contains("Wynik: 5 z 7 (71%).")) << page.toStdString();
  EXPECT_TRUE(page.contains("Anna Nowak"));
  for (const ExerciseQuestion& question : questions) {
    EXPECT_TRUE(page.contains(words(QString::fromStdString(question.text)))) << question.text;
    EXPECT_TRUE(page.contains(words(QString::fromStdString(question.why)))) << question.why;
  }
  EXPECT_FALSE(window->Unsaved());
  // The teacher's check of both files, as krolowe-cli --sprawdz makes it: whole, and a copy with
  // its score raised edited. (The command line's words are tested on a summary of its own: a
  // process started from here would not run under the thread sanitizer.)
  const std::string raised =
      QString(text_bytes).replace("Wynik: 5 z 7 (71%).", "Wynik: 7 z 7 (100%).").toStdString();
  EXPECT_EQ(check_summary(raised).state, SummaryCheck::State::Edited);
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
  // Six questions of 4 × 4 are one of each kind: on to the one that asks which row attacks.
  ExerciseWindow* window = begin(4, 1, 6);
  while (window->Current()->question().kind != ExerciseKind::Attacker) {
    give(window, window->Current()->question(), true);
    QTest::mouseClick(in<QPushButton>(window, "exercise_next"), Qt::LeftButton);
  }
  const size_t at = window->Current()->at();
  const int32_t row = window->Current()->question().row;
  auto* typed = in<QLineEdit>(window, "exercise_typed");
  for (const QString& outside : {QString("abc"), QString::number(row)}) {
    typed->clear();
    QTest::keyClicks(typed, outside);
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(window->Current()->at(), at) << outside.toStdString() << ": not scored";
  }
  EXPECT_EQ(text_of(window, "exercise_feedback"),
            QString("W wierszu %1 nie stoi żadna królowa: podaj wiersz od 1 do %2.")
                .arg(row)
                .arg(row - 1));
  // An answer given and unsaved: closing asks, and Cancel keeps the window.
  EXPECT_EQ(box_text([&] { window->close(); }, QMessageBox::Cancel),
            "Odpowiedzi nie zostały zapisane. Zamknąć ćwiczenie mimo to?");
  EXPECT_TRUE(window->isVisible());
}

// Started alone, as --cwiczenie starts it with no step window: a screen reader reads its board
// cell by cell, as the step window's.
TEST_F(ExerciseWindowTest, StartedAloneItsBoardIsReadCellByCell) {
  auto* window = new ExerciseWindow(form->Widget(), {4, 1, 6});
  window->show();
  window->findChild<QLineEdit*>("exercise_student")->setText("Jan Kowalski");
  window->Begin();
  ASSERT_NE(window->Current(), nullptr);
  auto* board = window->findChild<StepBoardView*>("exercise_board");
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  ASSERT_NE(table->tableInterface(), nullptr);
  EXPECT_EQ(table->tableInterface()->rowCount(), 4);
  // T and N answer a yes-or-no question without Alt, from the buttons' focus.
  answer_all(window);
  EXPECT_TRUE(window->SaveSummary(config_.filePath("wynik.txt")));
  window->close();
}

TEST_F(ExerciseWindowTest, TAndNAnswerAYesOrNoQuestion) {
  ExerciseWindow* window = begin(5, 7, 12);
  for (int asked = 0; asked < 2;) {
    const ExerciseQuestion question = window->Current()->question();
    if (question.takes_number()) {
      give(window, question, true);
    } else {
      const size_t at = window->Current()->at();
      QTest::keyClick(in<QPushButton>(window, "exercise_yes"),
                      question.yes ? Qt::Key_T : Qt::Key_N);
      EXPECT_EQ(window->Current()->at(), at + 1);
      EXPECT_TRUE(window->Current()->answered().back().right) << question.text;
      ++asked;
    }
    QTest::mouseClick(in<QPushButton>(window, "exercise_next"), Qt::LeftButton);
  }
  answer_all(window);
  EXPECT_TRUE(window->SaveSummary(config_.filePath("wynik.txt")));
}

TEST_F(ExerciseWindowTest, EachAttemptAndEachStudentDrawsQuestionsOfItsOwn) {
  // No name, no questions: the field says why.
  ExerciseWindow* window = begin(6, 99, 5, "  ");
  EXPECT_EQ(window->Current(), nullptr);
  EXPECT_EQ(text_of(window, "exercise_student_refusal"),
            "Wpisz imię i nazwisko: podsumowanie i pytania są przypisane do ucznia.");
  EXPECT_EQ(text_of(window, "exercise_attempt"), "znana po wpisaniu imienia i nazwiska");
  auto* name = in<QLineEdit>(window, "exercise_student");
  name->setText("Anna  Nowak ");
  EXPECT_EQ(text_of(window, "exercise_attempt"), "1");
  EXPECT_TRUE(text_of(window, "exercise_student_refusal").isEmpty());
  QTest::mouseClick(in<QPushButton>(window, "exercise_begin"), Qt::LeftButton);
  ASSERT_NE(window->Current(), nullptr);
  ExerciseSetup setup = window->Current()->setup();
  EXPECT_EQ(setup.student, "Anna Nowak");
  EXPECT_EQ(setup.attempt, 1);
  std::vector<std::string> shown;
  for (const ExerciseQuestion& question : window->Current()->questions())
    shown.push_back(question.text + placing_words(question));
  EXPECT_EQ(shown, sheet(setup)) << "the key of the same name and attempt";
  // The teacher's key (krolowe-cli --klucz) for the same name and attempt holds each question
  // and answer.
  const std::string key = answer_key_text(setup);
  for (size_t k = 0; k < shown.size(); ++k) {
    const ExerciseQuestion& asked = window->Current()->questions()[k];
    const std::string answer = asked.takes_number() ? std::to_string(asked.number)
                               : asked.yes          ? "Tak"
                                                    : "Nie";
    EXPECT_NE(key.find(std::to_string(k + 1) + ". " + asked.text + "\n" + placing_words(asked) +
                       "   Odpowiedź: " + answer + "\n"),
              std::string::npos)
        << shown[k];
  }
  answer_all(window);
  window->SaveSummary(config_.filePath("proba-1.txt"));
  QTest::mouseClick(in<QPushButton>(window, "exercise_again"), Qt::LeftButton);
  EXPECT_EQ(text_of(window, "exercise_attempt"), "2");
  QTest::mouseClick(in<QPushButton>(window, "exercise_begin"), Qt::LeftButton);
  EXPECT_EQ(window->Current()->setup().attempt, 2);
  setup.attempt = 2;
  EXPECT_EQ(window->Current()->questions().front().text,
            Exercise(setup, "").questions().front().text);
  EXPECT_NE(sheet(setup), shown);
  // Counted on the machine: a window opened later goes on from there.
  window->close();
  QApplication::processEvents();
  auto* later = new ExerciseWindow(form->Widget(), {6, 99, 5});
  later->findChild<QLineEdit*>("exercise_student")->setText("Anna Nowak");
  EXPECT_EQ(later->findChild<QLabel*>("exercise_attempt")->text(), "3");
  later->findChild<QLineEdit*>("exercise_student")->setText("Jan Kowalski");
  EXPECT_EQ(later->findChild<QLabel*>("exercise_attempt")->text(), "1");
  delete later;
}

TEST_F(ExerciseWindowTest, WithoutAidsTheOtherAnswersAreShutUntilTheEnd) {
  form->suwak->SetPosition(6);
  form->button_startClick(nullptr);
  form->button_metoda1Click(nullptr);
  ASSERT_TRUE(form->Panel4->Visible());
  ExerciseWindow* window = begin(4, 3, 2);
  StepWindow* step = form->OpenedStepWindow();
  EXPECT_TRUE(ClosedBook::Instance().Closed());
  EXPECT_FALSE(step->isVisible()) << "it would give the answers";
  for (TPanel* panel : {form->Panel2, form->Panel4, form->Panel5}) EXPECT_FALSE(panel->Visible());
  auto* notice = form->Widget()->findChild<QLabel*>("closed_book_notice");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->text(), ClosedBook::Reason());
  // Ctrl+K says why it does not open.
  EXPECT_EQ(box_text([&] { EXPECT_EQ(form->OpenStepWindow(5), nullptr); }, QMessageBox::Ok),
            ClosedBook::Reason());
  // So does the search, which would show its counts and solutions.
  EXPECT_EQ(box_text([&] { form->button_metoda1Click(nullptr); }, QMessageBox::Ok),
            ClosedBook::Reason());
  EXPECT_FALSE(form->Panel2->Visible());
  answer_all(window);
  EXPECT_FALSE(ClosedBook::Instance().Closed());
  EXPECT_TRUE(step->isVisible());
  for (TPanel* panel : {form->Panel2, form->Panel4, form->Panel5}) EXPECT_TRUE(panel->Visible());
  EXPECT_FALSE(notice->isVisible());
  window->SaveSummary(config_.filePath("wynik.txt"));
  window->close();

  // With aids, as the teacher may allow, nothing is shut; and closing an exercise halfway
  // opens what it shut.
  window = begin(4, 3, 2, "Jan Kowalski");
  EXPECT_TRUE(ClosedBook::Instance().Closed());
  give(window, window->Current()->question(), true);
  box_text([&] { window->close(); }, QMessageBox::Close);
  QApplication::processEvents();
  EXPECT_FALSE(ClosedBook::Instance().Closed());
  auto* aided = new ExerciseWindow(form->Widget(), {.n = 4, .with_aids = true});
  aided->findChild<QLineEdit*>("exercise_student")->setText("Jan Kowalski");
  aided->Begin();
  EXPECT_FALSE(ClosedBook::Instance().Closed());
  EXPECT_TRUE(form->Panel4->Visible());
  delete aided;
}

TEST_F(ExerciseWindowTest, ResultsAtTheEndSayNothingOfAnAnswerUntilTheSummary) {
  auto* window =
      new ExerciseWindow(form->Widget(), {.n = 5, .seed = 8, .count = 3, .results_at_end = true});
  window->show();
  EXPECT_TRUE(window->findChild<QCheckBox*>("exercise_results_at_end")->isChecked());
  window->findChild<QLineEdit*>("exercise_student")->setText("Anna Nowak");
  window->Begin();
  while (!window->Current()->over()) {
    give(window, window->Current()->question(), false);
    EXPECT_EQ(text_of(window, "exercise_feedback"),
              "Odpowiedź zapisana. Czy jest dobra, pokaże podsumowanie na końcu.");
    QTest::mouseClick(in<QPushButton>(window, "exercise_next"), Qt::LeftButton);
  }
  EXPECT_TRUE(window->SummaryText().contains("Wyniki: dopiero w podsumowaniu\n"));
  EXPECT_TRUE(window->SummaryText().contains(" — źle.\n"));
  window->SaveSummary(config_.filePath("wynik.txt"));
  window->close();
}

}  // namespace
