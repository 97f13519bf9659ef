// The class that walks each method: the one place, with walk_kinds(), that tells them apart.
#include "backtracking_walk.h"
#include "check_walk.h"

namespace {

// One instance for each walk class gives the table plain function pointers of one type.
template <class Walk>
std::unique_ptr<MethodWalk> make(const WalkKind& kind, int32_t n) {
  return std::make_unique<Walk>(kind, n);
}

struct WalkClass {
  SearchMethod method;
  std::unique_ptr<MethodWalk> (*make)(const WalkKind& kind, int32_t n);
};
// Two methods share CheckWalk; the WalkKind passed to its constructor tells them apart.
constexpr WalkClass kClasses[] = {{SearchMethod::Backtracking, make<BacktrackingWalk>},
                                  {SearchMethod::WholeTree, make<CheckWalk>},
                                  {SearchMethod::Arrangements, make<CheckWalk>}};

}  // namespace

std::unique_ptr<MethodWalk> new_walk(SearchMethod method, int32_t n) {
  for (const WalkClass& row : kClasses)
    if (row.method == method) return row.make(walk_kind(method), n);
  // A method without a row gets the default method's kind too, not its own.
  return make<BacktrackingWalk>(walk_kind(kDefaultMethod), n);
}
