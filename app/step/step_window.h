#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "animation_export.h"
#include "step_keys.h"
#include "step_pace.h"
#include "step_player.h"
#include "step_session.h"
#include "step_tree.h"

class BoardColumn;
class DepthTable;
class EstimatePanel;
class QScrollArea;
class SideColumn;
class StepBoardView;
class StepTreeView;
class TreeColumn;

// The search's walk shown node by node, forwards and backwards: the board with its marks, the
// state-space tree beside it, the state in words, the counters, the nodes at each depth and the
// line of pseudocode, played at a chosen speed or stepped; and the estimate of the tree by random
// probes. Not modal: the main window keeps working beside it. A shell of three panels over the
// session, which decides.
class StepWindow : public QWidget {
  Q_OBJECT

 public:
  // At the root of board n. `tables` counts and keeps the trees of every size; the main window
  // shares it, so a size counted by either serves both.
  StepWindow(FastSearch& tables, int32_t n, QWidget* parent);

  using StepSize = StepSession::StepSize;

  const StepWalk& Walk() const { return session_.walk(); }
  bool Playing() const { return player_.Running(); }
  // How long a count runs before the progress window shows.
  std::chrono::milliseconds progress_delay{500};

  void SetBoardSize(int32_t n);
  // The same size walked by another method, from its first check.
  void SetMethod(SearchMethod method);
  void StepForward() { step(true); }
  void StepBack() { step(false); }
  void ToStart() {
    run([this] { return session_.ToStart(); });
  }
  void ToEnd() {
    run([this] { return session_.ToEnd(); });
  }
  void NextSolution() {
    run([this] { return session_.NextSolution(); });
  }
  void PreviousSolution() {
    run([this] { return session_.PreviousSolution(); });
  }
  void TogglePlay();
  // Answers the question of "Sprawdź się" waiting, as its buttons, keys and the board do.
  void Answer(const StepQuiz::Answer& answer);
  void GoToTypedNode(const QString& text);
  void GoToTypedSolution(const QString& text);
  // Writes the board with its marks and the tree beside it as a PNG file; false, with a message,
  // where that fails.
  bool SaveImage(const QString& file_name);
  // Writes the walk from the node shown as an animated GIF, behind the progress window where it
  // takes longer than progress_delay; false, with a message, where it is stopped or fails.
  bool SaveAnimation(const QString& file_name, const AnimationChoice& choice);
  // The window's text and marks at `scale` times their size, as Ctrl + and Ctrl − step it and
  // Ctrl 0 puts it back.
  void SetTextScale(double scale);
  double TextScale() const { return text_scale_; }
  static constexpr double kScaleStep = 1.25, kSmallestScale = 0.8, kLargestScale = 2.5;
  // The size it opens at where the screen holds it.
  static constexpr QSize kPreferredSize{1360, 780};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void connect_panels();
  void add_keys();
  StepBoardView* board() const;
  StepTreeView* tree() const;
  EstimatePanel* estimate() const;
  // Counts the table of board n behind the progress window; none when stopped.
  const SubtreeTable* count_with_progress(int32_t n);
  // Stops playing and the probe shown, runs a command of the session and shows where it went.
  void run(const std::function<StepSession::Outcome()>& command);
  void step(bool forward);
  void pause();
  void tick(uint64_t due);
  void show_state();
  // The place of a method without backtracking.
  void show_check(bool announce);
  void show_comparison();
  void show_exact();
  void show_quiz();
  void type_digit(int digit);
  // The probe that the estimate shows step by step, in place of the walk.
  void show_probe();
  bool probe_shown() const;
  void ask_for_image();
  void ask_for_animation();
  // The file name a save dialog suggests for the place shown.
  QString suggested_name(const char* suffix) const;
  // The size its panels ask for, within the screen.
  void fit_to_screen();
  void fit_side();

  FastSearch& tables_;
  StepSession session_;
  StepPace pace_;
  StepPlayer player_;
  QElapsedTimer announced_;
  TreeScenes scenes_;
  bool probe_on_board_ = false;  // the estimate's probe shown in place of the walk
  double base_point_size_ = 0;
  double text_scale_ = 1;
  std::optional<std::pair<int32_t, bool>> compared_;  // the size and count the table shows
  double check_rate_ = 0;                             // measured once, when first shown
  QuizShortcuts quiz_keys_;
  QString typed_;                     // the number typed as an answer so far
  AnimationChoice animation_choice_;  // the last one saved
  BoardColumn* board_column_ = nullptr;
  TreeColumn* tree_column_ = nullptr;
  SideColumn* side_ = nullptr;
  QScrollArea* side_scroll_ = nullptr;
};
