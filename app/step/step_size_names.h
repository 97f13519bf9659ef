#pragma once

#include <QStringList>

// The sizes of a step as the window names them, in StepSession::StepSize's order.
inline QStringList step_size_names() {
  return {"jeden węzeł", "do postawienia lub zdjęcia królowej", "do następnego rozwiązania"};
}
