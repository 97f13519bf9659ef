/*
 * Moves a place through a walk that never backtracks and turns it into views and texts. A step to
 * a neighbouring solution first searches a limited number of nodes from the place and asks for the
 * board's counts when that search gives up. walk_ holds the place and a count of the solutions up
 * to it, which may be unknown. A move that knows the new count passes it on; others recount from
 * sizes already known, or leave it unknown.
 */
#include "check_walk.h"

#include "check_tree.h"
#include "counter_texts.h"
#include "method_pseudocode.h"
#include "method_texts.h"
#include "solution_search.h"
#include "step_jump.h"
#include "translation.h"

std::unique_ptr<MethodWalk> CheckWalk::Clone() const {
  return std::make_unique<CheckWalk>(*this);
}

std::string CheckWalk::ToSolution(bool forward, SizesOnDemand& sizes) {
  return forward ? next_solution(sizes) : previous_solution(sizes);
}

void CheckWalk::GoToSolution(uint64_t s, SizesOnDemand& sizes) {
  const SubtreeSizes* counted = sizes.counted();
  if (!counted) return;
  const BoardPath columns = solution_columns(s, *counted);
  walk_.GoToColumns(columns.data(), n(), s);
}

// Solutions lie close together in the walk's order, so a search from the place finds the next one
// sooner than counting the whole tree would; its number follows from the count kept along.
std::string CheckWalk::next_solution(SizesOnDemand& sizes) {
  // The search ends in one of three ways: a solution, proof that none is left, or the limit of
  // kSolutionWalk nodes, which falls through to the counts below.
  const SolutionSearch search =
      solution_after(n(), walk_.columns(), walk_.depth(), uint64_t(kSolutionWalk));
  if (search.result == SolutionSearch::Result::None) return kind().none_after;
  if (search.result == SolutionSearch::Result::Found) {
    std::optional<uint64_t> solutions = walk_.solutions();
    // The place found is the very next solution, so a count of 4 becomes 5. An unknown count stays
    // unknown.
    if (solutions) ++*solutions;
    walk_.GoToColumns(search.columns.data(), n(), solutions);
    // known() does not start a count, so a solution found nearby costs no counting of the board.
    if (!solutions && sizes.known()) walk_.Recount(*sizes.known());
    return "";
  }
  // Too far to search: the board's counts tell how many solutions there are, and where.
  const SubtreeSizes* counted = sizes.counted();
  if (!counted) return "";
  // Fills in the count if it was unknown; the dereferences below rely on it.
  Counted(*counted);
  const BoardPath root{};
  if (*walk_.solutions() >= counted->of(root.data(), 0).solutions) return kind().none_after;
  GoToSolution(*walk_.solutions() + 1, sizes);
  return "";
}

std::string CheckWalk::previous_solution(SizesOnDemand& sizes) {
  const std::optional<uint64_t> solutions = walk_.solutions();
  // A solution under the place is part of the count. Standing on solution 5 the count is 5 and the
  // previous one is 5 - 1 = 4; between 5 and 6 the count is also 5, but the previous one is 5
  // itself.
  const uint64_t here = walk_.solution() ? 1 : 0;
  if (solutions && *solutions == here) return kind().none_before;
  const SolutionSearch search =
      solution_before(n(), walk_.columns(), walk_.depth(), uint64_t(kSolutionWalk));
  if (search.result == SolutionSearch::Result::None) return kind().none_before;
  if (search.result == SolutionSearch::Result::Found) {
    walk_.GoToColumns(search.columns.data(), n(),
                      solutions ? std::optional(*solutions - here) : std::nullopt);
    if (!solutions && sizes.known()) walk_.Recount(*sizes.known());
    return "";
  }
  const SubtreeSizes* counted = sizes.counted();
  if (!counted) return "";
  Counted(*counted);
  GoToSolution(*walk_.solutions() - here, sizes);
  return "";
}

std::string CheckWalk::GoToTyped(std::string_view typed, SizesOnDemand& sizes) {
  const CheckRequest request = check_request(typed, walk_);
  if (!request.number) return request.error;
  walk_.GoTo(*request.number, sizes.known());
  return "";
}

void CheckWalk::GoToPath(const int32_t* columns, int32_t depth, SizesOnDemand& sizes) {
  // A path alone does not tell how many solutions precede it, so the count is dropped and then
  // rebuilt if the sizes are known.
  walk_.GoToColumns(columns, depth, std::nullopt);
  if (const SubtreeSizes* known = sizes.known()) walk_.Recount(*known);
}

void CheckWalk::Counted(const SubtreeSizes& sizes) {
  if (!walk_.solutions()) walk_.Recount(sizes);
}

ListingView CheckWalk::Listing() const {
  if (walk_.arrangements())
    return {&arrangements_pseudocode_lines(),
            i18n("Sprawdzanie wszystkich permutacji w pseudokodzie"),
            method_pseudocode_step(walk_),
            {}};
  return {&whole_tree_pseudocode_lines(),
          i18n("Przeszukanie całego drzewa bez powrotów w pseudokodzie"),
          method_pseudocode_step(walk_),
          {}};
}

PlaceView CheckWalk::Present(const WalkScene&) const {
  return {
      .board = BoardMarks::Placed(walk_.n(), walk_.columns(), walk_.depth()),
      .tree = check_tree_scene(walk_),
      .status = check_text(walk_, Digits::Grouped),
      .explanation = check_explanation_text(walk_),
      .counters = counter_texts(walk_),
      .listing = Listing(),
  };
}

std::vector<std::string> CheckWalk::Report(const SubtreeSizes&) const {
  return {check_text(walk_), check_queens_text(walk_), check_counters_text(walk_)};
}

MethodFigures CheckWalk::Figures(const SubtreeSizes*) const {
  const BoardPath root{};
  // The limit is out of reach, so this search from the root is not cut short as next_solution's
  // may be.
  const BoardPath first = solution_after(n(), root.data(), 0, UINT64_MAX).columns;
  // A walk of its own measures the checks up to the first solution, so the user's place in walk_
  // stays where it is.
  ExhaustiveWalk to_first(kind().method, n());
  to_first.GoToColumns(first.data(), n(), 1);
  return {kind().method, to_first.total(), to_first.check(), std::nullopt, false};
}
