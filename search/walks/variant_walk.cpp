/*
 * Moves walk_ through one variant's search tree a node at a time. Each jump runs walk_until on a
 * copy of walk_, which takes its place only on arrival, so a jump that fails leaves the walk where
 * it stood. After a move, moved() rebuilds columns_ and, at the last node, learn_end() fills
 * whole_. Until whole_ is set the totals are unknown: the jumps then have no upper limit to check
 * against and find the end by walking.
 */
#include "variant_walk.h"

#include <algorithm>

#include "number_texts.h"
#include "step_jump.h"
#include "translation.h"
#include "variant_board.h"
#include "variant_pseudocode.h"
#include "variant_texts.h"

namespace {

using Verdict = VariantStepWalk::Verdict;

// A leaf with no square left at any level above: the walk's last node, known without a step.
bool last_node(const VariantStepWalk& walk) {
  return (walk.verdict() == Verdict::NonPromising || walk.verdict() == Verdict::Solution) &&
         variant_levels_done(walk) == walk.depth();
}

const char* const kTooFar = I18N_NOOP(
    "Wariant przechodzimy węzeł po węźle, a do tego miejsca jest ponad 20 mln węzłów: tak daleko "
    "jednym skokiem nie dojdziemy.");

}  // namespace

VariantWalk::VariantWalk(int32_t n, const SearchVariant& variant)
    : MethodWalk(walk_kind(SearchMethod::Backtracking)),
      walk_(n, variant),
      tree_(std::make_shared<const VariantTree>(n, variant)) {
  // A few million nodes are counted in a moment, and then every number the window shows is known.
  if (estimate_variant_checked(n, variant, 2000, 1) <= kCountedAtOnce)
    whole_ = count_variant(n, variant, 1);
}

// The copy shares the const tree_ through its shared_ptr but has its own walk_, columns_ and
// whole_.
std::unique_ptr<MethodWalk> VariantWalk::Clone() const {
  return std::make_unique<VariantWalk>(*this);
}

bool VariantWalk::at_solution() const {
  return walk_.verdict() == Verdict::Solution;
}

bool VariantWalk::at_end() const {
  return last_node(walk_);
}

// Nodes are numbered by the squares checked, so the total of checks is also the number of the last
// node.
std::optional<uint64_t> VariantWalk::nodes() const {
  if (whole_) return whole_->checked;
  return std::nullopt;
}

std::optional<BigCount> VariantWalk::total(const SubtreeSizes*) const {
  return nodes();
}

std::optional<uint64_t> VariantWalk::own_solutions() const {
  if (whole_) return whole_->solutions;
  return std::nullopt;
}

const std::vector<DepthFigures>* VariantWalk::own_depths() const {
  return whole_ ? &whole_->levels : nullptr;
}

// Cleared first, since a move may end at a smaller depth and the old walk's deeper columns must
// not stay. Depths count from 1; entry 0 is not used.
void VariantWalk::moved() {
  columns_ = {};
  for (int32_t d = 1; d <= walk_.depth(); ++d) columns_[d] = walk_.column_at(d);
  learn_end(walk_);
}

// Takes the walk as an argument because walk_until passes its copy: a jump that runs out of nodes
// is dropped, yet its totals are kept.
void VariantWalk::learn_end(const VariantStepWalk& walk) {
  if (whole_ || !last_node(walk)) return;
  // Walked to its end: its totals are the counters there.
  VariantFigures figures;
  figures.checked = walk.checked();
  figures.promising = walk.promising();
  figures.solutions = walk.solutions();
  figures.true_solutions = walk.true_solutions();
  figures.levels = walk.walked();
  whole_ = figures;
}

bool VariantWalk::Forward() {
  if (at_end() || !walk_.Forward()) return false;
  moved();
  return true;
}

bool VariantWalk::Back() {
  if (!walk_.Back()) return false;
  moved();
  return true;
}

// `arrived` is tested after a step, never on the starting node. So the next solution is found from
// a solution, while callers that may already stand at their target check that first.
template <class Arrived>
VariantWalk::Walked VariantWalk::walk_until(bool forward, Arrived&& arrived) {
  VariantStepWalk ahead = walk_;
  for (uint64_t k = 0; k < kReach; ++k) {
    // Going forward, the end is tested before the step, so the copy never leaves the last node.
    // Going back, the walk has run out where Back() fails.
    if (forward ? last_node(ahead) || !ahead.Forward() : !ahead.Back()) {
      learn_end(ahead);
      return Walked::PastTheEnd;
    }
    if (arrived(ahead)) {
      walk_ = std::move(ahead);
      moved();
      return Walked::There;
    }
  }
  return Walked::TooFar;
}

// Passes over the nodes that keep both `unfilled` and `at` of the starting place, and stops at the
// first where either differs.
bool VariantWalk::StepQueen(bool forward) {
  const VariantPlace standing = walk_.place();
  return walk_until(forward, [&](const VariantStepWalk& w) {
           return w.place().unfilled != standing.unfilled || w.place().at != standing.at;
         }) == Walked::There;
}

std::string VariantWalk::ToSolution(bool forward, SizesOnDemand&) {
  // solutions() counts the one stood on, so 0, or 1 while standing on it, means none lies behind.
  // This answers at once instead of walking back to the start.
  if (!forward && (walk_.solutions() == 0 || (walk_.solutions() == 1 && at_solution())))
    return kind().none_before;
  switch (walk_until(forward,
                     [](const VariantStepWalk& w) { return w.verdict() == Verdict::Solution; })) {
    case Walked::There:
      return "";
    case Walked::PastTheEnd:
      return forward ? kind().none_after : kind().none_before;
    case Walked::TooFar:
      break;
  }
  return translated(kTooFar);
}

void VariantWalk::GoToSolution(uint64_t s, SizesOnDemand&) {
  if (s == 0 || (s == walk_.solutions() && at_solution())) return;
  // The count stays at s on the nodes after solution s. With solutions() at 3 past the third
  // solution, s = 3 lies behind and s = 4 ahead; hence the verdict is tested along with the count.
  walk_until(s > walk_.solutions(), [s](const VariantStepWalk& w) {
    return w.verdict() == Verdict::Solution && w.solutions() == s;
  });
}

std::string VariantWalk::GoToTypedSolution(std::string_view typed, SizesOnDemand& sizes) {
  const std::string what = i18n("numer rozwiązania wariantu");
  const std::optional<uint64_t> known = own_solutions();
  if (known && *known == 0)
    return i18n("Ten wariant nie ma na tej szachownicy żadnego rozwiązania.");
  const JumpRequest request = number_request(typed, known.value_or(UINT64_MAX), what);
  // With the total unknown the limit passed was UINT64_MAX, so a text without an upper limit
  // replaces the request's own error.
  if (!request.number) {
    if (known) return request.error;
    return i18n("Wpisz numer rozwiązania wariantu: liczbę całkowitą od 1.");
  }
  GoToSolution(*request.number, sizes);
  if (at_solution() && walk_.solutions() == *request.number) return "";
  // A walk that ran out of nodes going forward has filled whole_, so the number can now be held
  // against the real count.
  if (const std::optional<uint64_t> learnt = own_solutions())
    return number_request(typed, *learnt, what).error;
  return translated(kTooFar);
}

bool VariantWalk::GoToNumber(BigCount k, const SubtreeSizes&) {
  // A known total refuses a number past the last node without walking.
  return k >= 1 && (!nodes() || k <= *nodes()) && walk_to(uint64_t(k));
}

bool VariantWalk::walk_to(uint64_t k) {
  if (k == walk_.node()) return true;
  return walk_until(k > walk_.node(), [k](const VariantStepWalk& w) { return w.node() == k; }) ==
         Walked::There;
}

std::string VariantWalk::GoToTyped(std::string_view typed, SizesOnDemand&) {
  const std::optional<uint64_t> known = nodes();
  const JumpRequest request = node_request(typed, known.value_or(UINT64_MAX));
  if (!request.number) {
    if (known) return request.error;
    return i18n("Wpisz numer węzła: liczbę całkowitą od 1.");
  }
  if (walk_to(*request.number)) return "";
  // The walk may have found the end on the way, and with it the number of nodes.
  if (const std::optional<uint64_t> learnt = nodes()) return node_request(typed, *learnt).error;
  return translated(kTooFar);
}

void VariantWalk::GoToPath(const int32_t* columns, int32_t depth, SizesOnDemand&) {
  const std::vector<int32_t>& order = walk_.rules().order();
  const auto index = [&](int32_t column) {
    return size_t(std::find(order.begin(), order.end(), column) - order.begin());
  };
  // The walk's order is the path's: the first depth where they part says which way it lies.
  bool forward = depth > walk_.depth();
  // Compares positions in the variant's column order, not column numbers. With the order 2, 4, 1,
  // 3, a path starting at column 1 has index 2, so from column 2, index 0, it lies ahead. Where
  // the shared depths agree, the deeper path comes later, as a node is visited before those below
  // it.
  for (int32_t d = 1; d <= std::min(depth, walk_.depth()); ++d) {
    if (index(columns[d]) == walk_.level(d).at) continue;
    forward = index(columns[d]) > walk_.level(d).at;
    break;
  }
  const auto arrived = [&](const VariantStepWalk& w) {
    if (w.depth() != depth) return false;
    for (int32_t d = 1; d <= depth; ++d)
      if (w.column_at(d) != columns[d]) return false;
    return true;
  };
  if (!arrived(walk_)) walk_until(forward, arrived);
}

void VariantWalk::ToEnd(SizesOnDemand&) {
  // The step that reaches the last node already satisfies `arrived`, so the move is kept. An end
  // farther than kReach leaves the walk in place.
  if (!at_end()) walk_until(true, last_node);
}

ListingView VariantWalk::Listing() const {
  return {&variant_pseudocode_lines(walk_.n(), walk_.variant()),
          i18n("Zmieniony algorytm z powrotami w pseudokodzie"),
          variant_pseudocode_step(walk_),
          {}};
}

PlaceView VariantWalk::Present(const WalkScene& scene) const {
  return {
      .board = variant_board(walk_),
      .tree = tree_->Of(walk_, scene.room),
      .status = variant_node_text(walk_, nodes(), Digits::Grouped),
      .explanation = variant_explanation(walk_),
      .counters = variant_counter_texts(walk_),
      .listing = Listing(),
  };
}

std::vector<std::string> VariantWalk::Report(const SubtreeSizes&) const {
  return {i18n("Wariant: %1", variant_words(walk_.variant())), variant_node_text(walk_, nodes()),
          variant_queens_text(walk_), variant_counters_text(walk_)};
}

MethodFigures VariantWalk::Figures(const SubtreeSizes*) const {
  MethodFigures figures{kind().method, std::nullopt, 0, std::nullopt, true};
  if (whole_) {
    figures.checks = whole_->checked;
    figures.promising = whole_->promising;
    figures.checks_to_first = whole_->checked_to_first_solution;
  }
  // Totals learnt by learn_end() do not set the checks to the first solution, so they are found
  // here by a separate walk from the start, leaving walk_ alone. The node number there is the
  // number of checks; with no solution within kReach steps the figure stays 0.
  if (figures.checks_to_first == 0) {
    VariantStepWalk first(walk_.n(), walk_.variant());
    for (uint64_t k = 0; k < kReach && first.verdict() != Verdict::Solution; ++k)
      if (last_node(first) || !first.Forward()) break;
    if (first.verdict() == Verdict::Solution) figures.checks_to_first = first.node();
  }
  return figures;
}
