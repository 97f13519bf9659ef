/*
 * Drives one walk through the search tree and turns each command into an Outcome. Most commands go
 * through run, which hands the walk an OnDemand source of subtree sizes, so the costly count
 * happens only if the walk asks for it, and then compares places to see whether it moved. Changing
 * the size, method or variant replaces the walk through first_walk instead. Present reads the
 * walk, the tables and the quiz together, and hides what would give away a waiting question's
 * answer. Figures derived from a counted table are cached here by board size.
 */
#include "step_session.h"

#include <algorithm>
#include <utility>

#include "solution_classes.h"
#include "symmetric_solutions.h"
#include "translation.h"
#include "variant_walk.h"

namespace {

// Only marked for translation here; run translates it when a count is stopped.
const char* const kCountStopped = I18N_NOOP("Liczenie przerwano; węzeł się nie zmienił.");

// Sizes counted already, for a command that must not count.
class KnownSizes : public SizesOnDemand {
 public:
  // Keeps a reference, so the sizes must outlive this object.
  explicit KnownSizes(const SubtreeSizes& sizes) : sizes_(sizes) {}
  const SubtreeSizes* known() const override { return &sizes_; }
  const SubtreeSizes* counted() override { return &sizes_; }

 private:
  const SubtreeSizes& sizes_;
};

}  // namespace

// The sizes a command asks for, counted at most once, and whether the count was stopped.
class StepSession::OnDemand : public SizesOnDemand {
 public:
  explicit OnDemand(StepSession& session) : session_(session), known_(session.sizes()) {}
  const SubtreeSizes* known() const override { return known_ ? &*known_ : nullptr; }
  // A stopped count is remembered, so a command that asks again gets null at once instead of
  // starting another count. The pointer returned leads into this object and is good only while the
  // command runs.
  const SubtreeSizes* counted() override {
    if (!known_ && !stopped_) {
      if (const SubtreeTable* table = session_.count_(session_.n())) {
        known_.emplace(session_.n(), table);
      } else {
        stopped_ = true;
      }
    }
    return known();
  }
  bool stopped() const { return stopped_; }

 private:
  StepSession& session_;
  std::optional<SubtreeSizes> known_;
  bool stopped_ = false;
};

StepSession::StepSession(FastSearch& tables, CountTable count, int32_t n)
    : tables_(tables), count_(std::move(count)), walk_(new_walk(kDefaultMethod, n)) {}

// Written out because the walk is held by unique_ptr and has to be cloned; a new member must be
// added here by hand. The standard walk and its scenes are left out, since beside_view builds them
// when needed. The tables are shared, not copied.
StepSession::StepSession(const StepSession& from)
    : tables_(from.tables_),
      count_(from.count_),
      variant_(from.variant_),
      beside_(from.beside_),
      walk_(from.walk_->Clone()),
      step_size_(from.step_size_),
      quiz_(from.quiz_),
      quiz_on_(from.quiz_on_),
      typed_(from.typed_),
      feedback_(from.feedback_),
      whole_depths_(from.whole_depths_),
      fundamental_(from.fundamental_),
      images_(from.images_),
      images_of_(from.images_of_) {}

StepSession::StepSession(const StepSession& from, CountTable count) : StepSession(from) {
  count_ = std::move(count);
  SetQuiz(false);
}

// A stopped count is reported as unmoved without comparing places, so a walk must ask for its
// sizes before it moves. The message of the command is dropped in that case.
StepSession::Outcome StepSession::run(const std::function<std::string(SizesOnDemand&)>& command) {
  OnDemand sizes(*this);
  const BigCount before = walk_->place();
  std::string message = command(sizes);
  if (sizes.stopped()) return {false, translated(kCountStopped)};
  return {walk_->place() != before, std::move(message)};
}

// A variant refused for this size is passed over but kept in variant_, so a later size that
// accepts it brings it back.
std::unique_ptr<MethodWalk> StepSession::first_walk(SearchMethod method, int32_t n) const {
  if (method == SearchMethod::Backtracking && variant_ && !variant_refusal(n, *variant_))
    return std::make_unique<VariantWalk>(n, *variant_);
  return new_walk(method, n);
}

// The walk is replaced before the count because table() and CountTree take n from it. If that
// count is stopped, the new size stays and only the message tells of it.
StepSession::Outcome StepSession::SetSize(int32_t n) {
  walk_ = first_walk(method(), n);
  if (n <= kCountedAtOnce && !table()) return CountTree();
  return {};
}

StepSession::Outcome StepSession::SetVariant(const std::optional<SearchVariant>& variant) {
  if (variant == variant_) return {};
  // The standard variant is stored as none, so first_walk need not tell the two apart.
  variant_ = variant && !variant->standard() ? variant : std::nullopt;
  // Another method's walk is left alone; the variant waits until backtracking is chosen.
  if (method() != SearchMethod::Backtracking) return {};
  return SetMethod(method());
}

StepSession::Outcome StepSession::SetMethod(SearchMethod method) {
  walk_ = first_walk(method, n());
  // The quiz asks what its method does next: a method without questions switches it off.
  if (quiz_on_ && !walk_->Asks()) SetQuiz(false);
  // Reported as moved outright: comparing places would miss the change when both walks stand at
  // place 1.
  return {true, ""};
}

StepSession::Outcome StepSession::Step(bool forward) {
  // A question is answered once: forward waits for the answer, back leaves it unscored.
  if (quiz_.waiting()) {
    if (forward) return {false, translated(StepQuiz::kAnswerFirst)};
    LeaveQuestion();
  }
  // Ask returns true once it has put a question, and the step then waits for Answer. If it has
  // none for this place, the step is taken as usual.
  if (quiz_on_ && forward && step_size_ != StepSize::Solution &&
      walk_->Ask(quiz_, step_size_ == StepSize::Queen)) {
    // A new question starts without the feedback on the last one.
    feedback_.clear();
    return {};
  }
  if (step_size_ == StepSize::Solution) return forward ? NextSolution() : PreviousSolution();
  const bool queen = step_size_ == StepSize::Queen;
  return run([&](SizesOnDemand&) {
    if (queen) {
      walk_->StepQueen(forward);
    } else {
      forward ? walk_->Forward() : walk_->Back();
    }
    return "";
  });
}

void StepSession::SetQuiz(bool on) {
  quiz_on_ = on;
  quiz_.Restart();
  feedback_.clear();
}

StepQuiz::Graded StepSession::Answer(const StepQuiz::Answer& answer) {
  // Checked before anything is cleared, so an answer of the wrong kind leaves the typed digits and
  // the feedback as they were.
  if (!quiz_.Takes(answer.kind)) return {};
  typed_.clear();
  StepQuiz::Graded graded = quiz_.Grade(answer);
  feedback_ = graded.feedback;
  // Until grading reports the step as shown, the walk stays where it is.
  if (graded.step_shown) walk_->Answered(quiz_);
  return graded;
}

void StepSession::TypeDigit(int digit) {
  // Further digits are dropped: typing 1, 2, 5 leaves "12". The digit must be 0 to 9 for the
  // character sum to hold.
  if (typed_.size() < 2) typed_ += char('0' + digit);
}

void StepSession::EraseDigit() {
  if (!typed_.empty()) typed_.pop_back();
}

void StepSession::LeaveQuestion() {
  quiz_.Dismiss();
  typed_.clear();
}

QuizView StepSession::quiz_view() const {
  if (!walk_->Asks()) return {};
  // The leading :: reaches the free function; without it the name would find this member.
  return ::quiz_view(quiz_, quiz_on_, at_end(), typed_, feedback_);
}

StepSession::Outcome StepSession::ToStart() {
  // Going through run makes a restart from the first place count as unmoved.
  return run([this](SizesOnDemand&) {
    walk_ = first_walk(method(), n());
    return "";
  });
}

StepSession::Outcome StepSession::ToEnd() {
  return run([this](SizesOnDemand& sizes) {
    walk_->ToEnd(sizes);
    return "";
  });
}

StepSession::Outcome StepSession::NextSolution() {
  return run([this](SizesOnDemand& sizes) { return walk_->ToSolution(true, sizes); });
}

StepSession::Outcome StepSession::PreviousSolution() {
  return run([this](SizesOnDemand& sizes) { return walk_->ToSolution(false, sizes); });
}

StepSession::Outcome StepSession::GoToTypedNode(std::string_view typed) {
  return run([&](SizesOnDemand& sizes) { return walk_->GoToTyped(typed, sizes); });
}

StepSession::Outcome StepSession::WalkToTypedNode(std::string_view typed) {
  return run([&](SizesOnDemand& sizes) { return walk_->WalkToTyped(typed, sizes); });
}

StepSession::Outcome StepSession::GoToTypedSolution(std::string_view typed) {
  return run([&](SizesOnDemand& sizes) { return walk_->GoToTypedSolution(typed, sizes); });
}

StepSession::Outcome StepSession::GoToPath(const std::vector<int32_t>& columns) {
  if (columns.size() > size_t(n())) return {};
  // Paths keep row r at index r, so slot 0 is filler: columns {2, 4} become {0, 2, 4} with depth
  // 2, and no columns at all lead to the root.
  std::vector<int32_t> path(1, 0);
  path.insert(path.end(), columns.begin(), columns.end());
  return run([&](SizesOnDemand& sizes) {
    walk_->GoToPath(path.data(), int32_t(columns.size()), sizes);
    return "";
  });
}

StepSession::Outcome StepSession::GoToImage(size_t index) {
  const std::vector<uint64_t>& numbers = image_numbers();
  // The list is empty away from a solution or before the count, so every index is turned down
  // then.
  if (index >= numbers.size()) return {};
  const uint64_t number = numbers[index];
  return run([&](SizesOnDemand& sizes) {
    walk_->GoToSolution(number, sizes);
    return "";
  });
}

StepSession::Outcome StepSession::CountTree() {
  return run([this](SizesOnDemand& sizes) {
    // The walk is handed the sizes even when they were counted earlier. Its place does not change,
    // so the outcome is unmoved.
    if (const SubtreeSizes* counted = sizes.counted()) walk_->Counted(*counted);
    return "";
  });
}

// Steps the walk directly, past run and the quiz: no sizes are asked for and no question is put.
// With nothing due it only tells whether the walk can go on.
bool StepSession::Play(uint64_t due) {
  while (due-- > 0)
    if (!walk_->Forward()) break;
  return !at_end();
}

std::optional<SubtreeSizes> StepSession::sizes() const {
  if (const SubtreeTable* counted = table()) return SubtreeSizes(n(), counted);
  return std::nullopt;
}

std::optional<BigCount> StepSession::total() const {
  const std::optional<SubtreeSizes> known = sizes();
  return walk_->total(known ? &*known : nullptr);
}

const std::vector<DepthFigures>* StepSession::whole_depths() {
  const SubtreeTable* counted = table();
  if (!counted) return nullptr;
  // Computed once per size. Map entries stay put as others are added, so the pointer returned
  // remains good.
  auto found = whole_depths_.find(n());
  if (found == whole_depths_.end())
    found = whole_depths_.emplace(n(), depth_figures(*counted)).first;
  return &found->second;
}

std::optional<uint64_t> StepSession::fundamental() {
  const SubtreeTable* counted = table();
  if (!counted || !walk_->board_tree()) return std::nullopt;
  auto found = fundamental_.find(n());
  if (found == fundamental_.end()) {
    // A search of half or a quarter of the rows: a small fraction of the count just done.
    found = fundamental_
                .emplace(n(), fundamental_solutions(counted->total().solutions,
                                                    count_symmetric_solutions(n())))
                .first;
  }
  return found->second;
}

const std::vector<uint64_t>& StepSession::image_numbers() {
  const std::optional<SubtreeSizes> known = sizes();
  if (!known || !at_solution() || !walk_->board_tree()) {
    // Both are cleared together: if the columns stayed, coming back to the same solution would
    // match them and return the empty list.
    images_.clear();
    images_of_.clear();
    return images_;
  }
  const int32_t* at = walk_->columns();
  // The walk's columns start at index 1. The vector's length is n, so solutions of different
  // boards never compare equal.
  const std::vector<int32_t> columns(at + 1, at + 1 + n());
  if (columns != images_of_) {
    images_of_ = columns;
    images_ = class_numbers(std::vector<int>(columns.begin(), columns.end()), *known);
  }
  return images_;
}

PlaceView StepSession::Present(TreeScenes& scenes, double room) {
  const std::optional<SubtreeSizes> known = sizes();
  // The walk fills the view first; the fields below are then set from the session, so their order
  // after this call matters.
  PlaceView view = walk_->Present({known ? &*known : nullptr, scenes, room, quiz_.waiting()});
  view.symmetry = SymmetryView{fundamental(), at_solution(), image_numbers(), walk_->solutions()};
  view.n = n();
  view.kind = &kind();
  view.ends = EndsView{at_start(), at_end()};
  if (std::optional<std::vector<DepthFigures>> walked = walk_->walked_depths())
    view.depths =
        DepthsView{std::move(*walked), walk_->board_tree() ? whole_depths() : walk_->own_depths()};
  view.quiz = quiz_view();
  if (beside_ != Beside::None && !walk_->board_tree()) view.beside = beside_view(known, room);
  if (!quiz_.waiting()) return view;
  // Nothing shown tells the answer: not the attacked squares, nor the numbers of the nodes to
  // come, whose gaps are the sizes of their subtrees. (The tree is folded meanwhile, and its
  // folds only sum whole rows of subtrees.)
  view.board.HideAttacks();
  // Zero stands in for the hidden number; nodes already visited keep theirs.
  for (TreeNode& node : view.tree.nodes)
    if (node.mark == TreeMark::ToCome) node.number = 0;
  const StepQuiz::Question& question = quiz_.question();
  if (question.kind == StepQuiz::Kind::BackRow) return view;
  view.asked_row = question.row;
  view.asked_column = question.column;
  return view;
}

BesideView StepSession::beside_view(const std::optional<SubtreeSizes>& known, double room) {
  // Drawing must not set off a count, so an uncounted size gets a text in place of the tree.
  if (!known)
    return {{},
            i18n("Standardowe drzewo tej szachownicy nie jest jeszcze policzone: policz je w "
                 "„Porównaniu metod”, a stanie obok wariantu."),
            {}};
  // Kept from one view to the next and rebuilt only when the board size differs.
  if (!standard_ || standard_->n() != n()) standard_ = new_walk(SearchMethod::Backtracking, n());
  KnownSizes sizes(*known);
  const BoardPath root{};
  const uint64_t solutions = known->of(root.data(), 0).solutions;
  if (beside_ == Beside::SameSolution && walk_->solutions() > 0) {
    // A variant can find more solutions than the standard search, so the number is capped: at its
    // 100th on an 8 by 8 board, the standard walk stands at its 92nd.
    standard_->GoToSolution(std::min(walk_->solutions(), solutions), sizes);
  } else {
    const BigCount last = *standard_->total(&*known);
    standard_->GoToNumber(std::min(walk_->place(), last), *known);
  }
  // Drawn with scenes of its own, so the rows kept for the main tree are not mixed with these.
  const PlaceView standard = standard_->Present({&*known, standard_scenes_, room, false});
  return {standard.tree, standard.status, counters_line(*standard.counters)};
}
