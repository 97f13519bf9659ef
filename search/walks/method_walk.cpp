/*
 * Goes to a solution by its typed number: the text is checked against the total counted from the
 * root, then GoToSolution moves; a stopped count gives no message.
 */
#include "method_walk.h"

#include "step_jump.h"

std::string MethodWalk::GoToTypedSolution(std::string_view typed, SizesOnDemand& sizes) {
  const SubtreeSizes* counted = sizes.counted();
  if (!counted) return "";
  const BoardPath root{};
  const JumpRequest request = solution_request(typed, n(), counted->of(root.data(), 0).solutions);
  if (!request.number) return request.error;
  GoToSolution(*request.number, sizes);
  return "";
}
