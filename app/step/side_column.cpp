#include "side_column.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "form_rows.h"
#include "polish_plural.h"
#include "step_pseudocode.h"
#include "step_walk.h"

namespace {

QLabel* counter(QFormLayout* form, const char* name, const char* object_name) {
  auto* value = new QLabel("0");
  value->setObjectName(object_name);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  form->addRow(name, value);
  static_cast<QLabel*>(form->labelForField(value))->setBuddy(value);
  return value;
}

}  // namespace

SideColumn::SideColumn(QWidget* parent) : QWidget(parent) {
  // Its texts change with the size and the step; its width does not, nor the window's.
  setFixedWidth(400);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* size_row = new QFormLayout;
  size_ = new QSpinBox(this);
  size_->setObjectName("size");
  size_->setRange(4, 19);
  size_->setAccessibleName("Rozmiar szachownicy");
  size_->setMaximumWidth(80);
  size_row->addRow("&Rozmiar szachownicy:", size_);
  layout->addLayout(size_row);
  connect(size_, &QSpinBox::valueChanged, this, &SideColumn::sizeChosen);

  auto* figures = new QGroupBox("Liczniki", this);
  auto* form = new QFormLayout(figures);
  checked_ = counter(form, "Liczba węzłów sprawdzonych:", "checked");
  promising_ = counter(form, "Liczba węzłów obiecujących:", "promising");
  non_promising_ = counter(form, "Liczba węzłów nieobiecujących:", "non_promising");
  solutions_ = counter(form, "Liczba znalezionych rozwiązań:", "solutions");
  depth_ = counter(form, "Głębokość węzła:", "depth");
  node_ = counter(form, "Numer węzła:", "node");
  layout->addWidget(figures);
  layout->addWidget(symmetry_box());
  layout->addWidget(pseudocode_box());
  layout->addWidget(jumps_box());
  message_ = message_line(this, "message", 2);
  layout->addWidget(message_);

  auto* bottom = new QHBoxLayout;
  auto* save = new QPushButton("&Zapisz obraz…", this);
  save->setObjectName("save");
  connect(save, &QPushButton::clicked, this, &SideColumn::saveImage);
  auto* close_button = new QPushButton("Zamknij", this);
  close_button->setObjectName("close");
  connect(close_button, &QPushButton::clicked, this, &SideColumn::closeWindow);
  bottom->addWidget(save);
  bottom->addStretch(1);
  bottom->addWidget(close_button);
  layout->addLayout(bottom);
}

QWidget* SideColumn::symmetry_box() {
  auto* symmetry = new QGroupBox("Symetria", this);
  auto* form = new QFormLayout(symmetry);
  fundamental_ = new QLabel(symmetry);
  fundamental_->setObjectName("fundamental");
  fundamental_->setWordWrap(true);
  count_ = new QPushButton("Policz &drzewo", symmetry);
  count_->setObjectName("count");
  count_->setToolTip("Liczy węzły i rozwiązania całego drzewa tej szachownicy");
  QSizePolicy keeps_place = count_->sizePolicy();
  keeps_place.setRetainSizeWhenHidden(true);  // a counted size does not make the window shorter
  count_->setSizePolicy(keeps_place);
  connect(count_, &QPushButton::clicked, this, &SideColumn::countTree);
  auto* fundamental_row = new QHBoxLayout;
  fundamental_row->addWidget(fundamental_, 1);
  fundamental_row->addWidget(count_);
  form->addRow("Rozwiązania podstawowe:", fundamental_row);
  class_ = new QLabel(symmetry);
  class_->setObjectName("class");
  class_->setWordWrap(true);
  form->addRow("Klasa (przy obrotach i odbiciach):", class_);
  images_ = new QComboBox(symmetry);
  images_->setObjectName("images");
  images_->setAccessibleName("Pokaż obraz rozwiązania po obrocie lub odbiciu");
  form->addRow("P&okaż obraz:", images_);
  connect(images_, &QComboBox::activated, this, &SideColumn::imageChosen);
  return symmetry;
}

QWidget* SideColumn::pseudocode_box() {
  auto* code = new QGroupBox("Algorytm", this);
  auto* layout = new QVBoxLayout(code);
  pseudocode_ = new QListWidget(code);
  pseudocode_->setObjectName("pseudocode");
  pseudocode_->setAccessibleName("Algorytm z powrotami w pseudokodzie");
  QFont fixed("DejaVu Sans Mono");
  fixed.setStyleHint(QFont::Monospace);
  fixed.setPointSizeF(font().pointSizeF() * 0.82);
  pseudocode_->setFont(fixed);
  for (const std::string& line : pseudocode_lines())
    pseudocode_->addItem(QString::fromStdString(line));
  // Every line in view: the list is as large as its lines.
  int height = 2 * pseudocode_->frameWidth() + 4;
  for (int row = 0; row < pseudocode_->count(); ++row) height += pseudocode_->sizeHintForRow(row);
  pseudocode_->setFixedSize(pseudocode_->sizeHintForColumn(0) + 2 * pseudocode_->frameWidth() + 8,
                            height);
  pseudocode_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pseudocode_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(pseudocode_);
  return code;
}

QWidget* SideColumn::jumps_box() {
  auto* jumps = new QGroupBox("Przejdź", this);
  auto* form = new QFormLayout(jumps);
  add_jump_row(form, "Do &węzła:", "node_field", &SideColumn::nodeTyped);
  add_jump_row(form, "Do rozwiązani&a:", "solution_field", &SideColumn::solutionTyped);
  return jumps;
}

void SideColumn::add_jump_row(QFormLayout* form, const char* label, const char* name,
                              void (SideColumn::*typed)(const QString&)) {
  const QString what = QString(label).remove('&').chopped(1);
  auto* field = new QLineEdit(form->parentWidget());
  field->setObjectName(name);
  field->setAccessibleName(what);
  auto* button = new QPushButton("Przejdź", form->parentWidget());
  button->setObjectName(QString(name) + "_go");
  button->setAccessibleName("Przejdź " + what.toLower());
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(button);
  add_named_row(form, label, row, field);
  const auto go = [this, field, typed] { emit(this->*typed)(field->text()); };
  connect(field, &QLineEdit::returnPressed, this, go);
  connect(button, &QPushButton::clicked, this, go);
}

void SideColumn::SetSize(int32_t n) {
  const QSignalBlocker quiet(size_);
  size_->setValue(n);
}

void SideColumn::ShowCounters(const StepWalk& walk, bool announce) {
  const std::pair<QLabel*, uint64_t> figures[] = {{checked_, walk.node()},
                                                  {promising_, walk.promising()},
                                                  {non_promising_, walk.non_promising()},
                                                  {solutions_, walk.solutions()},
                                                  {depth_, uint64_t(walk.depth())},
                                                  {node_, walk.node()}};
  for (const auto& [label, value] : figures) {
    label->setText(QString::number(value));
    if (announce) label->setAccessibleName(label->text());
  }
}

void SideColumn::ShowPseudocodeLine(int line) {
  pseudocode_->setCurrentRow(line);
}

void SideColumn::ShowSymmetry(std::optional<uint64_t> fundamental, bool solution,
                              const std::vector<uint64_t>& images, uint64_t shown) {
  count_->setVisible(!fundamental);
  fundamental_->setText(fundamental ? QString::number(*fundamental) : "jeszcze nieznane");
  if (images.empty()) {
    class_->setText(solution && !fundamental ? "znana po policzeniu drzewa"
                                             : "węzeł nie jest rozwiązaniem");
    listed_.clear();
    images_->clear();
    images_->setEnabled(false);
    return;
  }
  class_->setText(QString::fromStdString(
      counted_noun(uint64_t(images.size()), "rozwiązanie", "rozwiązania", "rozwiązań")));
  if (images != listed_) {
    listed_ = images;
    images_->clear();
    for (uint64_t number : images) images_->addItem(QString("rozwiązanie nr %1").arg(number));
  }
  images_->setCurrentIndex(int(std::find(images.begin(), images.end(), shown) - images.begin()));
  images_->setEnabled(true);
}

void SideColumn::ShowMessage(const QString& text) {
  message_->setText(text);
}
