#pragma once

#include <QStringList>

#include "translation.h"
#include "walk_kinds.h"

// The sizes of a step as the window names them for a method, in StepSession::StepSize's order.
inline QStringList step_size_names(const WalkKind& kind) {
  return {kind.one_check_step, translated("do postawienia lub zdjęcia królowej"),
          translated("do następnego rozwiązania")};
}
