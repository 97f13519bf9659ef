/*
 * Turns the window's commands into moves of one of two walks: `other_` where it is set, else the
 * backtracking `walk_`, which holds the board size in both cases. Jumps that need subtree sizes go
 * through with_sizes, which counts the board's table first if it must and gives up without moving
 * if the count is stopped. Whether a command moved is mostly found by comparing place() before and
 * after it. Results that are costly to derive are kept, by board size or by the solution they
 * belong to.
 */
#include "step_session.h"

#include <utility>

#include "solution_classes.h"
#include "step_jump.h"
#include "symmetric_solutions.h"
#include "walk_numbers.h"

namespace {

const char* const kNoneAfter = "Po tym węźle nie ma już rozwiązań.";
const char* const kNoneBefore = "Przed tym węzłem nie ma rozwiązań.";
const char* const kCountStopped = "Liczenie przerwano; węzeł się nie zmienił.";

}  // namespace

StepSession::StepSession(FastSearch& tables, CountTable count, int32_t n)
    : tables_(tables), count_(std::move(count)), walk_(n) {}

// The delegated copy brings the quiz along, so it is switched off afterwards: with it on, a
// forward step of a node or a queen would ask a question instead of moving. The tables stay shared
// by reference, so sizes already counted need no call of `count`.
StepSession::StepSession(const StepSession& from, CountTable count) : StepSession(from) {
  count_ = std::move(count);
  SetQuiz(false);
}

// `before` must be read ahead of the move. Whatever `moved` the outcome carried is overwritten,
// while its message is kept, so a jump can return a plain Outcome{} and still be reported as
// moved.
StepSession::Outcome StepSession::moved_from(BigCount before, Outcome outcome) const {
  outcome.moved = place() != before;
  return outcome;
}

StepSession::Outcome StepSession::SetSize(int32_t n) {
  walk_ = StepWalk(n);
  if (other_) other_ = ExhaustiveWalk(other_->method(), n);
  // The walk already stands at the new root, so this count reports no move; its message is set
  // only if the count was stopped.
  if (n <= kCountedAtOnce && !table()) return CountTree();
  return {};
}

StepSession::Outcome StepSession::SetMethod(SearchMethod method) {
  // The walk is reset even when another method takes over, because n() and table() go on reading
  // the size from it.
  walk_ = StepWalk(walk_.n());
  if (walk_kind(method).backtracks) {
    other_.reset();
  } else {
    other_ = ExhaustiveWalk(method, walk_.n());
  }
  return {true, ""};
}

StepSession::Outcome StepSession::Step(bool forward) {
  if (other_) return other_step(forward);
  // A question is answered once: forward waits for the answer, back leaves it unscored.
  if (quiz_.waiting()) {
    if (forward) return {false, StepQuiz::kAnswerFirst};
    quiz_.Dismiss();
  }
  // Ask returns false at the walk's end; the step below then runs and reports no move. When it
  // returns true, the empty outcome means that a question now waits.
  if (quiz_on_ && forward && step_size_ != StepSize::Solution &&
      quiz_.Ask(walk_, step_size_ == StepSize::Queen))
    return {};
  const BigCount before = place();
  switch (step_size_) {
    case StepSize::Node:
      forward ? walk_.Forward() : walk_.Back();
      break;
    case StepSize::Queen:
      walk_.StepToQueenChange(forward);
      break;
    case StepSize::Solution:
      return forward ? NextSolution() : PreviousSolution();
  }
  return moved_from(before, Outcome{});
}

void StepSession::SetQuiz(bool on) {
  quiz_on_ = on;
  quiz_.Restart();
}

StepQuiz::Graded StepSession::Answer(const StepQuiz::Answer& answer) {
  if (!quiz_.Takes(answer.kind)) return {};
  const StepQuiz::Graded graded = quiz_.Grade(answer);
  // The quiz has already walked the step in order to grade it, so its walk is taken over rather
  // than stepped again. A follow-up question leaves step_shown false and the node unchanged.
  if (graded.step_shown) walk_ = quiz_.after();
  return graded;
}

StepSession::Outcome StepSession::ToStart() {
  if (other_) {
    const BigCount before = place();
    other_ = ExhaustiveWalk(other_->method(), n());
    return moved_from(before, {});
  }
  const BigCount before = place();
  walk_ = StepWalk(walk_.n());
  return moved_from(before, Outcome{});
}

StepSession::Outcome StepSession::ToEnd() {
  if (other_) {
    const BigCount before = place();
    std::optional<SubtreeSizes> holder;
    other_->GoTo(other_->total(), known_sizes(holder));
    return moved_from(before, {});
  }
  return with_sizes([this](const SubtreeSizes& sizes) {
    // Nodes are numbered from 1, so the size of the root's subtree is also the number of the last
    // node.
    walk_.GoToNode(sizes.checked(sizes.of(walk_.columns(), 0)), sizes);
    return Outcome{};
  });
}

// Solutions lie close together: walking up to kSolutionWalk nodes is quicker than counting the
// whole tree first.
StepSession::Nearby StepSession::walk_to_solution(bool forward) {
  // Walks a copy, so None and TooFar leave the place alone. It steps before it tests, so a
  // solution already shown is not found again.
  StepWalk ahead = walk_;
  for (int k = 0; k < kSolutionWalk; ++k) {
    if (!(forward ? ahead.Forward() : ahead.Back())) return Nearby::None;
    if (ahead.verdict() == StepWalk::Verdict::Solution) {
      walk_ = ahead;
      return Nearby::Found;
    }
  }
  return Nearby::TooFar;
}

StepSession::Outcome StepSession::NextSolution() {
  if (other_) return other_next_solution();
  if (!table()) {
    const Nearby nearby = walk_to_solution(true);
    if (nearby == Nearby::Found) return {true, ""};
    // The short walk reached the end, which proves there is no further solution without a count.
    // Only TooFar goes on to the table.
    if (nearby == Nearby::None) return {false, kNoneAfter};
  }
  return with_sizes([this](const SubtreeSizes& sizes) {
    return walk_.NextSolution(sizes) ? Outcome{} : Outcome{false, kNoneAfter};
  });
}

StepSession::Outcome StepSession::PreviousSolution() {
  if (other_) return other_previous_solution();
  // solutions() includes the one shown. A count of 1 therefore means none before while standing on
  // it, but one before once the walk has passed it.
  if (walk_.solutions() == 0 ||
      (walk_.solutions() == 1 && walk_.verdict() == StepWalk::Verdict::Solution))
    return {false, kNoneBefore};
  if (!table() && walk_to_solution(false) == Nearby::Found) return {true, ""};
  return with_sizes([this](const SubtreeSizes& sizes) {
    walk_.PreviousSolution(sizes);
    return Outcome{};
  });
}

StepSession::Outcome StepSession::GoToTypedNode(std::string_view typed) {
  if (other_) {
    const CheckRequest request = check_request(typed, *other_);
    if (!request.number) return {false, request.error};
    const BigCount before = place();
    std::optional<SubtreeSizes> holder;
    other_->GoTo(*request.number, known_sizes(holder));
    return moved_from(before, {});
  }
  return with_sizes([&](const SubtreeSizes& sizes) {
    // The number is checked inside the jump because its upper limit is the tree's size. If the
    // count is stopped, that message comes back instead of one about the typed text.
    const JumpRequest request = node_request(typed, sizes.checked(sizes.of(walk_.columns(), 0)));
    if (!request.number) return Outcome{false, request.error};
    walk_.GoToNode(*request.number, sizes);
    return Outcome{};
  });
}

StepSession::Outcome StepSession::GoToTypedSolution(std::string_view typed) {
  return with_sizes([&](const SubtreeSizes& sizes) {
    const JumpRequest request =
        solution_request(typed, walk_.n(), sizes.of(walk_.columns(), 0).solutions);
    if (!request.number) return Outcome{false, request.error};
    // Both methods need the table here, since its number of solutions bounds what may be typed.
    // with_sizes then works out `moved` from other_'s place as well.
    if (other_) return other_to_solution(*request.number);
    walk_.GoToSolution(*request.number, sizes);
    return Outcome{};
  });
}

StepSession::Outcome StepSession::GoToPath(const std::vector<int32_t>& columns) {
  if (columns.size() > size_t(walk_.n())) return {};
  // Columns are indexed by row from 1, so entry 0 is filler: columns {2, 4} become {0, 2, 4} at
  // depth 2.
  std::vector<int32_t> path(1, 0);
  path.insert(path.end(), columns.begin(), columns.end());
  if (other_) {
    const BigCount before = place();
    other_->GoToColumns(path.data(), int32_t(columns.size()), std::nullopt);
    // Recounts only from a table that is already there; this jump starts no count of its own.
    if (const std::optional<SubtreeSizes> known = sizes()) other_->Recount(*known);
    return moved_from(before, {});
  }
  return with_sizes([&](const SubtreeSizes& sizes) {
    walk_.GoToNode(node_number(path.data(), int32_t(columns.size()), sizes), sizes);
    return Outcome{};
  });
}

StepSession::Outcome StepSession::GoToImage(size_t index) {
  const std::vector<uint64_t>& numbers = image_numbers();
  // image_numbers() is empty off a solution or before the size is counted, so every index is then
  // ignored. Past this check the table exists and with_sizes has nothing to count.
  if (index >= numbers.size()) return {};
  const uint64_t number = numbers[index];
  if (other_) return other_to_solution(number);
  return with_sizes([&](const SubtreeSizes& sizes) {
    walk_.GoToSolution(number, sizes);
    return Outcome{};
  });
}

StepSession::Outcome StepSession::CountTree() {
  return with_sizes([this](const SubtreeSizes& sizes) {
    if (other_ && !other_->solutions()) other_->Recount(sizes);
    return Outcome{};
  });
}

bool StepSession::Play(uint64_t due) {
  // Steps node by node whatever the step size, and asks no quiz question. `due` is compared before
  // it is decremented, so 0 takes no step even though the unsigned value then wraps.
  while (due-- > 0)
    if (!(other_ ? other_->Forward() : walk_.Forward())) break;
  return !at_end();
}

StepSession::Outcome StepSession::with_sizes(
    const std::function<Outcome(const SubtreeSizes&)>& jump) {
  const int32_t n = walk_.n();
  const SubtreeTable* counted = table();
  if (!counted) counted = count_(n);
  if (!counted) return {false, kCountStopped};
  const BigCount before = place();
  // The jump runs while the arguments are evaluated, so it has finished by the time moved_from
  // reads the new place.
  return moved_from(before, jump(SubtreeSizes(n, counted)));
}

std::optional<SubtreeSizes> StepSession::sizes() const {
  if (const SubtreeTable* counted = table()) return SubtreeSizes(walk_.n(), counted);
  return std::nullopt;
}

std::optional<uint64_t> StepSession::total() const {
  if (const std::optional<SubtreeSizes> known = sizes()) return known->checked(table()->total());
  // Without a table, the number of the last node is the total, but only for backtracking:
  // walk_.node() does not number the checks of other_.
  if (!other_ && at_end()) return walk_.node();
  return std::nullopt;
}

const std::vector<DepthFigures>* StepSession::whole_depths() {
  const SubtreeTable* counted = table();
  if (!counted) return nullptr;
  auto found = whole_depths_.find(walk_.n());
  if (found == whole_depths_.end())
    found = whole_depths_.emplace(walk_.n(), depth_figures(*counted)).first;
  // Later insertions into a std::map do not move its elements, so the pointer stays valid when
  // other sizes are added.
  return &found->second;
}

std::optional<uint64_t> StepSession::fundamental() {
  const SubtreeTable* counted = table();
  if (!counted) return std::nullopt;
  auto found = fundamental_.find(walk_.n());
  if (found == fundamental_.end()) {
    // A search of half or a quarter of the rows: a small fraction of the count just done.
    found = fundamental_
                .emplace(walk_.n(), fundamental_solutions(counted->total().solutions,
                                                          count_symmetric_solutions(walk_.n())))
                .first;
  }
  return found->second;
}

bool StepSession::solution_shown(std::vector<int32_t>& columns) const {
  const bool shown = at_solution();
  const int32_t* at = other_ ? other_->columns() : walk_.columns();
  // Skips the unused entry 0 and copies rows 1 to n. Where no solution is shown, `columns` is left
  // untouched.
  if (shown) columns.assign(at + 1, at + 1 + n());
  return shown;
}

const std::vector<uint64_t>& StepSession::image_numbers() {
  const std::optional<SubtreeSizes> known = sizes();
  std::vector<int32_t> columns;
  if (!known || !solution_shown(columns)) {
    images_.clear();
    // The key must go together with the numbers. Were it kept, coming back to the same solution
    // would match it below and return the emptied list.
    images_of_.clear();
    return images_;
  }
  // Recomputed only when the solution changes; another board size gives a vector of another
  // length, so it cannot match. Callers hold a reference to the member, which the next call may
  // overwrite.
  if (columns != images_of_) {
    images_of_ = columns;
    images_ = class_numbers(std::vector<int>(columns.begin(), columns.end()), *known);
  }
  return images_;
}
