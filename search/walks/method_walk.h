#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "big_count.h"
#include "depth_profile.h"
#include "method_figures.h"
#include "place_view.h"
#include "subtree_sizes.h"
#include "walk_kinds.h"

class StepQuiz;

// The board's subtree sizes as a walk's command needs them: those already counted, or counted
// on asking, which the user may stop.
class SizesOnDemand {
 public:
  virtual ~SizesOnDemand() = default;
  // None until the board has been counted.
  virtual const SubtreeSizes* known() const = 0;
  // Counts the board where that has not been done; none where the count was stopped.
  virtual const SubtreeSizes* counted() = 0;
};

// What a walk's place is drawn with: the board's sizes where counted, the tree's rows kept from
// one place to the next, the units across the tree may take, and whether it is folded.
struct WalkScene {
  const SubtreeSizes* sizes = nullptr;
  TreeScenes& scenes;
  double room;
  bool folded = false;  // a question waits, which the whole tree's shape would answer
};

// A place in one method's walk of the n-queens tree, one check at a time: what the step window,
// its pictures, its animations and the command line ask of any method. A method is a class of
// this interface and a row of walk_kinds(); the session holds one and never asks which it is.
class MethodWalk {
 public:
  // Nodes walked one by one in search of a solution before the tree is counted to find it.
  static constexpr int kSolutionWalk = 2'000'000;

  explicit MethodWalk(const WalkKind& kind) : kind_(&kind) {}
  virtual ~MethodWalk() = default;
  virtual std::unique_ptr<MethodWalk> Clone() const = 0;

  const WalkKind& kind() const { return *kind_; }
  virtual int32_t n() const = 0;
  // The number of the place in the method's order, from 1: the same number is the same place.
  virtual BigCount place() const = 0;
  // The queens placed at columns()[1..]; every row's for a solution.
  virtual const int32_t* columns() const = 0;
  virtual bool at_solution() const = 0;
  virtual bool at_end() const = 0;
  // The solutions up to this place; 0 where not known.
  virtual uint64_t solutions() const = 0;
  // The checks of the whole walk: counted, or known from walking it; none where neither.
  virtual std::optional<BigCount> total(const SubtreeSizes* sizes) const = 0;
  // Whether the board's counted table describes the walk's tree, its solutions, their images
  // and its depths. A variant of the search walks a tree of its own, which may tell its
  // solutions and depths itself, once known.
  virtual bool board_tree() const { return true; }
  virtual std::optional<uint64_t> own_solutions() const { return std::nullopt; }
  virtual const std::vector<DepthFigures>* own_depths() const { return nullptr; }

  // To the next and the previous check; false, and no move, past either end.
  virtual bool Forward() = 0;
  virtual bool Back() = 0;
  // To the nearest place where the queens standing differ; false, and no move, where none.
  virtual bool StepQueen(bool forward) = 0;
  // To the next solution, or the previous one. The message that says why not; empty where the
  // walk moved or the count it needed was stopped.
  virtual std::string ToSolution(bool forward, SizesOnDemand& sizes) = 0;
  // To solution s, one of the board's (from 1).
  virtual void GoToSolution(uint64_t s, SizesOnDemand& sizes) = 0;
  // To the solution whose number is typed; the message that says why the text is none.
  virtual std::string GoToTypedSolution(std::string_view typed, SizesOnDemand& sizes);
  // To check k (from 1) of the counted board; false, and no move, for a number past the last.
  virtual bool GoToNumber(BigCount k, const SubtreeSizes& sizes) = 0;
  // To the check whose number is typed; the message that says why the text is none.
  virtual std::string GoToTyped(std::string_view typed, SizesOnDemand& sizes) = 0;
  // The same from the first check, walking there where the number is near and the board is not
  // counted, rather than counting a large board first.
  virtual std::string WalkToTyped(std::string_view typed, SizesOnDemand& sizes) {
    return GoToTyped(typed, sizes);
  }
  // To the place with these columns from row 1; columns[0] is unused.
  virtual void GoToPath(const int32_t* columns, int32_t depth, SizesOnDemand& sizes) = 0;
  // To the last check.
  virtual void ToEnd(SizesOnDemand& sizes) = 0;
  // The board has been counted: what follows from its counts.
  virtual void Counted(const SubtreeSizes& sizes) = 0;

  // Whether "Sprawdź się" has questions about the method's steps.
  virtual bool Asks() const = 0;
  // "Sprawdź się": asks its question about the step forward, where the method has one; false
  // where it has none, or no step is left.
  virtual bool Ask(StepQuiz& quiz, bool queen_step) const = 0;
  // The step the last answer completed.
  virtual void Answered(const StepQuiz& quiz) = 0;
  // The nodes walked so far at each depth, where the method refuses nodes.
  virtual std::optional<std::vector<DepthFigures>> walked_depths() const = 0;

  // The place as the window shows it: the board, the tree, the words, the counters and the
  // listing. The session adds what it knows besides.
  virtual PlaceView Present(const WalkScene& scene) const = 0;
  // The place in words, for the command line: where it stands, its queens, its counters.
  virtual std::vector<std::string> Report(const SubtreeSizes& sizes) const = 0;
  // The listing the method shows, whatever its place.
  virtual ListingView Listing() const = 0;
  // The method's row in the comparison of methods.
  virtual MethodFigures Figures(const SubtreeSizes* sizes) const = 0;

 private:
  const WalkKind* kind_;
};

// At the first check of `method` on board n.
std::unique_ptr<MethodWalk> new_walk(SearchMethod method, int32_t n);
