/*
 * Carries out the moves, jumps and texts of a method walk on one StepWalk, `walk_`, the only place
 * kept here. Single steps go straight to it, while jumps by number or path need the subtree
 * counts, which `sizes.counted()` gives or withholds; without them the jump leaves the walk where
 * it is. Since counting a large tree is slow, ToSolution and WalkToTyped first try a bounded walk
 * node by node when the sizes are not known yet.
 */
#include "backtracking_walk.h"

#include "counter_texts.h"
#include "step_jump.h"
#include "step_pseudocode.h"
#include "step_quiz.h"
#include "step_texts.h"
#include "translation.h"
#include "walk_numbers.h"

std::unique_ptr<MethodWalk> BacktrackingWalk::Clone() const {
  return std::make_unique<BacktrackingWalk>(*this);
}

bool BacktrackingWalk::at_solution() const {
  return walk_.verdict() == StepWalk::Verdict::Solution;
}

std::optional<uint64_t> BacktrackingWalk::nodes(const SubtreeSizes* sizes) const {
  // Depth 0 asks for the root's subtree, the whole tree. Board 4 has 17 promising nodes, 2 of them
  // solutions, which gives 1 + 4 * 15 = 61 nodes.
  if (sizes) return sizes->checked(sizes->of(walk_.columns(), 0));
  if (at_end()) return walk_.node();
  return std::nullopt;
}

std::optional<BigCount> BacktrackingWalk::total(const SubtreeSizes* sizes) const {
  return nodes(sizes);
}

// Solutions lie close together: walking up to kSolutionWalk nodes is quicker than counting the
// whole tree first.
BacktrackingWalk::Nearby BacktrackingWalk::walk_to_solution(bool forward) {
  // Walks a copy, so `walk_` moves only when a solution is found.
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

std::string BacktrackingWalk::ToSolution(bool forward, SizesOnDemand& sizes) {
  // The count includes a solution the walk stands on, so a count of 1 there means none lies before
  // it.
  if (!forward && (walk_.solutions() == 0 || (walk_.solutions() == 1 && at_solution())))
    return kind().none_before;
  if (!sizes.known()) {
    const Nearby nearby = walk_to_solution(forward);
    if (nearby == Nearby::Found) return "";
    // Only forward can the walk run out of solutions, as the test above has already shown that one
    // lies behind.
    if (nearby == Nearby::None && forward) return kind().none_after;
  }
  const SubtreeSizes* counted = sizes.counted();
  if (!counted) return "";
  if (forward) return walk_.NextSolution(*counted) ? "" : kind().none_after;
  walk_.PreviousSolution(*counted);
  return "";
}

void BacktrackingWalk::GoToSolution(uint64_t s, SizesOnDemand& sizes) {
  if (const SubtreeSizes* counted = sizes.counted()) walk_.GoToSolution(s, *counted);
}

bool BacktrackingWalk::GoToNumber(BigCount k, const SubtreeSizes& sizes) {
  // Compares as BigCount before narrowing to 64 bits, so a huge number cannot wrap into a valid
  // one.
  return k <= *nodes(&sizes) && walk_.GoToNode(uint64_t(k), sizes);
}

std::string BacktrackingWalk::GoToTyped(std::string_view typed, SizesOnDemand& sizes) {
  const SubtreeSizes* counted = sizes.counted();
  if (!counted) return "";
  const JumpRequest request = node_request(typed, *nodes(counted));
  if (!request.number) return request.error;
  walk_.GoToNode(*request.number, *counted);
  return "";
}

std::string BacktrackingWalk::WalkToTyped(std::string_view typed, SizesOnDemand& sizes) {
  const std::optional<uint64_t> k = whole_number(typed);
  // Zero, text that is no number and far numbers go to GoToTyped, which words the errors against
  // the counted total.
  if (sizes.known() || !k || *k < 1 || *k - 1 > uint64_t(kSolutionWalk))
    return GoToTyped(typed, sizes);
  // Restarts at the root, node 1, so node k is k - 1 steps away: 5 takes 4 steps.
  walk_ = StepWalk(walk_.n());
  for (uint64_t steps = *k - 1; steps > 0 && walk_.Forward(); --steps) {
  }
  // If the tree ended first, the walk stands on its last node, whose number is the total the error
  // needs.
  return walk_.node() == *k ? "" : node_request(typed, walk_.node()).error;
}

void BacktrackingWalk::GoToPath(const int32_t* columns, int32_t depth, SizesOnDemand& sizes) {
  if (const SubtreeSizes* counted = sizes.counted())
    walk_.GoToNode(node_number(columns, depth, *counted), *counted);
}

void BacktrackingWalk::ToEnd(SizesOnDemand& sizes) {
  // The last node's number equals the count of all nodes.
  if (const SubtreeSizes* counted = sizes.counted()) walk_.GoToNode(*nodes(counted), *counted);
}

bool BacktrackingWalk::Ask(StepQuiz& quiz, bool queen_step) const {
  return quiz.Ask(walk_, queen_step);
}

void BacktrackingWalk::Answered(const StepQuiz& quiz) {
  walk_ = quiz.after();
}

std::optional<std::vector<DepthFigures>> BacktrackingWalk::walked_depths() const {
  std::vector<DepthFigures> walked;
  for (int32_t d = 0; d <= walk_.n(); ++d) walked.push_back(walk_.walked_at(d));
  return walked;
}

ListingView BacktrackingWalk::Listing() const {
  return {
      &pseudocode_lines(), i18n("Algorytm z powrotami w pseudokodzie"), pseudocode_step(walk_), {}};
}

// A folded view is requested by passing a room of 0: a whole tree is at least one unit wide, so
// OfWalk then draws the folded path.
PlaceView BacktrackingWalk::Present(const WalkScene& scene) const {
  return {
      .board = BoardMarks(walk_),
      .tree = scene.scenes.OfWalk(walk_, scene.sizes, scene.folded ? 0 : scene.room),
      .status = node_text(walk_, nodes(scene.sizes), Digits::Grouped),
      .explanation = explanation_text(walk_),
      .counters = counter_texts(walk_),
      .listing = Listing(),
  };
}

std::vector<std::string> BacktrackingWalk::Report(const SubtreeSizes& sizes) const {
  return {node_text(walk_, nodes(&sizes)), queens_text(walk_), counters_text(walk_)};
}

MethodFigures BacktrackingWalk::Figures(const SubtreeSizes* sizes) const {
  // It comes to its first solution within a few hundred nodes at every size to 19.
  StepWalk first(walk_.n());
  while (first.verdict() != StepWalk::Verdict::Solution) first.Forward();
  MethodFigures figures{kind().method, std::nullopt, first.node(), std::nullopt, true};
  if (sizes) {
    const BoardPath root{};
    const SubtreeCounts all = sizes->of(root.data(), 0);
    figures.checks = sizes->checked(all);
    figures.promising = all.promising;
  }
  return figures;
}
