/*
 * Builds the column of controls and read-outs beside the board and keeps it in step with a
 * StepModel. Controls call the model's commands directly or emit signals for work done outside the
 * column, such as a new size, saving or closing. Every change comes back through the model's
 * placeChanged, where follow() reads View() and writes it into the widgets, so a control never
 * updates its neighbours itself. The last size, method and class shown are remembered, so that
 * typed numbers and lists are reset only when these change.
 */
#include "side_column.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "counter_texts.h"
#include "flow_row.h"
#include "form_rows.h"
#include "method_texts.h"
#include "number_texts.h"
#include "pseudocode_panel.h"
#include "section_stack.h"
#include "shown_text.h"
#include "step_model.h"

namespace {

// Adds a row whose value starts at "0" and returns the value's label. The form makes the name's
// label itself from the string, which is why labelForField() can be cast to QLabel here and again
// in show_counters().
QLabel* counter(QFormLayout* form, const QString& name, const char* object_name) {
  auto* value = new QLabel("0");
  value->setObjectName(object_name);
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  value->setWordWrap(true);
  form->addRow(name, value);
  static_cast<QLabel*>(form->labelForField(value))->setBuddy(value);
  return value;
}

}  // namespace

// The order matters at the end: follow() dereferences the counters, the pages' widgets and the
// pseudocode panel, and finds the jump fields by name, so it may run only once all of them are
// built. Calling it here shows the model's present place without waiting for its first
// placeChanged.
SideColumn::SideColumn(StepModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* size_row = new QFormLayout;
  size_ = new QSpinBox(this);
  size_->setObjectName("size");
  size_->setRange(4, 19);
  size_->setAccessibleName(qi18n("Rozmiar szachownicy"));
  size_->setMaximumWidth(80);
  size_row->addRow(qi18n("&Rozmiar szachownicy:"), size_);
  method_chooser_ = new QComboBox(this);
  method_chooser_->setObjectName("method");
  method_chooser_->setAccessibleName(qi18n("Metoda przeszukiwania"));
  method_chooser_->setToolTip(
      qi18n("Metoda z powrotami porzuca węzeł, gdy królowe się atakują; metody bez "
            "powrotów sprawdzają każde ustawienie w całości"));
  // Items stand in the order of walk_kinds(), so an item's index is also its index in that table.
  // The activated handler and show_method() both rely on this.
  for (const WalkKind& kind : walk_kinds()) method_chooser_->addItem(kind.name);
  size_row->addRow(qi18n("&Metoda:"), method_chooser_);
  quiz_ = new QCheckBox(qi18n("Sprawdź s&ię"), this);
  quiz_->setObjectName("quiz");
  quiz_->setToolTip(qi18n("Przed każdym krokiem naprzód program zapyta, co zrobi przeszukiwanie."));
  auto* exercise = new QPushButton(qi18n("Ćwiczenie…"), this);
  exercise->setObjectName("exercise");
  exercise->setToolTip(
      qi18n("Pytania do oddania: te same dla każdego, kto poda ten sam rozmiar, ziarno i liczbę "
            "pytań"));
  connect(exercise, &QPushButton::clicked, this, &SideColumn::openExercise);
  auto* quiz_row = new QHBoxLayout;
  quiz_row->addWidget(quiz_);
  quiz_row->addWidget(exercise);
  quiz_row->addStretch(1);
  size_row->addRow(quiz_row);
  // toggled also fires when the program sets the box, so follow() has to block it.
  connect(quiz_, &QCheckBox::toggled, &model_, &StepModel::SetQuiz);
  layout->addLayout(size_row);
  connect(size_, &QSpinBox::valueChanged, this, &SideColumn::sizeChosen);
  // activated fires only for the user's choice, not for setCurrentIndex().
  connect(method_chooser_, &QComboBox::activated, this,
          [this](int index) { model_.SetMethod(walk_kinds()[size_t(index)].method); });
  // The spin box gets the keys before the window's shortcuts are tried, so the filter sits on the
  // field to decide which of them it gives up.
  size_->installEventFilter(this);

  figures_ = new QGroupBox(qi18n("Liczniki"), this);
  auto* form = new QFormLayout(figures_);
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  checked_ = counter(form, qi18n("Liczba węzłów sprawdzonych:"), "checked");
  promising_ = counter(form, qi18n("Liczba węzłów obiecujących:"), "promising");
  non_promising_ = counter(form, qi18n("Liczba węzłów nieobiecujących:"), "non_promising");
  solutions_ = counter(form, qi18n("Liczba znalezionych rozwiązań:"), "solutions");
  depth_ = counter(form, qi18n("Głębokość węzła:"), "depth");
  call_ = counter(form, qi18n("Wywołanie:"), "call");
  test_ = counter(form, qi18n("Test obiecujący(i):"), "test");
  layout->addWidget(figures_);
  // One of them at a time, so that the side is not higher than a small screen.
  auto* sections = new SectionStack(this);
  sections_ = sections;
  sections->setObjectName("side_sections");
  pseudocode_ = new PseudocodePanel(sections);
  pseudocode_->setObjectName("pseudocode_page");
  pseudocode_->setTitle("");
  sections->AddSection(pseudocode_, qi18n("Algorytm"));
  sections->AddSection(symmetry_box(), qi18n("Symetria"));
  sections->AddSection(jumps_box(), qi18n("Przejdź"));
  layout->addWidget(sections);
  message_ = message_line(this, "message", 2);
  layout->addWidget(message_);

  auto* bottom = new FlowRow;
  auto* save = new QPushButton(qi18n("&Zapisz obraz…"), this);
  save->setObjectName("save");
  connect(save, &QPushButton::clicked, this, &SideColumn::saveImage);
  auto* close_button = new QPushButton(qi18n("Zamknij"), this);
  close_button->setObjectName("close");
  connect(close_button, &QPushButton::clicked, this, &SideColumn::closeWindow);
  bottom->addWidget(save);
  auto* animation = new QPushButton(qi18n("Zapisz animac&ję…"), this);
  animation->setObjectName("save_animation");
  animation->setToolTip(qi18n("Zapisuje dalszy ciąg przeszukiwania jako animację GIF"));
  connect(animation, &QPushButton::clicked, this, &SideColumn::saveAnimation);
  bottom->addWidget(animation);
  bottom->addWidget(close_button);
  layout->addLayout(bottom);
  connect(&model_, &StepModel::placeChanged, this, &SideColumn::follow);
  connect(&model_, &StepModel::messageChanged, this, &SideColumn::show_message);
  follow();
}

void SideColumn::AddPage(QWidget* page, const QString& title) {
  page->setParent(sections_);
  sections_->AddSection(page, title);
}

// Moves the rows of the first form found inside `settings` into the column's own form, then places
// what is left of the widget between that form and the counters. It relies on the size's form
// being item 0 of the column's layout, and on each moved row having both a label and a field.
void SideColumn::TakeWalkSettings(QWidget* settings) {
  // Its rows under the method's, their labels in one column with the size's and the method's;
  // what is not a row (the attacked squares) under them.
  auto* own = static_cast<QFormLayout*>(layout()->itemAt(0)->layout());
  if (auto* rows = settings->findChild<QFormLayout*>()) {
    // Rows 0 and 1 are the size and the method, so the moved rows start at 2 and push the quiz row
    // down: with two of them, they land at 2 and 3 and the quiz row goes from 2 to 4. Row 0 is
    // taken each time because takeRow() shrinks the source.
    for (int row = 2; rows->rowCount() > 0; ++row) {
      const QFormLayout::TakeRowResult taken = rows->takeRow(0);
      QWidget* label = taken.labelItem->widget();
      delete taken.labelItem;  // the item, not its label
      // takeRow() hands the items over to the caller. A widget's item is a mere wrapper and is
      // deleted, but a layout is its own item, so it is passed on and must not be deleted.
      if (QWidget* field = taken.fieldItem->widget()) {
        delete taken.fieldItem;
        own->insertRow(row, label, field);
      } else {
        own->insertRow(row, label, taken.fieldItem->layout());
      }
    }
  }
  static_cast<QVBoxLayout*>(layout())->insertWidget(1, settings);
}

// Builds the page that show_symmetry() fills. The position chosen in the list goes to the model as
// the image's index, so the list must keep the order of the class.
QWidget* SideColumn::symmetry_box() {
  auto* symmetry = new QWidget(this);
  symmetry->setObjectName("symmetry_page");
  auto* form = new QFormLayout(symmetry);
  form->setRowWrapPolicy(QFormLayout::WrapLongRows);
  fundamental_ = new QLabel(symmetry);
  fundamental_->setObjectName("fundamental");
  fundamental_->setWordWrap(true);
  count_ = new QPushButton(qi18n("Policz &drzewo"), symmetry);
  count_->setObjectName("count");
  count_->setToolTip(qi18n("Liczy węzły i rozwiązania całego drzewa tej szachownicy"));
  QSizePolicy keeps_place = count_->sizePolicy();
  keeps_place.setRetainSizeWhenHidden(true);  // a counted size does not make the window shorter
  count_->setSizePolicy(keeps_place);
  connect(count_, &QPushButton::clicked, &model_, &StepModel::CountTree);
  auto* fundamental_row = new QHBoxLayout;
  fundamental_row->addWidget(fundamental_, 1);
  fundamental_row->addWidget(count_);
  form->addRow(qi18n("Rozwiązania podstawowe:"), fundamental_row);
  class_ = new QLabel(symmetry);
  class_->setObjectName("class");
  class_->setWordWrap(true);
  form->addRow(qi18n("Klasa (przy obrotach i odbiciach):"), class_);
  images_ = new QComboBox(symmetry);
  images_->setObjectName("images");
  images_->setAccessibleName(qi18n("Pokaż obraz rozwiązania po obrocie lub odbiciu"));
  form->addRow(qi18n("O&braz po obrocie lub odbiciu:"), images_);
  connect(images_, &QComboBox::activated, &model_, &StepModel::GoToImage);
  return symmetry;
}

// The size field takes digits and its arrows; the walk's keys pass it by, and Enter hands them
// back to the board.
bool SideColumn::eventFilter(QObject* watched, QEvent* event) {
  // Both event types matter: Qt first sends ShortcutOverride to ask whether the field wants the
  // key, and sends KeyPress if no shortcut took it. Both are QKeyEvents, which makes the cast
  // below valid.
  if (watched != size_ ||
      (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
    return QWidget::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  // Combinations with Ctrl, Shift or Alt stay with the spin box; the keypad flag is let through so
  // that the keypad's keys count as the plain ones.
  if (press->modifiers() & ~Qt::KeypadModifier) return false;
  switch (press->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Acting on KeyPress alone keeps entered() from being emitted twice for one press.
      if (event->type() != QEvent::KeyPress) return false;
      size_->interpretText();
      emit entered();
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Space:
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Equal:
      // Ignoring the override tells Qt that the field does not want the key, so the window's
      // shortcut can run; returning true keeps the spin box from seeing the event and accepting it
      // after all.
      if (event->type() == QEvent::ShortcutOverride) {
        size_->interpretText();  // a size typed is taken before the walk's key
        event->ignore();
      }
      // A KeyPress that still arrives is swallowed, so these keys never move the cursor or change
      // the size. Up and Down are not listed and still step it.
      return true;
    default:
      return false;
  }
}

// Only the node row's label is kept, because show_method() rewords it for each method. The typed
// text goes to the model unparsed.
QWidget* SideColumn::jumps_box() {
  auto* jumps = new QWidget(this);
  jumps->setObjectName("jumps_page");
  auto* form = new QFormLayout(jumps);
  node_label_ = add_jump_row(form, qi18n("Do &węzła:"), "node_field",
                             [this](const QString& typed) { model_.GoToTypedNode(typed); });
  add_jump_row(form, qi18n("Do rozwiązani&a:"), "solution_field",
               [this](const QString& typed) { model_.GoToTypedSolution(typed); });
  return jumps;
}

// Builds a field with its button, both running `typed` on the field's text. The object names are
// `name` and `name` + "_go", by which follow() and show_method() find them later.
QLabel* SideColumn::add_jump_row(QFormLayout* form, const QString& label, const char* name,
                                 const std::function<void(const QString&)>& typed) {
  // Drops the mnemonic mark and the last character, so the label must end in its colon: "Do
  // &węzła:" gives "Do węzła", and the button is then read as "Przejdź do węzła".
  const QString what = QString(label).remove('&').chopped(1);
  auto* field = new QLineEdit(form->parentWidget());
  field->setObjectName(name);
  field->setAccessibleName(what);
  auto* button = new QPushButton(qi18n("Przejdź"), form->parentWidget());
  button->setObjectName(QString(name) + "_go");
  button->setAccessibleName(qi18n("Przejdź %1", what.toLower()));
  auto* row = new QHBoxLayout;
  row->addWidget(field, 1);
  row->addWidget(button);
  add_named_row(form, label, row, field);
  // Captured by value: `typed` refers to a temporary of the caller, which is gone by the time the
  // field or the button is used.
  const auto go = [field, typed] { typed(field->text()); };
  // Enter also emits entered() after the jump; a click on the button does not.
  connect(field, &QLineEdit::returnPressed, this, [this, go] {
    go();
    emit entered();
  });
  connect(button, &QPushButton::clicked, this, go);
  return static_cast<QLabel*>(form->labelForField(row));
}

// Copies the model's view into the widgets. The typed numbers are checked before show_method()
// runs, since that call overwrites kind_ and the change of method could no longer be seen.
void SideColumn::follow() {
  const PlaceView& view = model_.View();
  // A view without a method keeps the last one shown.
  const WalkKind* kind = view.kind ? view.kind : kind_;
  // A number typed for another size or method means nothing for this one.
  if (n_ != view.n || (kind && kind_ != kind)) {
    n_ = view.n;
    for (const char* field : {"node_field", "solution_field"})
      findChild<QLineEdit*>(field)->clear();
  }
  {
    // Without the blocker, a size set by the model would come back as sizeChosen, as if the user
    // had picked it.
    const QSignalBlocker quiet(size_);
    size_->setValue(view.n);
  }
  if (kind && kind_ != kind) show_method(*kind);
  {
    // Unblocked, the change would call SetQuiz(), which pauses playing and presents the place
    // again, re-entering this method.
    const QSignalBlocker quiet(quiz_);
    quiz_->setChecked(view.quiz.on);
  }
  dim_counters(!view.counters);
  // A view without counters leaves the last figures standing, greyed.
  if (view.counters) show_counters(*view.counters, model_.Announced());
  pseudocode_->follow(view);
  if (view.symmetry) show_symmetry(*view.symmetry);
}

// `kind` must be an element of walk_kinds() itself, not a copy: its address is kept in kind_ and
// compared in follow(), and its index comes from the pointer's distance to the table's start, so
// the third entry gives 2.
void SideColumn::show_method(const WalkKind& kind) {
  kind_ = &kind;
  const QSignalBlocker quiet(method_chooser_);
  const std::vector<WalkKind>& kinds = walk_kinds();
  method_chooser_->setCurrentIndex(int(&kind - kinds.data()));
  quiz_->setEnabled(model_.View().quiz.offered);
  // The arrangements are numbered, not their tree's nodes.
  node_label_->setText(kind.go_to_label);
  const QString what = kind.go_to_name;
  // The label's buddy is the node's field, so the field's spoken name changes together with the
  // visible label.
  node_label_->buddy()->setAccessibleName(what);
  findChild<QPushButton*>("node_field_go")->setAccessibleName(qi18n("Przejdź %1", what.toLower()));
}

// The visible text changes on each call, but the accessible name only with `announce`, so during
// fast play the spoken figures may lag behind those on screen. Two row names are rewritten as
// well, because their wording comes with the texts.
void SideColumn::show_counters(const CounterTexts& texts, bool announce) {
  const auto form = static_cast<QFormLayout*>(figures_->layout());
  static_cast<QLabel*>(form->labelForField(checked_))
      ->setText(QString::fromStdString(texts.checked_label));
  static_cast<QLabel*>(form->labelForField(test_))
      ->setText(QString::fromStdString(texts.test_label));
  // The pairs refer to strings owned by `texts`, so the array must not outlive this call.
  const std::pair<QLabel*, const std::string&> figures[] = {{checked_, texts.checked},
                                                            {promising_, texts.promising},
                                                            {non_promising_, texts.non_promising},
                                                            {solutions_, texts.solutions},
                                                            {depth_, texts.depth},
                                                            {call_, texts.call},
                                                            {test_, texts.test}};
  for (const auto& [label, value] : figures) {
    label->setText(QString::fromStdString(value));
    if (announce) label->setAccessibleName(label->text());
  }
}

void SideColumn::dim_counters(bool dimmed) {
  figures_->setEnabled(!dimmed);
  figures_->setTitle(dimmed ? qi18n("Liczniki przeszukiwania (próba ich nie zmienia)")
                            : qi18n("Liczniki"));
}

// Tells three cases apart: a known class, which is listed; a solution whose class waits for the
// tree to be counted; and a node that is no solution. The count button shows only while the number
// of fundamental solutions is unknown.
void SideColumn::show_symmetry(const SymmetryView& symmetry) {
  const std::optional<uint64_t> fundamental = symmetry.fundamental;
  const std::vector<uint64_t>& images = symmetry.images;
  count_->setVisible(!fundamental);
  fundamental_->setText(fundamental ? QString::fromStdString(grouped(*fundamental))
                                    : qi18n("jeszcze nieznane"));
  if (images.empty()) {
    class_->setText(symmetry.solution && !fundamental ? qi18n("znana po policzeniu drzewa")
                                                      : qi18n("węzeł nie jest rozwiązaniem"));
    // Forgotten together with the list; otherwise returning to the same class would compare equal
    // below and leave the chooser empty.
    listed_.clear();
    images_->clear();
    images_->setEnabled(false);
    return;
  }
  class_->setText(qi18np("%1 rozwiązanie", "%1 rozwiązania", uint64_t(images.size())));
  // The list is refilled only for another class, so moving between images of one class just
  // changes the selection.
  if (images != listed_) {
    listed_ = images;
    images_->clear();
    for (uint64_t number : images) images_->addItem(qi18n("rozwiązanie nr %1", number));
  }
  // The position in `images` is the item's index: with images 1, 5 and 9 and 5 shown, item 1 is
  // selected. No blocker is needed, as activated does not fire for this.
  images_->setCurrentIndex(
      int(std::find(images.begin(), images.end(), symmetry.shown) - images.begin()));
  images_->setEnabled(true);
}

// The model announces an empty text before each new message, so a repeated message passes through
// an empty label and still counts as a change.
void SideColumn::show_message() {
  message_->setText(QString::fromStdString(model_.Message()));
}
