// The step window's rendering: the session's place shown through the panels.
#include <QShortcut>

#include "board_column.h"
#include "check_tree.h"
#include "comparison_panel.h"
#include "counter_texts.h"
#include "depth_table.h"
#include "estimate_panel.h"
#include "method_pseudocode.h"
#include "method_texts.h"
#include "probe_pseudocode.h"
#include "probe_texts.h"
#include "quiz_panel.h"
#include "side_column.h"
#include "step_board_view.h"
#include "step_pseudocode.h"
#include "step_texts.h"
#include "step_tree_view.h"
#include "step_window.h"
#include "tree_column.h"

namespace {

constexpr qint64 kAnnounceWhilePlayingMs = 500;

QString text_of(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

// show_probe() dereferences Run() with no test of its own, so it may be called only where this
// holds.
bool StepWindow::probe_shown() const {
  return probe_on_board_ && estimate()->Run();
}

// Paints the probe through the same board, tree, text and listing panels as a walk. The counters
// get no new figures here, so they are dimmed: what they hold is still the walk's.
void StepWindow::show_probe() {
  const TreeProbe& probe = estimate()->Run()->shown();
  board_column_->ShowBoard(StepBoard(probe), true);
  tree()->Show(scenes_.OfProbe(probe, tree()->ReadableUnits()), true);
  board_column_->ShowTexts(text_of(probe_status_text(probe)),
                           text_of(probe_explanation_text(probe)), true);
  side_->DimCounters(true);
  side_->ShowPseudocode(SideColumn::Listing::Probe, probe_pseudocode_step(probe),
                        text_of(probe_variables_text(probe)));
}

// Picks one of three pictures: a probe, another method's walk, or the session's own walk. A probe
// comes first and returns before the announcement clock, the comparison and the question are
// touched.
void StepWindow::show_state() {
  if (probe_shown()) return show_probe();
  // A screen reader hears of each step, and while playing twice a second at most: the texts it
  // reads change only then, so that the accessibility bus is not flooded at the painting's rate.
  const bool announce =
      !Playing() || !announced_.isValid() || announced_.elapsed() >= kAnnounceWhilePlayingMs;
  // The clock restarts only on an announcement, so it measures from the last one. With a step each
  // 100 ms, those at 0, 500 and 1000 ms announce; restarted at every step it would read about 100
  // and not reach 500.
  if (announce) announced_.start();
  show_comparison();
  show_quiz();
  if (session_.other()) return show_check(announce);
  const StepWalk& walk = session_.walk();
  board_column_->ShowBoard(StepBoard(walk), announce);
  // The scene gets a pointer into this local copy, or null when the session has no sizes.
  const std::optional<SubtreeSizes> sizes = session_.sizes();
  tree()->Show(scenes_.OfWalk(walk, sizes ? &*sizes : nullptr, tree()->ReadableUnits()), announce);
  // While playing, the depth table may lag behind the board until the next announcement; a call
  // made once playing has stopped announces again and brings it level.
  if (announce) tree_column_->Depths()->Show(walk, session_.whole_depths());
  show_exact();
  board_column_->ShowTexts(text_of(node_text(walk, session_.total(), Digits::Grouped)),
                           text_of(explanation_text(walk)), announce);
  // Undoes the dimming that show_probe() may have left.
  side_->DimCounters(false);
  side_->ShowCounters(counter_texts(walk), announce);
  side_->ShowPseudocode(SideColumn::Listing::Walk, pseudocode_step(walk), {});
  side_->ShowSymmetry(session_.fundamental(), walk.verdict() == StepWalk::Verdict::Solution,
                      session_.image_numbers(), walk.solutions());
  board_column_->ShowPlayer(walk.depth() == 0, session_.at_end(), Playing());
}

// Needs session_.other() to be set, which show_state() tests before calling. The depth table is
// not refreshed on this path.
void StepWindow::show_check(bool announce) {
  const ExhaustiveWalk& walk = *session_.other();
  board_column_->ShowBoard(StepBoard::Placed(walk.n(), walk.columns(), walk.depth()), announce);
  tree()->Show(check_tree_scene(walk), announce);
  show_exact();
  board_column_->ShowTexts(text_of(check_text(walk, Digits::Grouped)),
                           text_of(check_explanation_text(walk)), announce);
  side_->DimCounters(false);
  side_->ShowCounters(counter_texts(walk), announce);
  side_->ShowPseudocode(walk.method() == SearchMethod::WholeTree
                            ? SideColumn::Listing::WholeTree
                            : SideColumn::Listing::Arrangements,
                        method_pseudocode_step(walk), {});
  side_->ShowSymmetry(session_.fundamental(), walk.solution(), session_.image_numbers(),
                      walk.solutions().value_or(0));
  board_column_->ShowPlayer(session_.at_start(), session_.at_end(), Playing());
}

// The question waiting, and its keys on only while it waits.
void StepWindow::show_quiz() {
  QuizPanel* quiz = board_column_->Quiz();
  quiz->ShowQuestion(session_.quiz());
  quiz->ShowTyped(typed_);
  const bool waiting = session_.quiz().waiting();
  // The question is read only while one waits. A BackRow question passes 0, 0 for its square, just
  // as having no question does.
  const StepQuiz::Question* question = waiting ? &session_.quiz().question() : nullptr;
  if (!question || question->kind == StepQuiz::Kind::BackRow)
    board()->SetAsked(0, 0);
  else
    board()->SetAsked(question->row, question->column);
  for (QShortcut* shortcut : quiz_keys_.answers) shortcut->setEnabled(waiting);
  // Enter needs something typed as well; while its shortcuts are off, the key is left to a focused
  // button.
  for (QShortcut* shortcut : quiz_keys_.enter) shortcut->setEnabled(waiting && !typed_.isEmpty());
}

// The estimate is of the walk's tree, whichever method is shown.
void StepWindow::show_exact() {
  std::optional<EstimatePanel::Exact> exact;
  if (const std::optional<SubtreeSizes> sizes = session_.sizes()) {
    const SubtreeCounts total = session_.table()->total();
    exact = EstimatePanel::Exact{sizes->checked(total), total.promising, total.solutions};
  }
  estimate()->SetExact(exact);
}

// Made again only when the size or its count changes: the table does not follow the steps.
void StepWindow::show_comparison() {
  const bool counted = session_.table() != nullptr;
  // On a board of 8, {8, false} becomes {8, true} once the tree is counted, and the rows are made
  // again; a mere step leaves the pair equal and returns here.
  if (compared_ == std::pair{session_.n(), counted}) return;
  compared_ = {session_.n(), counted};
  // Zero stands for not measured yet; afterwards the rate is kept for other sizes too.
  if (check_rate_ == 0) check_rate_ = measured_check_rate();
  const std::optional<SubtreeSizes> sizes = session_.sizes();
  const std::vector<MethodFigures> rows = method_figures(session_.n(), sizes ? &*sizes : nullptr);
  tree_column_->Comparison()->Show(session_.n(), comparison_rows(rows, check_rate_), check_rate_,
                                   counted);
}
