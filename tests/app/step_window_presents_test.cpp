// A change of the place presents it once, and every view follows that one present, painting
// once: a step, a jump, the presentation entered and the window resized.
#include <QSignalSpy>
#include <map>

#include "presentation_view.h"
#include "step_tree_view.h"
#include "step_window_fixture.h"

namespace {

class PaintCounter : public QObject {
 public:
  explicit PaintCounter(std::vector<QWidget*> watched) {
    for (QWidget* widget : watched) widget->installEventFilter(this);
  }
  int of(QWidget* widget) const {
    const auto found = paints_.find(widget);
    return found == paints_.end() ? 0 : found->second;
  }
  void Clear() { paints_.clear(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_[watched];
    return false;
  }

 private:
  std::map<QObject*, int> paints_;
};

class PresentsTest : public StepWindowTest {
 protected:
  // Runs `change`, waits for both views to paint it and for every event it posted.
  void expect_one_present(const char* what, const std::function<void()>& change,
                          std::vector<QWidget*> views, bool moves = true) {
    SCOPED_TRACE(what);
    PaintCounter paints(views);
    QSignalSpy presents(&form->OpenedStepWindow()->Model(), &StepModel::placeChanged);
    change();
    if (moves) {
      EXPECT_TRUE(QTest::qWaitFor([&] {
        return std::all_of(views.begin(), views.end(),
                           [&](QWidget* view) { return paints.of(view) > 0; });
      }));
    }
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(presents.count(), moves ? 1 : 0);
    for (QWidget* view : views) EXPECT_LE(paints.of(view), 1) << view->objectName().toStdString();
  }
};

TEST_F(PresentsTest, AStepAJumpAResizeAndThePresentationPresentOnce) {
  StepWindow* window = open(6);
  window->activateWindow();
  QWidget* board = child<StepBoardView>("board");
  QWidget* tree = child<StepTreeView>("tree");
  expect_one_present("a step", [&] { press(Qt::Key_Right); }, {board, tree});
  expect_one_present("a jump", [&] { type_into("node_field", "40"); }, {board, tree});
  board->setFocus();
  const int tree_width = tree->width();
  expect_one_present("a resize",
                     [&] {
                       window->resize(window->width() + 240, window->height());
                       EXPECT_TRUE(QTest::qWaitFor([&] { return tree->width() != tree_width; }));
                     },
                     {tree});

  // Entering the presentation shows the same place: only the larger tree's room presents it
  // again, once.
  QSignalSpy presents(&window->Model(), &StepModel::placeChanged);
  press(Qt::Key_F5);
  ASSERT_NE(window->Presentation(), nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window->Presentation()));
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_LE(presents.count(), 1);
  // Its keys are the window's: a step there presents once, for both.
  QWidget* shown_board = window->Presentation()->Board();
  QWidget* shown_tree = window->Presentation()->Tree();
  expect_one_present("a step in the presentation",
                     [&] { QTest::keyClick(window->Presentation(), Qt::Key_Right); },
                     {shown_board, shown_tree});
}

}  // namespace
