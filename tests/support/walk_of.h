#pragma once

#include "backtracking_walk.h"
#include "check_walk.h"

// What a test looks into behind the walk interface: backtracking's steps, and the checks of a
// method without backtracking (none where the walk is backtracking).
inline const StepWalk& steps_of(const MethodWalk& walk) {
  return dynamic_cast<const BacktrackingWalk&>(walk).steps();
}

inline const ExhaustiveWalk* checks_of(const MethodWalk& walk) {
  const auto* checks = dynamic_cast<const CheckWalk*>(&walk);
  return checks ? &checks->checks() : nullptr;
}
