#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "estimate_run.h"
#include "presenters.h"
#include "probe_texts.h"
#include "step_pace.h"
#include "step_player.h"
#include "step_session.h"

// The step window's document: the session walked, the estimate's run and the probe it shows in
// place of the walk, the players that step them at one pace, the message of the last command,
// and the view of the place, built once a change. Its panels
// follow it and its commands come from the window's keys and the panels' controls, so that a
// panel shows a change that another one asked for.
class StepModel : public QObject {
  Q_OBJECT

 public:
  using StepSize = StepSession::StepSize;

  // At the root of board n; `count` counts a size's tree, behind the window's progress window.
  StepModel(FastSearch& tables, StepSession::CountTable count, int32_t n, QObject* parent);

  // The session, to be copied or asked, never changed but through the model's commands.
  const StepSession& Session() const { return session_; }
  // The place shown, and whether a screen reader hears of its last change: every step, and while
  // playing twice a second at most, so that the accessibility bus is not flooded.
  const PlaceView& View() const { return view_; }
  bool Announced() const { return announce_; }
  StepPace& Pace() { return pace_; }
  bool Playing() const { return player_.Running(); }
  const std::string& Message() const { return message_; }

  // The estimate's run, if any, and whether it is going.
  const EstimateRun* Estimate() const { return run_ ? &*run_ : nullptr; }
  bool Estimating() const { return estimate_player_.Running(); }
  // The whole walk's counts, where the size has been counted.
  struct Exact {
    uint64_t checked, promising, solutions;
    bool operator==(const Exact&) const = default;
  };
  std::optional<Exact> ExactFigures() const;

  // The tree is drawn whole where it fits this many units across: the room of the tree shown.
  void SetTreeRoom(double room);
  // The place shown presented anew for a picture's tree, of its own room.
  PlaceView PresentFor(TreeScenes& scenes, double room);
  // The walk's frames every `ms` milliseconds at most.
  void SetFrameInterval(int ms);

  void SetBoardSize(int32_t n);
  void SetMethod(SearchMethod method);
  // Backtracking as the student changed it; none for the standard search.
  void SetVariant(const std::optional<SearchVariant>& variant);
  void SetBeside(StepSession::Beside beside);
  void SetStepSize(StepSize size) { session_.set_step_size(size); }
  void SetQuiz(bool on);
  void Step(bool forward);
  void ToStart();
  void ToEnd();
  void NextSolution();
  void PreviousSolution();
  void GoToTypedNode(const QString& text);
  void GoToTypedSolution(const QString& text);
  // To image `index` of the solution's class.
  void GoToImage(int index);
  void CountTree();
  // Stops playing and the probe shown, runs a command of the session and shows where it went.
  void Run(const std::function<StepSession::Outcome()>& command);
  // A jump forward or away: refused while a question waits, whose answer it would show.
  void Jump(const std::function<StepSession::Outcome()>& command);
  // To the node of the tree clicked, by its path from the root.
  void GoToPath(const std::vector<int32_t>& path);
  void TogglePlay();
  void Pause();
  // Answers the question waiting, as the quiz's buttons, keys and the board do.
  void Answer(const StepQuiz::Answer& answer);
  void TypeDigit(int digit);
  void EraseDigit();
  // The number typed, as the answer.
  void AnswerTyped();
  // A square of the board clicked: the answer to the question waiting, or the probe's square.
  void ClickSquare(int32_t row, int32_t column);
  // The question waiting left unanswered.
  void LeaveQuestion();
  // A message of the window's own, as when a picture cannot be saved.
  void SetMessage(const std::string& message);

  // As "Oszacuj": a run of `probes` probes from `seed`, its first probe shown step by step.
  void StartEstimate(uint64_t probes, uint64_t seed);
  // As "Nowa próba": one more probe, shown step by step, after stopping a run still going; the
  // first of a new run from `seed` where there is none. False where a new run needs a seed and
  // none is given. As "Próba ręczna" with `by_hand`: its squares are chosen by hand.
  bool WatchAnotherProbe(std::optional<uint64_t> seed, bool by_hand = false);
  // The probe by hand shown waits for its next square.
  bool ProbeWaitsForHand() const { return probe_shown() && run_->waiting_for_hand(); }
  // That square: one of the promising ones of the row below the probe's node, clicked, or the
  // k-th of them from the left, typed (from 1). The message that says why not, or none.
  std::string ChooseProbeSquare(int32_t row, int32_t column);
  std::string ChooseProbeNumber(uint64_t k);
  void StopEstimate();

 signals:
  // View() shows a new place, or the same place anew.
  void placeChanged();
  // A square clicked that neither a question nor a probe takes.
  void squareOffered(int32_t row, int32_t column);
  void playingChanged();
  void messageChanged();
  // The answer typed so far.
  void quizChanged();
  // The estimate's run, its figures, or whether it is going.
  void estimateChanged();

 private:
  void present();
  // What the place shown is presented from: the session, or the probe shown in its place.
  PlaceSource source();
  // The place shown as the view of the window's tree.
  PlaceView presented();
  const ComparisonView& comparison();
  void set_message(const std::string& message);
  void playing_changed();
  // Takes the probe's square chosen by hand; the message that says why not, or none.
  std::string choose_probe(const ProbeChoice& choice);
  // Stops the estimate's run; `shown` says whether its probe is shown again after.
  void stop_estimate(bool shown);
  void estimate_tick(uint64_t due);
  void probe_stepped();
  void estimate_starting();
  bool probe_shown() const { return probe_on_board_ && run_; }

  StepSession session_;
  StepPace pace_;
  StepPlayer player_;
  StepPlayer estimate_player_;
  std::optional<EstimateRun> run_;
  bool probe_on_board_ = false;  // the estimate's probe shown in place of the walk
  TreeScenes scenes_;
  double room_;
  std::optional<ComparisonView> comparison_;
  PlaceView view_;
  bool announce_ = true;
  QElapsedTimer announced_;
  std::string message_;
};
