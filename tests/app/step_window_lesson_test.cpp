// A lesson saved from the step window and opened again: its place, its stops and notes, the
// stops in the presentation, and the question before unsaved stops are lost.
#include <QCheckBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "exercise_window.h"
#include "lesson_file.h"
#include "lesson_model.h"
#include "presentation_view.h"
#include "step_window_fixture.h"

namespace {

// Drives a step window through lesson files kept in a temporary folder: tests save a lesson from
// the window or write its text by hand, open it, and compare the status, stops, notes and error
// texts with what is expected. The status line stands for the walk's place, so comparing it before
// and after shows whether opening moved the walk. A test that expects the question about unsaved
// stops must queue its answer before the call that raises it, because that call returns only once
// the box is answered.
class StepWindowLessonTest : public StepWindowTest {
 protected:
  QString file(const char* name) const { return folder.filePath(name); }
  // The file is closed when `out` goes out of scope, so the bytes are on disk before a test opens
  // it. A failed assertion leaves only this helper, and the test itself goes on.
  void write(const QString& name, const std::string& text) {
    QFile out(name);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(text.data(), qint64(text.size()));
  }
  // Answers the question that closing or opening asks, with `button`.
  void answer_next_question(QMessageBox::StandardButton button) {
    // The zero timer fires in the message box's own event loop, while the caller is still blocked
    // inside `close()`. Queued after that call it would come too late, and the test would hang on
    // the open box.
    QTimer::singleShot(0, [this, button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      asked = box->text();
      box->button(button)->click();
    });
  }
  QTemporaryDir folder;
  // Text of the last box answered; it stays empty until a question has really appeared.
  QString asked;
};

TEST_F(StepWindowLessonTest, ASavedLessonOpensAtItsPlaceWithItsStops) {
  StepWindow* window = open(6);
  child<QCheckBox>("variant_forward")->click();
  // The walk starts at node 1, so five steps end at node 6, the number the stop's row shows below.
  for (int k = 0; k < 5; ++k) child<QPushButton>("forward")->click();
  const std::string shown = status();
  child<QPushButton>("lesson_add")->click();
  auto* note = child<QPlainTextEdit>("lesson_note");
  note->setFocus();
  QTest::keyClicks(note, "Tu zostaje jedno pole.");
  EXPECT_EQ(child<QListWidget>("lesson_stops")->item(0)->text().toStdString(),
            "1. węzeł 6 — Tu zostaje jedno pole.");
  ASSERT_EQ(window->SaveLesson(file("lekcja.krolowe")), std::nullopt);
  EXPECT_FALSE(window->OpenedLesson().Editor().changed());
  // Another board and method, and then the lesson again.
  window->SetBoardSize(8);
  window->SetMethod(SearchMethod::Arrangements);
  child<QCheckBox>("variant_forward")->click();
  // The click toggles, so this also proves the box was still ticked after the change of board and
  // method. Were it ticked here, the check after opening would prove nothing.
  ASSERT_FALSE(child<QCheckBox>("variant_forward")->isChecked());
  ASSERT_EQ(window->OpenLesson(file("lekcja.krolowe")), std::nullopt);
  EXPECT_EQ(status(), shown);
  EXPECT_TRUE(child<QCheckBox>("variant_forward")->isChecked());
  EXPECT_EQ(child<QListWidget>("lesson_stops")->count(), 1);
  EXPECT_EQ(child<QLabel>("lesson_file")->text(), "Lekcja: lekcja.krolowe");
}

TEST_F(StepWindowLessonTest, AFileThatIsNoLessonChangesNothing) {
  StepWindow* window = open(5);
  child<QPushButton>("forward")->click();
  const std::string shown = status();
  write(file("zla.krolowe"), "krolowe-lekcja 1\nrozmiar 40\n");
  EXPECT_EQ(window->OpenLesson(file("zla.krolowe")),
            "Nie można otworzyć lekcji „zla.krolowe”: wiersz 2: rozmiar: rozmiar szachownicy musi "
            "być liczbą od 4 do 19.");
  EXPECT_EQ(window->OpenLesson(file("brak.krolowe")),
            "Nie można otworzyć lekcji „brak.krolowe”: nie ma takiego pliku.");
  Lesson past;
  past.n = 4;
  // One past the last of the 61 nodes. The size itself is valid, so the refusal comes from
  // comparing the stop with the tree, and it names the stop instead of a line.
  past.stops = {{62, "Za daleko."}};
  write(file("za-daleko.krolowe"), lesson_text(past));
  EXPECT_EQ(window->OpenLesson(file("za-daleko.krolowe")),
            "Nie można otworzyć lekcji „za-daleko.krolowe”: przystanek 1: 62 jest poza drzewem, "
            "bo drzewo szachownicy 4 × 4 ma 61 węzłów.");
  EXPECT_EQ(status(), shown);
}

// Ctrl+Page Down and Up go from stop to stop, and the presentation shows the stop's note
// under the status while the walk stands there.
TEST_F(StepWindowLessonTest, ThePresentationGoesFromStopToStopWithTheirNotes) {
  StepWindow* window = open(4);
  Lesson lesson;
  lesson.n = 4;
  lesson.stops = {{3, "Ślepy zaułek."}, {27, "Pierwsze rozwiązanie."}};
  write(file("4.krolowe"), lesson_text(lesson));
  ASSERT_EQ(window->OpenLesson(file("4.krolowe")), std::nullopt);
  child<StepBoardView>("board")->setFocus();
  press(Qt::Key_F5);
  PresentationView* presentation = window->Presentation();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(presentation));
  const auto* note = presentation->findChild<QLabel*>("presentation_note");
  QTest::keyClick(presentation, Qt::Key_PageDown, Qt::ControlModifier);
  // `rfind` with position 0 tests the beginning only. The " z" after the number keeps node 3 from
  // matching 30 or 31.
  EXPECT_EQ(status().rfind("Węzeł 3 z", 0), 0u) << status();
  EXPECT_EQ(note->text(), "Przystanek 1 z 2. Ślepy zaułek.");
  EXPECT_TRUE(note->isVisible());
  QTest::keyClick(presentation, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(status().rfind("Węzeł 27 z", 0), 0u) << status();
  EXPECT_EQ(note->text(), "Przystanek 2 z 2. Pierwsze rozwiązanie.");
  QTest::keyClick(presentation, Qt::Key_Right);
  EXPECT_FALSE(note->isVisible()) << "past the stop, the explanation again";
  // The walk already stands past node 27, yet going back leads to node 3: the previous stop is
  // counted from the stop last visited, not from the nearest one behind the walk.
  QTest::keyClick(presentation, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(status().rfind("Węzeł 3 z", 0), 0u) << status();
  // And by its button.
  auto* next = presentation->findChild<QPushButton*>("presentation_next_stop");
  ASSERT_TRUE(next->isVisible());
  next->click();
  EXPECT_EQ(status().rfind("Węzeł 27 z", 0), 0u) << status();
}

// Students open one file and find the exercise it holds, the teacher's numbers filled in.
TEST_F(StepWindowLessonTest, ALessonWithAnExerciseOpensItsStartPage) {
  StepWindow* window = open(4);
  Lesson lesson;
  // Size 6 differs from the window's board of 4, so the 6 found in the exercise's field can't have
  // come from the window.
  lesson.exercise = LessonExercise{6, 4711, 12, true, false};
  write(file("cwiczenie.krolowe"), lesson_text(lesson));
  ASSERT_EQ(window->OpenLesson(file("cwiczenie.krolowe")), std::nullopt);
  auto* exercise = form->Widget()->findChild<ExerciseWindow*>("exercise_window");
  ASSERT_NE(exercise, nullptr);
  EXPECT_TRUE(exercise->isVisible());
  EXPECT_EQ(exercise->findChild<QSpinBox*>("exercise_size")->value(), 6);
  EXPECT_EQ(exercise->findChild<QSpinBox*>("exercise_seed")->value(), 4711);
  EXPECT_EQ(exercise->findChild<QSpinBox*>("exercise_count")->value(), 12);
  EXPECT_TRUE(exercise->findChild<QCheckBox*>("exercise_results_at_end")->isChecked());
  exercise->close();
}

TEST_F(StepWindowLessonTest, ClosingWithUnsavedStopsAsksFirst) {
  StepWindow* window = open(4);
  // A stop without a note is already an unsaved change.
  child<QPushButton>("lesson_add")->click();
  answer_next_question(QMessageBox::Cancel);
  window->close();
  EXPECT_EQ(asked, "Przystanki lekcji zmieniły się od ostatniego zapisu. Zapisać je?");
  EXPECT_TRUE(window->isVisible()) << "kept open";
  // Cancel left the stops unsaved, so the second `close()` asks again and needs an answer of its
  // own.
  answer_next_question(QMessageBox::Discard);
  window->close();
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
