#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "depth_profile.h"
#include "fast_search.h"
#include "method_walk.h"
#include "search_variant.h"
#include "step_quiz.h"
#include "subtree_sizes.h"

// The step-by-step window's decisions, free of the toolkit: the walk of one board size by one of
// the search's methods, the size of a step, and what the window would otherwise count again at
// every step (the whole walk's depths, the fundamental solutions, a solution's images). Each
// command says whether the place moved and, where it did not, the message to show. Every method
// takes the same commands, through the walk of its kind.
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
  static constexpr int kSolutionWalk = MethodWalk::kSolutionWalk;

  // At the root of board n. `tables` keeps the tables of every size; the main window shares it.
  StepSession(FastSearch& tables, CountTable count, int32_t n);
  // The same place and step size, walked apart from `from`, counting by `count`, with no quiz.
  StepSession(const StepSession& from, CountTable count);

  StepSession(const StepSession& from);

  // The place, in the walk of its method.
  const MethodWalk& walk() const { return *walk_; }
  int32_t n() const { return walk_->n(); }
  SearchMethod method() const { return walk_->kind().method; }
  const WalkKind& kind() const { return walk_->kind(); }
  // The same size by another method, at its first check.
  Outcome SetMethod(SearchMethod method);
  // Where the standard search stands beside a variant's walk: nowhere, at the node of the same
  // number, or at the solution of the same number (at its first node before the first).
  enum class Beside { None, SameNode, SameSolution };
  void SetBeside(Beside beside) { beside_ = beside; }
  // Backtracking as the student changed it, from its first node; none for the standard search.
  // A variant the board size refuses leaves the standard walk.
  Outcome SetVariant(const std::optional<SearchVariant>& variant);
  const std::optional<SearchVariant>& variant() const { return variant_; }
  StepSize step_size() const { return step_size_; }
  void set_step_size(StepSize size) { step_size_ = size; }

  // A new board size, at its root; small boards are counted at once.
  Outcome SetSize(int32_t n);
  // A step of the chosen size. With the quiz on, a step forward of a node or a queen of a walk
  // that asks asks its question first and does not move.
  Outcome Step(bool forward);

  // "Sprawdź się": on, each round from a score of nothing.
  void SetQuiz(bool on);
  bool quiz_on() const { return quiz_on_; }
  const StepQuiz& quiz() const { return quiz_; }
  // Grades the answer to the question waiting; the step is taken once its last question is
  // answered. An answer the question does not take is ignored, with no feedback.
  StepQuiz::Graded Answer(const StepQuiz::Answer& answer);
  // The number typed so far as an answer, two digits at most.
  void TypeDigit(int digit);
  void EraseDigit();
  const std::string& typed() const { return typed_; }
  // The question waiting left unanswered, the node as it was.
  void LeaveQuestion();
  // The quiz as the window shows it.
  QuizView quiz_view() const;
  Outcome ToStart();
  Outcome ToEnd();
  Outcome NextSolution();
  Outcome PreviousSolution();
  // To the node or solution whose number is typed.
  Outcome GoToTypedNode(std::string_view typed);
  Outcome GoToTypedSolution(std::string_view typed);
  // To the node typed from the root, walked to where it is near and the size not counted.
  Outcome WalkToTypedNode(std::string_view typed);
  // To the node placed at these columns, row by row from the root's child.
  Outcome GoToPath(const std::vector<int32_t>& columns);
  // To image `index` of image_numbers().
  Outcome GoToImage(size_t index);
  // Counts the size's table where that has not been done; the node stays.
  Outcome CountTree();
  // Up to `due` checks forward, as playing takes them; false once the walk has ended.
  bool Play(uint64_t due);
  bool at_start() const { return walk_->place() == 1; }
  bool at_solution() const { return walk_->at_solution(); }
  bool at_end() const { return walk_->at_end(); }

  // The place as the step window shows it: the walk's view, its symmetry and ends, and the
  // question waiting outlined. `scenes` keeps the tree's rows from one place to the next; the
  // tree is drawn whole where it fits `room` units across.
  PlaceView Present(TreeScenes& scenes, double room);

  // The size's table where it has been counted, else none.
  const SubtreeTable* table() const { return tables_.counted_table(n()); }
  std::optional<SubtreeSizes> sizes() const;
  // The nodes of the whole walk, where known: counted, or walked to the end.
  std::optional<BigCount> total() const;
  // The whole walk's nodes at each depth, once counted.
  const std::vector<DepthFigures>* whole_depths();
  // The solutions distinct under rotations and reflections, once counted.
  std::optional<uint64_t> fundamental();
  // The numbers of the solution shown and its images, in increasing order; none where the place
  // is no solution or the size is not counted.
  const std::vector<uint64_t>& image_numbers();

 private:
  class OnDemand;
  // Runs a command of the walk with the board's sizes, counted where it asks for them; a
  // stopped count leaves the place as it was.
  Outcome run(const std::function<std::string(SizesOnDemand&)>& command);
  // The standard walk moved beside the variant's, as Present shows it.
  BesideView beside_view(const std::optional<SubtreeSizes>& known, double room);
  // At the first check of the method, by the variant where it is backtracking's.
  std::unique_ptr<MethodWalk> first_walk(SearchMethod method, int32_t n) const;

  FastSearch& tables_;
  CountTable count_;
  std::optional<SearchVariant> variant_;
  Beside beside_ = Beside::None;
  std::unique_ptr<MethodWalk> standard_;  // beside the variant's
  TreeScenes standard_scenes_;
  std::unique_ptr<MethodWalk> walk_;
  StepSize step_size_ = StepSize::Node;
  StepQuiz quiz_;
  bool quiz_on_ = false;
  std::string typed_;
  std::string feedback_;  // on the last answer
  std::map<int32_t, std::vector<DepthFigures>> whole_depths_;
  std::map<int32_t, uint64_t> fundamental_;
  std::vector<uint64_t> images_;  // of the last solution asked about
  std::vector<int32_t> images_of_;
};
