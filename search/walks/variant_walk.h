#pragma once

#include <memory>
#include <optional>

#include "method_walk.h"
#include "variant_count.h"
#include "variant_step_walk.h"
#include "variant_tree.h"

// Backtracking as a student changed it: the walk of one variant of the search, node by node both
// ways, with its own tree, board and listing. A variant has no table of subtree sizes: a jump
// walks to its place, as far as kReach nodes, and the totals are known where the whole tree was
// counted as the walk began (it is, where that takes a moment) or once walked to its end.
class VariantWalk : public MethodWalk {
 public:
  // The farthest a command walks in one go.
  static constexpr uint64_t kReach = 20'000'000;
  // Trees the estimate puts within this many nodes are counted as the walk begins.
  static constexpr double kCountedAtOnce = 4'000'000;

  // For a variant variant_refusal lets through.
  VariantWalk(int32_t n, const SearchVariant& variant);
  std::unique_ptr<MethodWalk> Clone() const override;
  const VariantStepWalk& steps() const { return walk_; }

  int32_t n() const override { return walk_.n(); }
  BigCount place() const override { return walk_.node(); }
  const int32_t* columns() const override { return columns_.data(); }
  bool at_solution() const override;
  bool at_end() const override;
  uint64_t solutions() const override { return walk_.solutions(); }
  std::optional<BigCount> total(const SubtreeSizes* sizes) const override;
  bool board_tree() const override { return false; }
  std::optional<uint64_t> own_solutions() const override;
  const std::vector<DepthFigures>* own_depths() const override;

  bool Forward() override;
  bool Back() override;
  bool StepQueen(bool forward) override;
  std::string ToSolution(bool forward, SizesOnDemand& sizes) override;
  void GoToSolution(uint64_t s, SizesOnDemand& sizes) override;
  std::string GoToTypedSolution(std::string_view typed, SizesOnDemand& sizes) override;
  bool GoToNumber(BigCount k, const SubtreeSizes& sizes) override;
  std::string GoToTyped(std::string_view typed, SizesOnDemand& sizes) override;
  void GoToPath(const int32_t* columns, int32_t depth, SizesOnDemand& sizes) override;
  void ToEnd(SizesOnDemand& sizes) override;
  void Counted(const SubtreeSizes&) override {}

  bool Asks() const override { return false; }
  bool Ask(StepQuiz&, bool) const override { return false; }
  void Answered(const StepQuiz&) override {}
  std::optional<std::vector<DepthFigures>> walked_depths() const override { return walk_.walked(); }

  PlaceView Present(const WalkScene& scene) const override;
  std::vector<std::string> Report(const SubtreeSizes& sizes) const override;
  ListingView Listing() const override;
  MethodFigures Figures(const SubtreeSizes* sizes) const override;

 private:
  // Steps until `arrived` holds, as far as kReach nodes; where it does not, the walk stays.
  enum class Walked { There, PastTheEnd, TooFar };
  template <class Arrived>
  Walked walk_until(bool forward, Arrived&& arrived);
  // After each move: the columns by depth, and the totals learnt at the end.
  void moved();
  void learn_end(const VariantStepWalk& walk);
  // To node k, walked; false, and no move, where the walk has no such node or it is too far.
  bool walk_to(uint64_t k);
  std::optional<uint64_t> nodes() const;

  VariantStepWalk walk_;
  BoardPath columns_{};  // the queens' columns by depth, as the tree's path names them
  std::shared_ptr<const VariantTree> tree_;
  std::optional<VariantFigures> whole_;  // counted as it began, or walked to its end
};
