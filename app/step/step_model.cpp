#include "step_model.h"

#include <algorithm>
#include <limits>

#include "method_comparison.h"
#include "probe_texts.h"

namespace {

constexpr qint64 kAnnounceWhilePlayingMs = 500;
// After the probe watched, each frame adds this share of the probes done, so that the curve
// is drawn as it grows, and runs for this long at most, so that the window stays responsive.
constexpr uint64_t kGrowth = 12;
constexpr qint64 kFrameWorkMs = 8;

}  // namespace

StepModel::StepModel(FastSearch& tables, StepSession::CountTable count, int32_t n, QObject* parent)
    : QObject(parent),
      session_(tables, std::move(count), n),
      player_(pace_, this),
      estimate_player_(pace_, this),
      room_(std::numeric_limits<double>::infinity()),
      view_(presented()) {
  connect(&player_, &StepPlayer::frame, this, [this](uint64_t due) {
    if (!session_.Play(due)) Pause();
    present();
  });
  connect(&estimate_player_, &StepPlayer::frame, this, &StepModel::estimate_tick);
}

void StepModel::present() {
  if (probe_shown()) {
    announce_ = true;
  } else {
    announce_ =
        !Playing() || !announced_.isValid() || announced_.elapsed() >= kAnnounceWhilePlayingMs;
    if (announce_) announced_.start();
  }
  view_ = presented();
  view_.announce = announce_;
  emit placeChanged();
}

PlaceView StepModel::presented() {
  PlaceView view = PresentFor(scenes_, room_);
  if (view.ends) {
    view.ends->playing = Playing();
    view.comparison = comparison();
  }
  return view;
}

PlaceView StepModel::PresentFor(TreeScenes& scenes, double room) {
  return present_place(source(), scenes, room);
}

PlaceSource StepModel::source() {
  return {session_, probe_shown() ? &run_->shown() : nullptr};
}

// Counted again only for another size, or once the size is counted.
const ComparisonView& StepModel::comparison() {
  const bool counted = session_.table() != nullptr;
  if (!comparison_ || comparison_->n != session_.n() || comparison_->counted != counted) {
    const double rate = comparison_ ? comparison_->rate : measured_check_rate();
    const std::optional<SubtreeSizes> sizes = session_.sizes();
    comparison_ = ComparisonView{session_.n(), counted,
                                 method_figures(session_.n(), sizes ? &*sizes : nullptr), rate};
  }
  return *comparison_;
}

void StepModel::SetFrameInterval(int ms) {
  player_.SetFrameInterval(ms);
}

std::optional<StepModel::Exact> StepModel::ExactFigures() const {
  const std::optional<SubtreeSizes> sizes = session_.sizes();
  if (!sizes) return std::nullopt;
  const SubtreeCounts total = session_.table()->total();
  return Exact{sizes->checked(total), total.promising, total.solutions};
}

void StepModel::SetTreeRoom(double room) {
  if (room == room_) return;
  room_ = room;
  // While playing, the next frame takes it.
  if (!Playing()) present();
}

void StepModel::set_message(const std::string& message) {
  // Cleared first, so that a message said again is heard again.
  message_.clear();
  emit messageChanged();
  if (message.empty()) return;
  message_ = message;
  emit messageChanged();
}

void StepModel::SetMessage(const std::string& message) {
  set_message(message);
}

void StepModel::SetBoardSize(int32_t n) {
  Pause();
  stop_estimate(false);
  run_.reset();
  emit estimateChanged();
  set_message(session_.SetSize(n).message);
  present();
}

void StepModel::SetMethod(SearchMethod method) {
  Run([&] { return session_.SetMethod(method); });
}

void StepModel::SetVariant(const std::optional<SearchVariant>& variant) {
  if (variant == session_.variant()) return;
  Run([&] { return session_.SetVariant(variant); });
}

void StepModel::SetBeside(StepSession::Beside beside) {
  session_.SetBeside(beside);
  present();
}

void StepModel::SetQuiz(bool on) {
  Pause();
  session_.SetQuiz(on);
  present();
}

void StepModel::Run(const std::function<StepSession::Outcome()>& command) {
  Pause();
  // Only a step forward asks a question; every other command leaves one waiting.
  session_.LeaveQuestion();
  set_message(command().message);
  present();
}

void StepModel::Jump(const std::function<StepSession::Outcome()>& command) {
  if (session_.quiz().waiting()) {
    set_message(translated(StepQuiz::kAnswerFirst));
    return;
  }
  Run(command);
}

void StepModel::GoToPath(const std::vector<int32_t>& path) {
  Jump([&] { return session_.GoToPath(path); });
}

void StepModel::Step(bool forward) {
  Pause();
  // The session answers a step while a question waits: forward reminds, back leaves it.
  set_message(session_.Step(forward).message);
  present();
}

void StepModel::ToStart() {
  Run([this] { return session_.ToStart(); });
}

void StepModel::ToEnd() {
  Jump([this] { return session_.ToEnd(); });
}

void StepModel::NextSolution() {
  Jump([this] { return session_.NextSolution(); });
}

void StepModel::PreviousSolution() {
  Jump([this] { return session_.PreviousSolution(); });
}

void StepModel::GoToTypedNode(const QString& text) {
  Jump([&] { return session_.GoToTypedNode(text.toStdString()); });
}

void StepModel::GoToTypedSolution(const QString& text) {
  Jump([&] { return session_.GoToTypedSolution(text.toStdString()); });
}

void StepModel::GoToImage(int index) {
  if (index >= 0) Jump([&] { return session_.GoToImage(size_t(index)); });
}

void StepModel::CountTree() {
  Run([this] { return session_.CountTree(); });
}

void StepModel::TogglePlay() {
  if (Playing()) {
    Pause();
    present();
    return;
  }
  if (session_.at_end()) return;
  session_.LeaveQuestion();
  set_message({});
  if (probe_shown()) {
    Pause();
    present();
  }
  player_.Start();
  playing_changed();
}

void StepModel::playing_changed() {
  if (view_.ends) view_.ends->playing = Playing();
  emit playingChanged();
}

void StepModel::Pause() {
  // The walk's actions take the board back from a probe, and stop one shown step by step; the
  // caller shows the walk, once.
  if (probe_on_board_) {
    probe_on_board_ = false;
    if (run_ && run_->watching()) stop_estimate(false);
  }
  if (!Playing()) return;
  player_.Stop();
  playing_changed();
}

void StepModel::Answer(const StepQuiz::Answer& answer) {
  if (!session_.quiz().Takes(answer.kind)) return;
  Pause();
  session_.Answer(answer);
  present();
}

void StepModel::AnswerTyped() {
  if (session_.typed().empty()) return;
  Answer({StepQuiz::Answer::Kind::Number, std::stoi(session_.typed())});
}

void StepModel::ClickSquare(int32_t row, int32_t column) {
  if (session_.quiz().waiting())
    Answer({StepQuiz::Answer::Kind::Square, row, column});
  else if (ProbeWaitsForHand())
    SetMessage(ChooseProbeSquare(row, column));
  else
    emit squareOffered(row, column);
}

// A digit changes only the answer typed: the place stays as presented.
void StepModel::TypeDigit(int digit) {
  session_.TypeDigit(digit);
  view_.quiz = session_.quiz_view();
  emit quizChanged();
}

void StepModel::EraseDigit() {
  session_.EraseDigit();
  view_.quiz = session_.quiz_view();
  emit quizChanged();
}

void StepModel::LeaveQuestion() {
  session_.LeaveQuestion();
  present();
}

void StepModel::estimate_starting() {
  Pause();
  set_message({});
}

void StepModel::probe_stepped() {
  if (run_ && run_->watching()) probe_on_board_ = true;
  present();
}

void StepModel::StartEstimate(uint64_t probes, uint64_t seed) {
  estimate_starting();
  run_.emplace(session_.n(), probes, seed);
  estimate_player_.Start();
  emit estimateChanged();
  probe_stepped();
}

bool StepModel::WatchAnotherProbe(std::optional<uint64_t> seed, bool by_hand) {
  // A run still going is stopped, keeping the probes it has taken.
  StopEstimate();
  if (!run_) {
    if (!seed) return false;
    estimate_starting();
    run_.emplace(session_.n(), 1, *seed, by_hand);
  } else {
    estimate_starting();
    run_->WatchAnother(by_hand);
  }
  estimate_player_.Start();
  emit estimateChanged();
  probe_stepped();
  return true;
}

void StepModel::StopEstimate() {
  if (!Estimating()) return;
  stop_estimate(true);
}

void StepModel::stop_estimate(bool shown) {
  if (!Estimating()) return;
  estimate_player_.Stop();
  // A first probe stopped halfway is shown no longer; one more is taken whole, so that the
  // figures stay those of the probes counted.
  if (run_ && run_->watching()) {
    if (run_->estimate().checked.count() == 0) {
      run_.reset();
    } else {
      run_->Run(0);
    }
  }
  emit estimateChanged();
  if (shown) probe_stepped();
}

std::string StepModel::ChooseProbeNumber(uint64_t k) {
  if (!ProbeWaitsForHand()) return "";
  return choose_probe(probe_number_choice(run_->shown(), k));
}

std::string StepModel::ChooseProbeSquare(int32_t row, int32_t column) {
  if (!ProbeWaitsForHand()) return "";
  return choose_probe(probe_square_choice(run_->shown(), row, column));
}

std::string StepModel::choose_probe(const ProbeChoice& choice) {
  if (!choice.index) return choice.refusal;
  if (!run_->ChooseByHand(*choice.index)) return probe_number_choice(run_->shown(), 0).refusal;
  emit estimateChanged();
  present();
  return "";
}

void StepModel::estimate_tick(uint64_t due) {
  // A probe by hand waiting for its square changes nothing until it is chosen.
  if (run_->waiting_for_hand()) return;
  if (run_->watching()) {
    for (; due > 0 && run_->watching() && !run_->waiting_for_hand(); --due) run_->Step();
    probe_stepped();
  } else {
    const uint64_t done = run_->estimate().checked.count();
    const uint64_t goal = std::min(run_->probes(), done + std::max<uint64_t>(1, done / kGrowth));
    QElapsedTimer work;
    work.start();
    while (run_->estimate().checked.count() < goal && work.elapsed() < kFrameWorkMs)
      run_->Run(std::min<uint64_t>(256, goal - run_->estimate().checked.count()));
  }
  if (run_->done()) estimate_player_.Stop();
  emit estimateChanged();
}
