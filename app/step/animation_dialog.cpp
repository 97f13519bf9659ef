/*
 * Lets the user set up an animation and shows what it would cost before it is saved. A change of
 * step size goes to show_ahead, which fills in the number of steps for that size and then calls
 * show_estimate; the other fields call show_estimate directly. There the fields are read through
 * Choice(), the caller's estimate function is asked, and the texts and the queen's button are
 * shown or hidden by its answer. The caller reads the final settings through the same Choice().
 */
#include "animation_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "form_rows.h"
#include "picture_size_box.h"
#include "shown_text.h"
#include "step_size_names.h"

AnimationDialog::AnimationDialog(QWidget* parent, const std::array<StepsAhead, 3>& ahead,
                                 const AnimationChoice& initial, const WalkKind& kind, QSize own,
                                 Estimate estimate)
    : QDialog(parent), ahead_(ahead), estimate_(std::move(estimate)) {
  setWindowTitle(qi18n("Zapisz animację"));
  auto* layout = new QVBoxLayout(this);
  const auto sentence = [this](const char* name) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
  };
  auto* form = new QFormLayout;
  step_ = new QComboBox(this);
  step_->setObjectName("animation_step");
  step_->addItems(step_size_names(kind));
  form->addRow(qi18n("&Krok:"), step_);
  steps_ = new QSpinBox(this);
  steps_->setObjectName("animation_steps");
  steps_->setRange(1, int(kLongestAnimation));
  steps_->setGroupSeparatorShown(true);
  form->addRow(qi18n("&Liczba kroków:"), steps_);
  ahead_text_ = sentence("animation_ahead");
  form->addRow(ahead_text_);
  pace_ = new QSpinBox(this);
  pace_->setObjectName("animation_pace");
  pace_->setRange(kSlowestPace, kFastestPace);
  pace_->setValue(initial.fps);
  form->addRow(qi18n("&Tempo (klatki na sekundę):"), pace_);
  size_ = picture_size_box(this, own, initial.parts.size);
  form->addRow(qi18n("&Rozmiar:"), size_);
  layout->addLayout(form);
  tree_ = new QCheckBox(qi18n("z &drzewem obok szachownicy"), this);
  tree_->setObjectName("animation_tree");
  tree_->setChecked(initial.parts.tree);
  status_ = new QCheckBox(qi18n("z &wierszem stanu pod spodem"), this);
  status_->setObjectName("animation_status");
  status_->setChecked(initial.parts.status);
  layout->addWidget(tree_);
  layout->addWidget(status_);
  estimate_text_ = sentence("animation_estimate");
  layout->addWidget(estimate_text_);
  long_text_ = sentence("animation_long");
  layout->addWidget(long_text_);
  queen_step_ = new QPushButton(qi18n("&Użyj kroku królowej"), this);
  queen_step_->setObjectName("animation_queen_step");
  // Changing the index is enough: the step box's own signal then refreshes the count and the
  // estimate.
  connect(queen_step_, &QPushButton::clicked, this,
          [this] { step_->setCurrentIndex(int(StepSession::StepSize::Queen)); });
  layout->addWidget(queen_step_, 0, Qt::AlignLeft);
  add_save_buttons(this, layout);

  // Connected after the fields have their first values and the labels exist, so that filling them
  // in above starts no estimate on a half-built dialog.
  connect(step_, &QComboBox::currentIndexChanged, this, &AnimationDialog::show_ahead);
  connect(steps_, &QSpinBox::valueChanged, this, &AnimationDialog::show_estimate);
  connect(pace_, &QSpinBox::valueChanged, this, &AnimationDialog::show_estimate);
  connect(tree_, &QCheckBox::toggled, this, &AnimationDialog::show_estimate);
  connect(status_, &QCheckBox::toggled, this, &AnimationDialog::show_estimate);
  connect(size_, &QComboBox::currentIndexChanged, this, &AnimationDialog::show_estimate);
  step_->setCurrentIndex(int(initial.step));
  // The line above signals only if the index changes, and a filled box already stands at 0.
  // Without this call a dialog opened at the first step size would show no count and no estimate.
  show_ahead(int(initial.step));
}

void AnimationDialog::show_estimate() {
  const AnimationChoice choice = Choice();
  // Without an estimate function, or where it gives no size, the estimate and the long-walk hint
  // are both hidden.
  const std::optional<AnimationSize> size = estimate_ ? estimate_(choice) : std::nullopt;
  estimate_text_->setText(size ? qi18n("Animacja: %1.", animation_size_text(*size)) : QString());
  estimate_text_->setVisible(size.has_value());
  // Node by node past 300 frames, the steps of a queen tell the same story in fewer.
  const bool long_walk =
      choice.step == StepSession::StepSize::Node && size && size->frames > kLongForASlide;
  // Frames are one more than steps, with at least one step: 40 steps give 41 frames, 0 steps give
  // 2.
  const uint64_t queen_frames =
      std::max<uint64_t>(ahead_[size_t(StepSession::StepSize::Queen)].steps, 1) + 1;
  long_text_->setText(
      long_walk ? qi18n("Ponad %1 klatek to długo jak na slajd: krokiem do postawienia lub "
                        "zdjęcia królowej do następnego rozwiązania będzie ich %2.",
                        kLongForASlide, queen_frames)
                : QString());
  long_text_->setVisible(long_walk);
  queen_step_->setVisible(long_walk);
}

void AnimationDialog::show_ahead(int step) {
  // `step` is both the box's index and the place in ahead_, so it must be 0 to 2.
  const StepsAhead& ahead = ahead_[size_t(step)];
  {
    const QSignalBlocker once(steps_);  // estimated once, below
    // A walk with no steps ahead still asks for 1, the least the box takes.
    steps_->setValue(int(std::max<uint64_t>(ahead.steps, 1)));
  }
  ahead_text_->setText(QString::fromStdString(steps_ahead_text(ahead)));
  show_estimate();
}

AnimationChoice AnimationDialog::Choice() const {
  return {
      .step = StepSession::StepSize(step_->currentIndex()),
      .steps = uint64_t(steps_->value()),
      .fps = pace_->value(),
      .parts = {
          .tree = tree_->isChecked(), .status = status_->isChecked(), .size = chosen_size(*size_)}};
}
