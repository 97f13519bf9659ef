/*
 * Shows the lesson's stops and turns clicks and typing into calls on the lesson's model. The panel
 * keeps no copy of the lesson: each call makes the model emit changed(), and follow() then fills
 * the widgets again from it. Because filling them could look like the user's own input, follow()
 * blocks the signals of the list and the note while it writes to them. Opening, saving and going
 * to a stop are only signalled, for the panel's owner to carry out.
 */
#include "lesson_panel.h"

#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "big_count.h"
#include "flow_row.h"
#include "form_rows.h"
#include "lesson_model.h"
#include "shown_text.h"
#include "step_model.h"

namespace {

QPushButton* button(QWidget* parent, FlowRow* row, const QString& text, const char* name) {
  auto* made = new QPushButton(text, parent);
  made->setObjectName(name);
  row->addWidget(made);
  return made;
}

// The stop's line in the list: its number, its node and the note's first line.
QString stop_line(size_t index, const LessonStop& stop) {
  // Without a line break find gives npos, and substr then takes the whole note.
  const std::string first = stop.note.substr(0, stop.note.find('\n'));
  return qi18n("%1. węzeł %2%3", index + 1, QString::fromStdString(decimal_text(stop.node)),
               first.empty() ? QString() : " — " + QString::fromStdString(first));
}

}  // namespace

LessonPanel::LessonPanel(LessonModel& lesson, StepModel& walk, QWidget* parent)
    : QWidget(parent), lesson_(lesson), walk_(walk) {
  auto* layout = new QVBoxLayout(this);
  auto* files = new FlowRow;
  // The three file buttons are joined straight to the panel's own signals.
  connect(button(this, files, qi18n("Otwórz lekcję…"), "lesson_open"), &QPushButton::clicked, this,
          &LessonPanel::open);
  connect(button(this, files, qi18n("Zapisz lekcję"), "lesson_save"), &QPushButton::clicked, this,
          &LessonPanel::save);
  connect(button(this, files, qi18n("Zapisz jako…"), "lesson_save_as"), &QPushButton::clicked, this,
          &LessonPanel::saveAs);
  layout->addLayout(files);
  file_ = sentence_label(this, "lesson_file");
  layout->addWidget(file_);
  stops_ = new QListWidget(this);
  stops_->setObjectName("lesson_stops");
  stops_->setAccessibleName(qi18n("Przystanki lekcji"));
  stops_->setMinimumHeight(stops_->fontMetrics().lineSpacing() * 4);
  layout->addWidget(stops_, 1);
  auto* edits = new FlowRow;
  QPushButton* add = button(this, edits, qi18n("Dodaj przystanek"), "lesson_add");
  go_ = button(this, edits, qi18n("Idź"), "lesson_go");
  up_ = button(this, edits, qi18n("W górę"), "lesson_up");
  down_ = button(this, edits, qi18n("W dół"), "lesson_down");
  remove_ = button(this, edits, qi18n("Usuń"), "lesson_remove");
  layout->addLayout(edits);
  auto* note_label = new QLabel(qi18n("No&tatka przystanku:"), this);
  note_ = new QPlainTextEdit(this);
  note_->setObjectName("lesson_note");
  note_->setAccessibleName(qi18n("Notatka przystanku"));
  // Tab moves on to the next widget instead of going into the note, so the keyboard can leave it.
  note_->setTabChangesFocus(true);
  note_->setMaximumHeight(note_->fontMetrics().lineSpacing() * 5 + 12);
  note_label->setBuddy(note_);
  layout->addWidget(note_label);
  layout->addWidget(note_);
  said_ = sentence_label(this, "lesson_said");
  layout->addWidget(said_);

  connect(add, &QPushButton::clicked, this, [this] {
    // The new stop takes the node where the walk stands at the click. An accepted one clears the
    // message of an earlier refusal.
    const std::optional<std::string> refusal = lesson_.AddStop(walk_.Session().walk().place());
    say(said_, refusal ? QString::fromStdString(*refusal) : QString());
  });
  connect(go_, &QPushButton::clicked, this, [this] { emit goToStop(selected()); });
  connect(stops_, &QListWidget::itemActivated, this, [this] { emit goToStop(selected()); });
  connect(up_, &QPushButton::clicked, this, [this] { lesson_.MoveStop(size_t(selected()), true); });
  connect(down_, &QPushButton::clicked, this,
          [this] { lesson_.MoveStop(size_t(selected()), false); });
  connect(remove_, &QPushButton::clicked, this, [this] { lesson_.RemoveStop(size_t(selected())); });
  // Row -1 means no row is current. The stop that is current already is passed over, so a row set
  // to match the model does not go back to it as a new choice.
  connect(stops_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && std::optional<size_t>(size_t(row)) != lesson_.Editor().current())
      lesson_.GoToStop(size_t(row));
  });
  // Each keystroke goes to the model, whose changed() runs follow() before the refusal is shown;
  // the text being typed stays, as the note has the focus.
  connect(note_, &QPlainTextEdit::textChanged, this, [this] {
    if (selected() < 0) return;
    const std::optional<std::string> refusal =
        lesson_.SetNote(size_t(selected()), note_->toPlainText().toStdString());
    say(said_, refusal ? QString::fromStdString(*refusal) : QString());
  });
  connect(&lesson_, &LessonModel::changed, this, &LessonPanel::follow);
  // Fills the widgets the first time, without waiting for a change.
  follow();
}

// The current stop comes from the model, not from the list's row; -1 stands for none, which is
// also how QListWidget counts no row.
int LessonPanel::selected() const {
  const std::optional<size_t> current = lesson_.Editor().current();
  return current ? int(*current) : -1;
}

void LessonPanel::follow() {
  const Lesson& lesson = lesson_.Current();
  const QString name = lesson_.FileName().isEmpty() ? qi18n("nowa, niezapisana")
                                                    : QFileInfo(lesson_.FileName()).fileName();
  say(file_, lesson_.Editor().changed() ? qi18n("Lekcja: %1 (zmieniona)", name.toStdString())
                                        : qi18n("Lekcja: %1", name.toStdString()));
  {
    // Emptying and refilling the list changes its current row, which must not reach the model as
    // the user's choice. The block ends with these braces.
    const QSignalBlocker quiet(stops_);
    stops_->clear();
    for (size_t k = 0; k < lesson.stops.size(); ++k) stops_->addItem(stop_line(k, lesson.stops[k]));
    stops_->setCurrentRow(selected());
  }
  const int row = selected();
  // The slots of these buttons turn selected() into a size_t, where -1 would become a huge index,
  // so they are off without a current stop.
  for (QPushButton* needs_one : {go_, up_, down_, remove_}) needs_one->setEnabled(row >= 0);
  note_->setEnabled(row >= 0);
  // The note as the model has it, unless it is the one being typed.
  const QString note =
      row >= 0 ? QString::fromStdString(lesson.stops[size_t(row)].note) : QString();
  // setPlainText would send the cursor back to the start, so a note in use is left alone, and so
  // is one that already matches.
  if (note_->toPlainText() != note && !note_->hasFocus()) {
    // Otherwise textChanged would write the text just read back into the model.
    const QSignalBlocker quiet(note_);
    note_->setPlainText(note);
  }
}
