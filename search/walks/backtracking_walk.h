#pragma once

#include "method_walk.h"
#include "step_walk.h"

// Backtracking: the walk that refuses a node whose queen is attacked and goes back, with its
// promising counts, its depths and the quiz on its next step.
class BacktrackingWalk : public MethodWalk {
 public:
  BacktrackingWalk(const WalkKind& kind, int32_t n) : MethodWalk(kind), walk_(n) {}
  std::unique_ptr<MethodWalk> Clone() const override;
  const StepWalk& steps() const { return walk_; }

  int32_t n() const override { return walk_.n(); }
  BigCount place() const override { return walk_.node(); }
  const int32_t* columns() const override { return walk_.columns(); }
  bool at_solution() const override;
  bool at_end() const override { return walk_.next_row() == 0; }
  uint64_t solutions() const override { return walk_.solutions(); }
  std::optional<BigCount> total(const SubtreeSizes* sizes) const override;

  bool Forward() override { return walk_.Forward(); }
  bool Back() override { return walk_.Back(); }
  bool StepQueen(bool forward) override { return walk_.StepToQueenChange(forward); }
  std::string ToSolution(bool forward, SizesOnDemand& sizes) override;
  void GoToSolution(uint64_t s, SizesOnDemand& sizes) override;
  bool GoToNumber(BigCount k, const SubtreeSizes& sizes) override;
  std::string GoToTyped(std::string_view typed, SizesOnDemand& sizes) override;
  std::string WalkToTyped(std::string_view typed, SizesOnDemand& sizes) override;
  void GoToPath(const int32_t* columns, int32_t depth, SizesOnDemand& sizes) override;
  void ToEnd(SizesOnDemand& sizes) override;
  void Counted(const SubtreeSizes&) override {}

  bool Asks() const override { return true; }
  bool Ask(StepQuiz& quiz, bool queen_step) const override;
  void Answered(const StepQuiz& quiz) override;
  std::optional<std::vector<DepthFigures>> walked_depths() const override;

  PlaceView Present(const WalkScene& scene) const override;
  std::vector<std::string> Report(const SubtreeSizes& sizes) const override;
  ListingView Listing() const override;
  MethodFigures Figures(const SubtreeSizes* sizes) const override;

 private:
  // Walks up to a few million nodes towards a solution, quicker than counting a large tree.
  enum class Nearby { Found, None, TooFar };
  Nearby walk_to_solution(bool forward);
  // The nodes of the whole walk, where known.
  std::optional<uint64_t> nodes(const SubtreeSizes* sizes) const;

  StepWalk walk_;
};
