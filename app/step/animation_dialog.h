#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "animation_estimate.h"
#include "animation_export.h"
#include "step_animation.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The choices of "Zapisz animację…": the step, how many, the pace and what each frame holds.
// The number of steps starts at the walk's way to its next solution, for each size of a step.
// Before anything is written it says how many frames, how long and about how large the
// animation will be, and offers the queen's step where node by node it would pass 300 frames.
class AnimationDialog : public QDialog {
 public:
  // `kind`: the method walked, whose steps it names.
  using Estimate = std::function<std::optional<AnimationSize>(const AnimationChoice&)>;
  // `own`: the window's picture's size, offered beside the slides'.
  AnimationDialog(QWidget* parent, const std::array<StepsAhead, 3>& ahead,
                  const AnimationChoice& initial, const WalkKind& kind, QSize own,
                  Estimate estimate);
  static constexpr uint64_t kLongForASlide = 300;  // frames
  AnimationChoice Choice() const;

 private:
  void show_ahead(int step);
  void show_estimate();

  std::array<StepsAhead, 3> ahead_;
  QComboBox* step_;
  QSpinBox* steps_;
  QLabel* ahead_text_;
  QSpinBox* pace_;
  QCheckBox* tree_;
  QCheckBox* status_;
  QComboBox* size_;
  Estimate estimate_;
  QLabel* estimate_text_;
  QLabel* long_text_;
  QPushButton* queen_step_;
};
