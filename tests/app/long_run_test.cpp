/*
 * Starts counts that run long enough to be interrupted, from the main window and from the step
 * window, and checks what shows meanwhile and what remains after a stop, a close or a full run. A
 * count blocks the test body, so a 20 ms timer plays the user from inside it: the first look that
 * finds a visible progress window records texts, cursors and paints, and the tenth runs the test's
 * on_progress action. A test therefore sets its action and starts the timer before the blocking
 * call, and asserts on the recorded fields once that call returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "main_window_test.h"
#include "picture_folder.h"
#include "progress_window.h"
#include "step_window.h"
#include "t_application.h"
#include "unit1.h"
#include "walk_of.h"
#include "window_driver.h"

namespace {

// The window, recording the application's cursor whenever a count begins.
class WatchedForm : public TForm1 {
 public:
  using TForm1::TForm1;
  std::vector<Qt::CursorShape> cursors;

 protected:
  void wait_for_count(BackgroundWork& count) override {
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // Read before the base class takes over, so the entry shows the cursor as the count begins;
    // with no override in place it is recorded as an arrow.
    cursors.push_back(cursor ? cursor->shape() : Qt::ArrowCursor);
    TForm1::wait_for_count(count);
  }
};

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Returning false passes the event on, so the watched widget still paints itself.
    return false;
  }
};

class LongRun : public MainWindowTest<WatchedForm> {
 protected:
  void SetUp() override {
    // Two threads make every count here last a second or more however many cores the machine
    // has, so the stop on the tenth look comes while it is still going.
    qputenv("KROLOWE_THREADS", "2");
    MainWindowTest::SetUp();
    form->ClientWidget()->installEventFilter(&painted);
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [this] { look(); });
  }
  // Every count here is surely longer than this, whatever the machine's load.
  void before_showing(WatchedForm& shown) override {
    shown.progress_delay = std::chrono::milliseconds(0);
  }

  void draw(int n) { WindowDriver(*form).draw(n); }
  void solve() { WindowDriver(*form).solve(); }

  // Looked up afresh on each call; a progress window that exists but is hidden counts as none.
  ProgressWindow* progress() const {
    ProgressWindow* window = form->Widget()->findChild<ProgressWindow*>();
    return window && window->isVisible() ? window : nullptr;
  }

  // Runs every 20 ms while a search blocks the test: what the user would see and do.
  void look() {
    ProgressWindow* window = progress();
    // Looks without a visible progress window are not counted, so ticks still at 0 after a run
    // means that no look saw one.
    if (!window) return;
    if (ticks++ == 0) {
      // Taken before the update() below: a higher count after the run shows that a paint event was
      // delivered while the count was still going.
      paints_before = painted.paints;
      form->ClientWidget()->update();  // as when another window moved away
      text = window->findChildren<QLabel*>().front()->text().toStdString();
      caption = window->windowTitle().toStdString();
      form_cursor = form->Widget()->cursor().shape();
      edit_cursor = form->lista_rozw->Edit()->cursor().shape();
      progress_cursor = window->cursor().shape();
      application_cursor = QGuiApplication::overrideCursor() != nullptr;
      QTest::keyClick(form->button_kasuj->Widget(), Qt::Key_Space);  // must not reach it
    }
    // ticks was already raised above, so this is true at the tenth look exactly, about 180 ms
    // after the first. It is never reset, so the action runs at most once in a test.
    if (ticks == 10 && on_progress) on_progress(window);
  }

  PaintCounter painted;
  QTimer watch;
  int ticks = 0, paints_before = 0;
  std::string text, caption;
  Qt::CursorShape form_cursor{}, edit_cursor{}, progress_cursor{};
  // Starts as true so that expecting false fails unless a look really took place.
  bool application_cursor = true;
  std::function<void(ProgressWindow*)> on_progress;
};

TEST_F(LongRun, StopLeavesTheBoardDrawnAndTheNextRunIsExact) {
  QElapsedTimer since_stop;
  on_progress = [&](ProgressWindow* window) {
    since_stop.start();
    QTest::mouseClick(window->StopButton(), Qt::LeftButton);
  };
  draw(17);
  watch.start();
  solve();
  // The clock was started inside the click handler, while solve() was still running, so this spans
  // the click to the return of solve().
  const qint64 stop_ms = since_stop.elapsed();
  watch.stop();

  ASSERT_GE(ticks, 10) << "no progress window";
  EXPECT_EQ(caption, "Problem n-krolowych");
  EXPECT_EQ(text, "Ustawianie królowych na szachownicy 17 x 17");
  EXPECT_GT(painted.paints, paints_before) << "the window did not repaint";
  EXPECT_EQ(form_cursor, Qt::WaitCursor);
  EXPECT_EQ(edit_cursor, Qt::WaitCursor);
  EXPECT_EQ(progress_cursor, Qt::ArrowCursor);
  // An application-wide override would win over every widget's own cursor, including the arrow of
  // the progress window where the stop button is.
  EXPECT_FALSE(application_cursor);
  std::printf("from Przerwij to a usable window: %lld ms\n", static_cast<long long>(stop_ms));

  // As after a failing search: Board drawn, queens put stay, no text, no box.
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(progress(), nullptr);
  EXPECT_FALSE(form->Panel2->Visible());
  EXPECT_TRUE(form->Panel3->Visible());
  EXPECT_TRUE(form->button_metoda1->Enabled());
  EXPECT_TRUE(form->button_start->Enabled());
  EXPECT_FALSE(form->suwak->Enabled());
  EXPECT_EQ(form->ile_obiec->Caption(), "0");
  EXPECT_EQ(form->czas_trwania->Caption(), "0");
  EXPECT_EQ(form->lista_rozw->Items().Count(), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(form->Widget()->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(form->lista_rozw->Edit()->cursor().shape(), Qt::IBeamCursor);

  // The same board is searched again with the timer off, so nothing interrupts it. Totals left
  // over from the stopped run would show up in these figures.
  solve();
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(form->Panel2->Visible());
  EXPECT_EQ(form->ile_obiec->Caption(), "8017021932");
  // The three figures agree: 8017021932 - 95815104 = 7921206828 promising nodes are not solutions,
  // each tries 17 columns, and 17 × 7921206828 + 1 for the root gives 134660516077.
  EXPECT_EQ(form->ile_sprawdz->Caption(), "134660516077");
  EXPECT_EQ(form->ile_rozw->Caption(), "95815104");
  EXPECT_EQ(form->lista_rozw->Items().Count(), 95815104);
}

TEST_F(LongRun, EscapeStopsToo) {
  on_progress = [](ProgressWindow* window) { QTest::keyClick(window, Qt::Key_Escape); };
  draw(18);
  watch.start();
  solve();
  ASSERT_GE(ticks, 10);
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(form->Panel2->Visible());
  EXPECT_TRUE(form->button_metoda1->Enabled());
}

TEST_F(LongRun, ARunEndingBeforeTheDelayShowsNothingNew) {
  // Replaces the zero delay given in before_showing, so the count is over long before a progress
  // window is due.
  form->progress_delay = std::chrono::hours(1);
  draw(16);
  watch.start();
  solve();
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(form->Panel2->Visible());
  // The count is entered once, under a wait cursor set for the whole application, and that
  // override must be gone when solve() returns.
  ASSERT_EQ(form->cursors.size(), 1u);
  EXPECT_EQ(form->cursors[0], Qt::WaitCursor);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(LongRun, ClosingTheWindowDuringARunEndsTheProgram) {
  QElapsedTimer since_close;
  on_progress = [&](ProgressWindow*) {
    since_close.start();
    form->Widget()->close();
  };
  draw(18);
  watch.start();
  // Queued so that the search starts inside exec(). The close then arrives while solve() is still
  // on the stack, and the test goes on only if the event loop ends.
  QTimer::singleShot(0, [this] { solve(); });
  const int code = QApplication::exec();
  std::printf("from the close to the end of the loop: %lld ms\n",
              static_cast<long long>(since_close.elapsed()));
  ASSERT_GE(ticks, 10);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(form->Widget()->isVisible());
  EXPECT_FALSE(form->Panel2->Visible());
  EXPECT_TRUE(errors.empty());
}

TEST_F(LongRun, TheStepWindowCountsBehindAProgressWindowAndAStopLeavesItsNode) {
  StepWindow* window = form->OpenStepWindow(17);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // The walk starts at the root as node 1, so three steps bring it to node 4, where the stopped
  // count must leave it.
  for (int k = 0; k < 3; ++k) window->StepForward();
  on_progress = [](ProgressWindow* progress) {
    QTest::mouseClick(progress->StopButton(), Qt::LeftButton);
  };
  watch.start();
  window->ToEnd();
  watch.stop();
  ASSERT_GE(ticks, 10) << "no progress window";
  EXPECT_EQ(text, "Liczenie węzłów drzewa szachownicy 17 × 17");
  EXPECT_EQ(steps_of(window->Walk()).node(), 4u);
  EXPECT_EQ(window->findChild<QLabel*>("message")->text(),
            "Liczenie przerwano; węzeł się nie zmienił.");
  EXPECT_FALSE(form->counted(17));

  on_progress = nullptr;
  window->ToEnd();
  // The last node in order lies under the queen in row 1, column 17: its last child tries column
  // 17 again in row 2, which the status below calls not promising.
  EXPECT_EQ(steps_of(window->Walk()).node(), 134660516077u);
  EXPECT_EQ(window->findChild<QLabel*>("status")->text(),
            "Węzeł 134\u00A0660\u00A0516\u00A0077 z 134\u00A0660\u00A0516\u00A0077: wiersz 2, "
            "kolumna 17, "
            "nieobiecujący");
  // The main window's run of the same size counts nothing again.
  draw(17);
  solve();
  // Empty for the whole test: neither the step window's counts nor this solve() went through the
  // form's wait_for_count.
  EXPECT_TRUE(form->cursors.empty());
  EXPECT_EQ(form->ile_sprawdz->Caption(), "134660516077");
  EXPECT_TRUE(errors.empty());
}

TEST_F(LongRun, ClosingTheMainWindowDuringACountOfTheStepWindowEndsTheProgram) {
  StepWindow* window = form->OpenStepWindow(18);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  on_progress = [this](ProgressWindow*) { form->Widget()->close(); };
  watch.start();
  QTimer::singleShot(0, [window] { window->ToEnd(); });
  const int code = QApplication::exec();
  ASSERT_GE(ticks, 10);
  EXPECT_EQ(code, 0);
  EXPECT_FALSE(form->Widget()->isVisible());
  // Passes whether the step window is gone or merely hidden.
  EXPECT_EQ(form->OpenedStepWindow() ? form->OpenedStepWindow()->isVisible() : false, false);
  EXPECT_FALSE(form->counted(18));
  EXPECT_TRUE(errors.empty());
}

}  // namespace

// "Zmień algorytm": a count of hours, asked about first, runs behind the progress window, and
// "Przerwij" leaves the variant uncounted and says so.
TEST_F(LongRun, AVariantsCountIsAskedAboutAndStopped) {
  StepWindow* window = form->OpenStepWindow(16);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->findChild<QCheckBox*>("variant_falling")->click();
  window->findChild<QCheckBox*>("variant_rising")->click();
  on_progress = [](ProgressWindow* progress) {
    QTest::mouseClick(progress->StopButton(), Qt::LeftButton);
  };
  // Queued before the click because the question box blocks it; the box's own event loop then runs
  // this. Meanwhile the looks find no progress window, so ticks stays at 0 until the count is
  // under way.
  QTimer::singleShot(0, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
  });
  watch.start();
  QTest::mouseClick(window->findChild<QPushButton*>("variant_count"), Qt::LeftButton);
  watch.stop();
  ASSERT_GE(ticks, 10) << "no progress window";
  EXPECT_EQ(caption, "Zmień algorytm");
  EXPECT_EQ(window->findChild<QLabel*>("variant_note")->text(),
            "Liczenie przerwane: „Policz” zaczyna je od nowa.");
  EXPECT_EQ(window->findChild<QTableWidget*>("variant_table")->rowCount(), 0);
}
