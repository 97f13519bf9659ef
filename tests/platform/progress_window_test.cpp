#include "progress_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <thread>

#include "progress_texts.h"
#include "stepped_work.h"

namespace {

// Work whose part done is scripted: half before the window watches it, three quarters from then
// on, until it is stopped.
class ScriptedWork : public BackgroundWork {
 public:
  double Fraction() const override { return reads_++ == 0 ? 0.5 : 0.75; }
  bool WaitFor(std::chrono::milliseconds timeout) override {
    if (!stopped_) std::this_thread::sleep_for(timeout);
    return stopped_;
  }
  void Stop() override { stopped_ = true; }

 private:
  mutable int reads_ = 0;
  bool stopped_ = false;
};

TEST(ProgressWindow, EstimatesFromThePartGainedSinceItShowed) {
  QWidget owner;
  owner.show();
  ScriptedWork work;
  std::vector<QString> elapsed, left;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* window = owner.findChild<ProgressWindow*>();
    if (!window || !window->isVisible()) return;
    const QList<QLabel*> labels = window->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 3);
    elapsed.push_back(labels[1]->text());
    left.push_back(labels[2]->text());
    // An estimate, or well past the second after which one is due.
    if (left.back().startsWith(QString::fromUtf8("Pozostało około")) || elapsed.size() > 200)
      window->StopButton()->click();
  });
  look.start(30);
  WaitWithProgress(&owner,
                   {.caption = "Tytuł",
                    .task = "Liczenie",
                    .stop = "Przerwij",
                    .elapsed = elapsed_text,
                    .left = left_text},
                   work, std::chrono::milliseconds(0));
  look.stop();

  ASSERT_FALSE(left.empty());
  EXPECT_EQ(left.front(), QString::fromUtf8("Pozostało: …")) << "no estimate in the first second";
  // A quarter gained since the window showed, a quarter left: as long again as it took so far.
  const QString clock = elapsed.back().section(' ', 1);
  EXPECT_EQ(left.back(), QString::fromUtf8("Pozostało około ") + clock);
  EXPECT_EQ(elapsed.back(), QString::fromUtf8("Upłynęło ") + clock);
}

// While the progress window is up, another window's keys do nothing, its shortcuts included,
// even where that window is still the active one.
TEST(ProgressWindow, AnotherWindowsShortcutsWaitToo) {
  QWidget owner, other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  int fired = 0;
  auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Space), &other);
  QObject::connect(shortcut, &QShortcut::activated, [&] { ++fired; });
  QTest::keyClick(&other, Qt::Key_Space);
  ASSERT_EQ(fired, 1) << "the shortcut works outside a wait";

  owner.show();
  ScriptedWork work;
  QTimer look;
  int looks = 0;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* window = owner.findChild<ProgressWindow*>();
    if (!window || !window->isVisible()) return;
    other.activateWindow();  // as a window manager may leave it, or give it back
    if (!QTest::qWaitForWindowActive(&other)) return;
    QTest::keyClick(&other, Qt::Key_Space);
    if (++looks == 3) window->StopButton()->click();
  });
  look.start(30);
  WaitWithProgress(&owner,
                   {.caption = "Tytuł",
                    .task = "Liczenie",
                    .stop = "Przerwij",
                    .elapsed = elapsed_text,
                    .left = left_text},
                   work, std::chrono::milliseconds(0));
  look.stop();
  EXPECT_EQ(looks, 3);
  EXPECT_EQ(fired, 1);
}

// Work done on the windows' thread between the progress window's looks: within the delay it
// ends with no window; longer, the window shows and Przerwij stops it.
class CountedPieces : public SteppedWork {
 public:
  explicit CountedPieces(int pieces) : pieces_(pieces) {}
  double Fraction() const override { return double(done_) / pieces_; }
  int done_ = 0;

 protected:
  bool Advance() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ++done_ < pieces_;
  }

 private:
  int pieces_;
};

TEST(ProgressWindow, SteppedWorkOnTheWindowsThread) {
  QWidget owner;
  owner.show();
  const ProgressWording wording{.caption = "Tytuł",
                                .task = "Zapisywanie",
                                .stop = "Przerwij",
                                .elapsed = elapsed_text,
                                .left = left_text};
  CountedPieces quick(5);
  WaitWithProgress(&owner, wording, quick, std::chrono::seconds(60));
  EXPECT_TRUE(quick.Ended());
  EXPECT_EQ(quick.done_, 5);
  EXPECT_EQ(owner.findChild<ProgressWindow*>(), nullptr);

  CountedPieces endless(1'000'000'000);
  bool seen = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* window = owner.findChild<ProgressWindow*>();
    if (!window || !window->isVisible()) return;
    seen = true;
    window->StopButton()->click();
  });
  look.start(30);
  WaitWithProgress(&owner, wording, endless, std::chrono::milliseconds(0));
  look.stop();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(endless.Stopped());
  EXPECT_FALSE(endless.Ended());
  EXPECT_GT(endless.done_, 0) << "pieces done while the window watched";
}

}  // namespace
