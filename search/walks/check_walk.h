#pragma once

#include "exhaustive_walk.h"
#include "method_walk.h"

// The methods without backtracking, whose every check tests a whole arrangement or visits a
// node untested: the whole tree and the n! arrangements, told apart by their row of kinds.
class CheckWalk : public MethodWalk {
 public:
  CheckWalk(const WalkKind& kind, int32_t n) : MethodWalk(kind), walk_(kind.method, n) {}
  std::unique_ptr<MethodWalk> Clone() const override;
  const ExhaustiveWalk& checks() const { return walk_; }

  int32_t n() const override { return walk_.n(); }
  BigCount place() const override { return walk_.check(); }
  const int32_t* columns() const override { return walk_.columns(); }
  bool at_solution() const override { return walk_.solution(); }
  bool at_end() const override { return walk_.check() == walk_.total(); }
  uint64_t solutions() const override { return walk_.solutions().value_or(0); }
  std::optional<BigCount> total(const SubtreeSizes*) const override { return walk_.total(); }

  bool Forward() override { return walk_.Forward(); }
  bool Back() override { return walk_.Back(); }
  // Every check changes the queens standing: a step of a queen is a check.
  bool StepQueen(bool forward) override { return forward ? Forward() : Back(); }
  std::string ToSolution(bool forward, SizesOnDemand& sizes) override;
  void GoToSolution(uint64_t s, SizesOnDemand& sizes) override;
  bool GoToNumber(BigCount k, const SubtreeSizes& sizes) override { return walk_.GoTo(k, &sizes); }
  std::string GoToTyped(std::string_view typed, SizesOnDemand& sizes) override;
  void GoToPath(const int32_t* columns, int32_t depth, SizesOnDemand& sizes) override;
  void ToEnd(SizesOnDemand& sizes) override { walk_.GoTo(walk_.total(), sizes.known()); }
  void Counted(const SubtreeSizes& sizes) override;

  bool Asks() const override { return false; }
  bool Ask(StepQuiz&, bool) const override { return false; }
  void Answered(const StepQuiz&) override {}
  std::optional<std::vector<DepthFigures>> walked_depths() const override { return {}; }

  PlaceView Present(const WalkScene& scene) const override;
  std::vector<std::string> Report(const SubtreeSizes& sizes) const override;
  ListingView Listing() const override;
  MethodFigures Figures(const SubtreeSizes* sizes) const override;

 private:
  std::string next_solution(SizesOnDemand& sizes);
  std::string previous_solution(SizesOnDemand& sizes);

  ExhaustiveWalk walk_;
};
