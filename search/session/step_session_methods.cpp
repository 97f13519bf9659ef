// The step session's commands for the methods without backtracking.
#include "solution_search.h"
#include "step_session.h"

namespace {

const char* none_after(const ExhaustiveWalk& walk) {
  return walk.arrangements() ? "Po tym ustawieniu nie ma już rozwiązań."
                             : "Po tym węźle nie ma już rozwiązań.";
}

const char* none_before(const ExhaustiveWalk& walk) {
  return walk.arrangements() ? "Przed tym ustawieniem nie ma rozwiązań."
                             : "Przed tym węzłem nie ma rozwiązań.";
}

}  // namespace

const SubtreeSizes* StepSession::known_sizes(std::optional<SubtreeSizes>& holder) const {
  holder = sizes();
  return holder ? &*holder : nullptr;
}

StepSession::Outcome StepSession::other_step(bool forward) {
  if (step_size_ == StepSize::Solution)
    return forward ? other_next_solution() : other_previous_solution();
  // Every check of these methods changes the queens standing: a step of a queen is a check.
  const BigCount before = place();
  forward ? other_->Forward() : other_->Back();
  return moved_from(before, {});
}

StepSession::Outcome StepSession::other_to_solution(uint64_t s) {
  return with_sizes([&](const SubtreeSizes& sizes) {
    const BoardPath columns = solution_columns(s, sizes);
    other_->GoToColumns(columns.data(), n(), s);
    return Outcome{};
  });
}

// Solutions lie close together in the walk's order, so a search from the place finds the next one
// sooner than counting the whole tree would; its number follows from the count kept along.
StepSession::Outcome StepSession::other_next_solution() {
  const SolutionSearch search =
      solution_after(n(), other_->columns(), other_->depth(), uint64_t(kSolutionWalk));
  if (search.result == SolutionSearch::Result::None) return {false, none_after(*other_)};
  if (search.result == SolutionSearch::Result::Found) {
    std::optional<uint64_t> solutions = other_->solutions();
    if (solutions) ++*solutions;
    other_->GoToColumns(search.columns.data(), n(), solutions);
    if (!solutions && table()) other_->Recount(*sizes());
    return {true, ""};
  }
  std::optional<uint64_t> found = other_->solutions();
  if (!found) {
    const Outcome counted = CountTree();
    if (!other_->solutions()) return counted;
    found = other_->solutions();
  }
  if (*found >= table()->total().solutions) return {false, none_after(*other_)};
  return other_to_solution(*found + 1);
}

StepSession::Outcome StepSession::other_previous_solution() {
  const std::optional<uint64_t> solutions = other_->solutions();
  const uint64_t here = other_->solution() ? 1 : 0;
  if (solutions && *solutions == here) return {false, none_before(*other_)};
  const SolutionSearch search =
      solution_before(n(), other_->columns(), other_->depth(), uint64_t(kSolutionWalk));
  if (search.result == SolutionSearch::Result::None) return {false, none_before(*other_)};
  if (search.result == SolutionSearch::Result::Found) {
    other_->GoToColumns(search.columns.data(), n(),
                        solutions ? std::optional(*solutions - here) : std::nullopt);
    if (!solutions && table()) other_->Recount(*sizes());
    return {true, ""};
  }
  if (!solutions) {
    const Outcome counted = CountTree();
    if (!other_->solutions()) return counted;
  }
  return other_to_solution(*other_->solutions() - here);
}
