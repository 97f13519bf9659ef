#pragma once

#include <QDialog>
#include <array>

#include "animation_export.h"
#include "step_animation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The choices of "Zapisz animację…": the step, how many, the pace and what each frame holds.
// The number of steps starts at the walk's way to its next solution, for each size of a step.
class AnimationDialog : public QDialog {
 public:
  // `method`: the one walked, whose steps it names.
  AnimationDialog(QWidget* parent, const std::array<StepsAhead, 3>& ahead,
                  const AnimationChoice& initial, SearchMethod method);
  AnimationChoice Choice() const;

 private:
  void show_ahead(int step);

  std::array<StepsAhead, 3> ahead_;
  QComboBox* step_;
  QSpinBox* steps_;
  QLabel* ahead_text_;
  QSpinBox* pace_;
  QCheckBox* tree_;
  QCheckBox* status_;
};
