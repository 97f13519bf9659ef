#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "depth_profile.h"
#include "exhaustive_walk.h"
#include "fast_search.h"
#include "step_quiz.h"
#include "step_walk.h"
#include "subtree_sizes.h"

// The step-by-step window's decisions, free of the toolkit: the walk of one board size by one of
// the search's methods, the size of a step, and what the window would otherwise count again at
// every step (the whole walk's depths, the fundamental solutions, a solution's images). Each
// command says whether the place moved and, where it did not, the message to show. The methods
// without backtracking take the same commands, their steps a check each.
class StepSession {
 public:
  // The sizes of a step, in the order the window offers them.
  enum class StepSize { Node, Queen, Solution };
  // Counts the table of board n, or gives none when the count was stopped. The window waits
  // behind its progress window; a test just counts.
  using CountTable = std::function<const SubtreeTable*(int32_t n)>;

  struct Outcome {
    bool moved = false;
    std::string message;  // empty where there is nothing to say
  };

  // Boards this small are counted on arrival, too quickly to notice, so that their totals are
  // known from the start.
  static constexpr int32_t kCountedAtOnce = 13;
  // Nodes walked one by one in search of a solution before the tree is counted to find it.
  static constexpr int kSolutionWalk = 2'000'000;

  // At the root of board n. `tables` keeps the tables of every size; the main window shares it.
  StepSession(FastSearch& tables, CountTable count, int32_t n);
  // The same place and step size, walked apart from `from`, counting by `count`, with no quiz.
  StepSession(const StepSession& from, CountTable count);

  const StepWalk& walk() const { return walk_; }
  int32_t n() const { return walk_.n(); }
  SearchMethod method() const { return other_ ? other_->method() : kDefaultMethod; }
  // The place of a method without backtracking; none for backtracking, whose place is walk().
  const ExhaustiveWalk* other() const { return other_ ? &*other_ : nullptr; }
  // The same size by another method, at its first check.
  Outcome SetMethod(SearchMethod method);
  StepSize step_size() const { return step_size_; }
  void set_step_size(StepSize size) { step_size_ = size; }

  // A new board size, at its root; small boards are counted at once.
  Outcome SetSize(int32_t n);
  // A step of the chosen size. With the quiz on, a step forward of a node or a queen of the walk
  // asks its question first and does not move.
  Outcome Step(bool forward);

  // "Sprawdź się": on, each round from a score of nothing.
  void SetQuiz(bool on);
  bool quiz_on() const { return quiz_on_; }
  const StepQuiz& quiz() const { return quiz_; }
  // Grades the answer to the question waiting; the step is taken once its last question is
  // answered. An answer the question does not take is ignored, with no feedback.
  StepQuiz::Graded Answer(const StepQuiz::Answer& answer);
  // The question waiting left unanswered, the node as it was.
  void LeaveQuestion() { quiz_.Dismiss(); }
  Outcome ToStart();
  Outcome ToEnd();
  Outcome NextSolution();
  Outcome PreviousSolution();
  // To the node or solution whose number is typed.
  Outcome GoToTypedNode(std::string_view typed);
  Outcome GoToTypedSolution(std::string_view typed);
  // To the node placed at these columns, row by row from the root's child.
  Outcome GoToPath(const std::vector<int32_t>& columns);
  // To image `index` of image_numbers().
  Outcome GoToImage(size_t index);
  // Counts the size's table where that has not been done; the node stays.
  Outcome CountTree();
  // Up to `due` nodes forward, as playing takes them; false once the walk has ended.
  bool Play(uint64_t due);
  bool at_start() const { return place() == 1; }
  bool at_solution() const {
    return other_ ? other_->solution() : walk_.verdict() == StepWalk::Verdict::Solution;
  }
  bool at_end() const {
    return other_ ? other_->check() == other_->total() : walk_.next_row() == 0;
  }

  // The size's table where it has been counted, else none.
  const SubtreeTable* table() const { return tables_.counted_table(walk_.n()); }
  std::optional<SubtreeSizes> sizes() const;
  // The nodes of the whole walk, where known: counted, or walked to the end.
  std::optional<uint64_t> total() const;
  // The whole walk's nodes at each depth, once counted.
  const std::vector<DepthFigures>* whole_depths();
  // The solutions distinct under rotations and reflections, once counted.
  std::optional<uint64_t> fundamental();
  // The numbers of the solution shown and its images, in increasing order; none where the place
  // is no solution or the size is not counted.
  const std::vector<uint64_t>& image_numbers();

 private:
  enum class Nearby { Found, None, TooFar };
  Nearby walk_to_solution(bool forward);
  // Runs `jump` with the subtree sizes of the board, counting its tree first where needed; a
  // stopped count leaves the node as it was.
  Outcome with_sizes(const std::function<Outcome(const SubtreeSizes&)>& jump);
  // The number of the place in its method's order: the same number is the same place.
  BigCount place() const { return other_ ? other_->check() : BigCount(walk_.node()); }
  Outcome moved_from(BigCount place, Outcome outcome) const;
  // Whether the place shows a solution, and its columns in `columns`.
  bool solution_shown(std::vector<int32_t>& columns) const;

  // The commands of a method without backtracking, on other_.
  Outcome other_step(bool forward);
  Outcome other_next_solution();
  Outcome other_previous_solution();
  Outcome other_to_solution(uint64_t s);
  const SubtreeSizes* known_sizes(std::optional<SubtreeSizes>& holder) const;

  FastSearch& tables_;
  CountTable count_;
  StepWalk walk_;
  std::optional<ExhaustiveWalk> other_;
  StepSize step_size_ = StepSize::Node;
  StepQuiz quiz_;
  bool quiz_on_ = false;
  std::map<int32_t, std::vector<DepthFigures>> whole_depths_;
  std::map<int32_t, uint64_t> fundamental_;
  std::vector<uint64_t> images_;  // of the last solution asked about
  std::vector<int32_t> images_of_;
};
