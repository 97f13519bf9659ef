#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include "animation_estimate.h"
#include "board_marks.h"
#include "fast_search.h"
#include "progress_window.h"
#include "step_animation.h"
#include "step_session.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "walk_frames.h"

namespace {

using StepSize = StepSession::StepSize;

class QuietSearch : public FastSearch {
 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t) override {}
};

// Columns of the queens in a frame, row by row, its board placed as `frames` places it. Looks
// left of each cell's centre, where neither a mark nor a line of attack passes.
std::vector<int> queens_in(const QImage& frame, WalkFrames& frames, int n) {
  std::vector<int> columns;
  for (int r = 1; r <= n; ++r) {
    int found = 0;
    for (int c = 1; c <= n; ++c) {
      const QRect cell = frames.board().CellRect(r, c).translated(frames.BoardAt());
      const QColor colour = frame.pixelColor(cell.left() + cell.width() / 4, cell.center().y());
      // The GIF's palette rounds a colour to its nearest.
      const auto near = [&](QRgb queen) {
        const QColor expected(queen);
        return std::abs(colour.red() - expected.red()) < 40 &&
               std::abs(colour.green() - expected.green()) < 40 &&
               std::abs(colour.blue() - expected.blue()) < 40;
      };
      if (near(PictureFolder::kWhiteQueen) || near(PictureFolder::kGreyQueen)) found = c;
    }
    columns.push_back(found);
  }
  return columns;
}

// The queens standing at the walk's node, row by row.
std::vector<int> queens_of(const StepWalk& walk) {
  const BoardMarks board(walk);
  std::vector<int> columns(size_t(walk.n()), 0);
  for (int32_t r = 1; r <= walk.n(); ++r)
    for (int32_t c = 1; c <= walk.n(); ++c)
      if (board.queen(r, c)) columns[size_t(r - 1)] = c;
  return columns;
}

class StepWindowAnimationTest : public StepWindowTest {
 protected:
  QTemporaryDir folder;
};

// From node 4 of 4 × 4 to the first solution: a frame a node at the pace chosen, each frame's
// queens those of its node, and the window still at the node it showed.
TEST_F(StepWindowAnimationTest, TheWalkFromTheNodeShownToTheNextSolution) {
  StepWindow* window = open(4);
  press_times(Qt::Key_Right, 3);
  ASSERT_EQ(node(), 4u);
  QuietSearch tables;
  const StepsAhead ahead = steps_to_next_solution(StepSession(
                                                      tables, [](int32_t) { return nullptr; }, 4),
                                                  StepSize::Node);
  ASSERT_EQ(ahead.to, StepsAhead::To::Solution);
  EXPECT_EQ(ahead.steps, 26u) << "the first solution is node 27";

  const QString file = folder.filePath("do-rozwiazania.gif");
  const AnimationChoice choice{.step = StepSize::Node, .steps = 23, .fps = 4};
  ASSERT_TRUE(window->SaveAnimation(file, choice)) << message();
  EXPECT_EQ(node(), 4u);
  EXPECT_EQ(message(), "");

  QImageReader reader(file);
  EXPECT_EQ(reader.imageCount(), 24);
  // As in the window: the board and the tree at their size side by side.
  const QSize own(
      child<StepBoardView>("board")->width() + 8 + child<StepTreeView>("tree")->width(),
      std::max(child<StepBoardView>("board")->height(), child<StepTreeView>("tree")->height()));
  EXPECT_EQ(reader.size(), own);
  WalkFrames frames({.size = own});
  frames.Load(4);
  StepWalk walk(4);
  for (int k = 0; k < 3; ++k) walk.Forward();
  for (int k = 0; k < 24; ++k, walk.Forward()) {
    const QImage frame = reader.read();
    ASSERT_FALSE(frame.isNull()) << k;
    EXPECT_EQ(reader.nextImageDelay(), k < 23 ? 250 : 2000) << "4 frames a second, the last held";
    EXPECT_EQ(queens_in(frame, frames, 4), queens_of(walk)) << "frame " << k;
  }
  EXPECT_EQ(walk.node(), 28u);

  // Past the walk's end the animation is whole, and the message line says how far it went.
  window->GoToTypedNode("59");
  ASSERT_TRUE(window->SaveAnimation(folder.filePath("do-konca.gif"), choice)) << message();
  EXPECT_EQ(message(), "Przeszukiwanie kończy się po 2 krokach: zapisano 3 klatki.");
  EXPECT_EQ(QImageReader(folder.filePath("do-konca.gif")).imageCount(), 3);
}

// Painting only what changed gives the frame that painting it whole gives, at every step of the
// walk and of the whole tree, with the tree and the status line.
TEST_F(StepWindowAnimationTest, AFramePaintedWhereItChangedEqualsOnePaintedWhole) {
  QuietSearch tables;
  for (const SearchMethod method : {SearchMethod::Backtracking, SearchMethod::WholeTree}) {
    StepSession session(
        tables, [](int32_t) { return nullptr; }, 5);
    session.SetMethod(method);
    WalkFrames stepped({.tree = true, .status = true});
    stepped.Load(5);
    QRect changed;
    QImage before = stepped.Frame(session, changed);
    for (int step = 0; step < 40; ++step) {
      session.Step(true);
      const QImage frame = stepped.Frame(session, changed);
      WalkFrames whole({.tree = true, .status = true});
      whole.Load(5);
      QRect all;
      const QImage expected = whole.Frame(session, all);
      ASSERT_EQ(frame, expected) << "step " << step;
      // Outside the part said to have changed, the frame is the one before.
      for (int y = 0; y < frame.height(); y += 3) {
        for (int x = 0; x < frame.width(); x += 3) {
          if (!changed.contains(x, y)) {
            ASSERT_EQ(frame.pixel(x, y), before.pixel(x, y)) << x << "," << y;
          }
        }
      }
      before = frame;
    }
  }
}

// Przerwij, the owner closed, or a picture that cannot be read: no file, and an existing one as
// it was.
TEST_F(StepWindowAnimationTest, AStoppedExportLeavesNoFileAndKeepsTheOldOne) {
  StepWindow* window = open(8);
  window->progress_delay = std::chrono::milliseconds(0);
  const QString file = folder.filePath("stara.gif");
  {
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stara");
  }
  bool seen = false;
  QTimer stop;
  QObject::connect(&stop, &QTimer::timeout, [&] {
    auto* progress = window->findChild<ProgressWindow*>();
    if (!progress || !progress->isVisible()) return;
    seen = true;
    progress->StopButton()->click();
  });
  stop.start(50);
  EXPECT_FALSE(window->SaveAnimation(file, {.step = StepSize::Node, .steps = 100'000}));
  stop.stop();
  EXPECT_TRUE(seen) << "the progress window";
  EXPECT_EQ(message(), "Zapisywanie animacji przerwane: plik nie został zapisany.");
  QFile old(file);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "stara");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"stara.gif"})
      << "no temporary file left";
  EXPECT_EQ(node(), 1u);

  EXPECT_FALSE(window->SaveAnimation(folder.filePath("ruch.png"), {}));
  EXPECT_NE(message().find("musi się kończyć .gif"), std::string::npos) << message();
  pictures.remove("pole_szare.bmp");
  window->SetBoardSize(5);
  errors.clear();
  EXPECT_FALSE(window->SaveAnimation(folder.filePath("ruch.gif"), {}));
  ASSERT_EQ(errors.size(), 1u) << "the error box of the picture";
  EXPECT_NE(errors[0].find("pole_szare.bmp"), std::string::npos) << errors[0];
  EXPECT_FALSE(QFile::exists(folder.filePath("ruch.gif")));
}

// Steps of a solution from the root of 4 × 4, which has two: the animation ends at the second,
// written, and says why it is shorter.
TEST_F(StepWindowAnimationTest, AWalkThatCannotGoOnEndsTheAnimationThere) {
  StepWindow* window = open(4);
  const QString file = folder.filePath("rozwiazania.gif");
  ASSERT_TRUE(window->SaveAnimation(file, {.step = StepSize::Solution, .steps = 5}));
  EXPECT_EQ(QImageReader(file).imageCount(), 3);
  EXPECT_EQ(message(), "Animacja kończy się po 2 krokach. Po tym węźle nie ma już rozwiązań.");
}

// "Zapisz animację…" opens at the node step with the steps to the next solution, and says so.
TEST_F(StepWindowAnimationTest, TheDialogOpensWithTheStepsToTheNextSolution) {
  open(4);
  press_times(Qt::Key_Right, 3);
  int steps = 0;
  QString step, ahead;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    steps = dialog->findChild<QSpinBox*>("animation_steps")->value();
    step = dialog->findChild<QComboBox*>("animation_step")->currentText();
    ahead = dialog->findChild<QLabel*>("animation_ahead")->text();
    dialog->close();
  });
  QTest::mouseClick(child<QPushButton>("save_animation"), Qt::LeftButton);
  EXPECT_EQ(step, "jeden węzeł");
  EXPECT_EQ(steps, 23);
  EXPECT_EQ(ahead, "Do następnego rozwiązania: 23 kroki.");
}

// Node by node from the root of 8 × 8 to its first solution the dialog says 877 frames and over
// seven minutes, and offers the queen's step, which it then estimates; 24 frames need no offer.
TEST_F(StepWindowAnimationTest, TheDialogSaysHowLongAndOffersTheQueensStep) {
  for (const int n : {4, 8}) {
    SCOPED_TRACE(n);
    StepWindow* window = open(4);
    window->SetBoardSize(n);
    if (n == 4) press_times(Qt::Key_Right, 3);
    QString estimate, offer, queen_estimate;
    bool offered = false;
    int step = -1;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      estimate = dialog->findChild<QLabel*>("animation_estimate")->text();
      auto* queen = dialog->findChild<QPushButton*>("animation_queen_step");
      offered = queen->isVisibleTo(dialog);
      offer = dialog->findChild<QLabel*>("animation_long")->text();
      if (offered) queen->click();
      step = dialog->findChild<QComboBox*>("animation_step")->currentIndex();
      queen_estimate = dialog->findChild<QLabel*>("animation_estimate")->text();
      dialog->close();
    });
    QTest::mouseClick(child<QPushButton>("save_animation"), Qt::LeftButton);
    if (n == 4) {
      EXPECT_TRUE(estimate.startsWith("Animacja: 24 klatki, 13,5 s, około "))
          << estimate.toStdString();
      EXPECT_FALSE(offered);
      continue;
    }
    EXPECT_TRUE(estimate.startsWith("Animacja: 877 klatek, 7 min 20 s, około "))
        << estimate.toStdString();
    EXPECT_TRUE(offered);
    EXPECT_TRUE(offer.startsWith("Ponad 300 klatek to długo jak na slajd")) << offer.toStdString();
    EXPECT_EQ(step, 1) << "the queen's step";
    EXPECT_NE(queen_estimate, estimate);
  }
}

// Before it is written, an animation's frames and time are exact and its size near: 4 × 4 and
// 8 × 8 from the root to the first solution, node by node.
TEST_F(StepWindowAnimationTest, TheEstimateOfFramesTimeAndBytesHolds) {
  StepWindow* window = open(4);
  struct Case {
    int n, steps;
    QSize size;
  };
  for (const auto& [n, steps, size_asked] :
       {Case{4, 26, {1920, 1080}}, Case{8, 876, {1280, 720}}}) {
    SCOPED_TRACE(n);
    window->SetBoardSize(n);
    const AnimationChoice choice{
        .step = StepSize::Node, .steps = uint64_t(steps), .fps = 2, .parts = {.size = size_asked}};
    const AnimationSize size = estimate_animation(window->Model().Session(), choice);
    EXPECT_EQ(size.frames, uint64_t(steps) + 1);
    EXPECT_DOUBLE_EQ(size.seconds, steps * 0.5 + 2);
    const QString file = folder.filePath(QString("do-rozwiazania-%1.gif").arg(n));
    ASSERT_TRUE(window->SaveAnimation(file, choice)) << message();
    const double written = double(QFileInfo(file).size());
    EXPECT_NEAR(size.bytes, written, written * 0.2) << animation_size_text(size);
  }
  EXPECT_EQ(animation_size_text({27, 15, 266'400}), "27 klatek, 15,0 s, około 266 KB");
  EXPECT_EQ(animation_size_text({877, 440, 16.5e6}), "877 klatek, 7 min 20 s, około 16,5 MB");
}

}  // namespace
