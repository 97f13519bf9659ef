#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "animation_export.h"
#include "exercise_window.h"
#include "step_model.h"
#include "step_picture.h"
#include "walk_shortcuts.h"

class BoardColumn;
class PresentationView;
class LessonModel;
struct Lesson;
class SideColumn;
class StepBoardView;
class StepTreeView;
class TreeColumn;
class VariantModel;
class VerticalScroller;

// The search's walk shown node by node, forwards and backwards: the board with its marks, the
// state-space tree beside it, the state in words, the counters, the nodes at each depth and the
// line of pseudocode, played at a chosen speed or stepped; and the estimate of the tree by random
// probes. Not modal: the main window keeps working beside it. A shell that composes three
// columns over one model, which they follow, and routes the keys to it.
class StepWindow : public QWidget {
  Q_OBJECT

 public:
  // At the root of board n. `tables` counts and keeps the trees of every size; the main window
  // shares it, so a size counted by either serves both.
  StepWindow(FastSearch& tables, int32_t n, QWidget* parent);
  ~StepWindow() override;

  using StepSize = StepSession::StepSize;

  StepModel& Model() { return *model_; }
  const MethodWalk& Walk() const { return model_->Session().walk(); }
  bool Playing() const { return model_->Playing(); }
  // How long a count runs before the progress window shows.
  std::chrono::milliseconds progress_delay{500};

  // A new size: its pictures read, an error box where one cannot be read, and its root shown.
  void SetBoardSize(int32_t n);
  // The same size walked by another method, from its first check.
  void SetMethod(SearchMethod method) { model_->SetMethod(method); }
  void StepForward() { model_->Step(true); }
  void StepBack() { model_->Step(false); }
  void ToStart() { model_->ToStart(); }
  void ToEnd() { model_->ToEnd(); }
  void NextSolution() { model_->NextSolution(); }
  void PreviousSolution() { model_->PreviousSolution(); }
  void TogglePlay() { model_->TogglePlay(); }
  // Answers the question of "Sprawdź się" waiting, as its buttons, keys and the board do.
  void Answer(const StepQuiz::Answer& answer) { model_->Answer(answer); }
  void GoToTypedNode(const QString& text) { model_->GoToTypedNode(text); }
  void GoToTypedSolution(const QString& text) { model_->GoToTypedSolution(text); }
  // Writes the board with its marks and the tree beside it, laid out for the size chosen (the
  // window's own where none), as the name's suffix says; false, with a message, where that fails.
  bool SaveImage(const QString& file_name, const PictureChoice& choice = {});
  // Writes the walk from the node shown as an animated GIF, behind the progress window where it
  // takes longer than progress_delay; false, with a message, where it is stopped or fails.
  bool SaveAnimation(const QString& file_name, const AnimationChoice& choice);
  // "Prezentacja" (F5): the walk on the whole screen for a class, in front of this window; F5 or
  // Escape there brings this one back as it was.
  void EnterPresentation();
  void LeavePresentation();
  PresentationView* Presentation() const { return presentation_; }
  // "Ćwiczenie…": its window, at the start page with this board where an exercise takes it;
  // the one open already comes to the front.
  ExerciseWindow* OpenExercise();
  // The same with the teacher's numbers filled in, as a lesson gives them.
  ExerciseWindow* OpenExerciseAt(const ExerciseWindow::Start& start);
  // "Otwórz lekcję…" (Ctrl+O): its board, method, variant, node and settings, its stops in the
  // "Lekcja" page; why not, naming the file and what is wrong, where it is no lesson, and
  // nothing changed then.
  std::optional<std::string> OpenLesson(const QString& file_name);
  // "Zapisz lekcję" (Ctrl+S): the place shown and the stops, written whole or not at all; why
  // not, where that fails.
  std::optional<std::string> SaveLesson(const QString& file_name);
  LessonModel& OpenedLesson() { return *lesson_; }
  // The lesson's next stop, as Ctrl+Page Down goes to it.
  void NextStop() { step_stop(true); }
  // The window's text and marks at `scale` times their size, as Ctrl + and Ctrl − step it and
  // Ctrl 0 puts it back.
  void SetTextScale(double scale);
  double TextScale() const { return text_scale_; }
  static constexpr double kScaleStep = 1.25, kSmallestScale = 0.8, kLargestScale = 2.5;
  // The size it opens at where the screen holds it.
  static constexpr QSize kPreferredSize{1360, 780};
  // The size it opens at on a screen of `available` size: the preferred one, less the room its
  // frame and title bar take where the screen is smaller.
  static QSize FittedSize(QSize available);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;
  // Stops changed since the lesson was saved are asked about first.
  void closeEvent(QCloseEvent* event) override;

 private:
  void connect_panels();
  // The lesson's model, its page in the side, its keys and its notes in the presentation.
  void connect_lesson();
  void add_keys();
  // The walk's and the quiz's keys, one set for this window and the presentation.
  void make_actions();
  void toggle_full_screen();
  void escape();
  bool presenting() const;
  void share_access_keys();
  // The answers' keys on only while a question waits.
  void enable_quiz_keys();
  StepBoardView* board() const;
  StepTreeView* tree() const;
  // Counts the table of board n behind the progress window; none when stopped.
  const SubtreeTable* count_with_progress(int32_t n);
  void ask_for_image();
  void ask_open_lesson();
  // False where nothing was saved: the dialog left, or the write failed.
  bool ask_save_lesson(bool as);
  // Unsaved stops saved, or let go, as the teacher answers; false where the answer is to wait.
  bool settle_lesson();
  Lesson lesson_place() const;
  // The nodes of the lesson's tree, counted behind the progress window where need be; none
  // where the count was stopped or the tree is too large to count at once.
  std::optional<BigCount> lesson_tree_nodes(const Lesson& lesson);
  void go_to_stop(size_t index);
  // Ctrl+Page Down and Ctrl+Page Up: the next and the previous stop.
  void step_stop(bool forward);
  // The stop's note in the presentation, while the walk stands at the stop.
  void show_stop_note();
  void ask_for_animation();
  // The file name a save dialog suggests for the place shown.
  QString suggested_name(const char* suffix) const;
  // The size of the board and the tree side by side, as a picture "as in the window" takes.
  QSize own_picture_size() const;
  // The choice with the window's own size in place of none.
  AnimationChoice sized(AnimationChoice choice) const;
  // The size its panels ask for, within the screen.
  void fit_to_screen();
  // The board's side from the window's size, and the side beside the tree where the tree keeps
  // the width its text needs, else under it.
  void fit_columns();
  void place_side(bool apart);

  FastSearch& tables_;
  StepModel* model_ = nullptr;
  VariantModel* variants_ = nullptr;
  LessonModel* lesson_ = nullptr;
  bool lesson_pseudocode_ = false;  // the presentation's listing, as the lesson opened has it
  double base_point_size_ = 0;
  double text_scale_ = 1;
  std::optional<WalkActions> actions_;
  PresentationView* presentation_ = nullptr;
  QRect normal_geometry_;  // before F11
  bool full_screen_ = false;
  AnimationChoice animation_choice_;  // the last one saved
  PictureChoice picture_choice_;      // the same
  QPointer<ExerciseWindow> exercise_;
  bool hidden_for_exercise_ = false;  // shut while an exercise runs without aids
  BoardColumn* board_column_ = nullptr;
  TreeColumn* tree_column_ = nullptr;
  SideColumn* side_ = nullptr;
  VerticalScroller* side_scroll_ = nullptr;
  bool side_apart_ = true;
  bool fitting_ = false;
};
