#include "animation_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "step_size_names.h"

AnimationDialog::AnimationDialog(QWidget* parent, const std::array<StepsAhead, 3>& ahead,
                                 const AnimationChoice& initial, SearchMethod method)
    : QDialog(parent), ahead_(ahead) {
  setWindowTitle("Zapisz animację");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  step_ = new QComboBox(this);
  step_->setObjectName("animation_step");
  step_->addItems(step_size_names(walk_kind(method)));
  form->addRow("&Krok:", step_);
  steps_ = new QSpinBox(this);
  steps_->setObjectName("animation_steps");
  steps_->setRange(1, int(kLongestAnimation));
  steps_->setGroupSeparatorShown(true);
  form->addRow("&Liczba kroków:", steps_);
  ahead_text_ = new QLabel(this);
  ahead_text_->setObjectName("animation_ahead");
  ahead_text_->setWordWrap(true);
  form->addRow(ahead_text_);
  pace_ = new QSpinBox(this);
  pace_->setObjectName("animation_pace");
  pace_->setRange(kSlowestPace, kFastestPace);
  pace_->setValue(initial.fps);
  form->addRow("&Tempo (klatki na sekundę):", pace_);
  layout->addLayout(form);
  tree_ = new QCheckBox("z &drzewem obok szachownicy", this);
  tree_->setObjectName("animation_tree");
  tree_->setChecked(initial.parts.tree);
  status_ = new QCheckBox("z &wierszem stanu pod spodem", this);
  status_->setObjectName("animation_status");
  status_->setChecked(initial.parts.status);
  layout->addWidget(tree_);
  layout->addWidget(status_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&Zapisz…", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("Anuluj", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(step_, &QComboBox::currentIndexChanged, this, &AnimationDialog::show_ahead);
  step_->setCurrentIndex(int(initial.step));
  show_ahead(int(initial.step));
}

void AnimationDialog::show_ahead(int step) {
  const StepsAhead& ahead = ahead_[size_t(step)];
  steps_->setValue(int(std::max<uint64_t>(ahead.steps, 1)));
  ahead_text_->setText(QString::fromStdString(steps_ahead_text(ahead)));
}

AnimationChoice AnimationDialog::Choice() const {
  return {.step = StepSession::StepSize(step_->currentIndex()),
          .steps = uint64_t(steps_->value()),
          .fps = pace_->value(),
          .parts = {.tree = tree_->isChecked(), .status = status_->isChecked()}};
}
