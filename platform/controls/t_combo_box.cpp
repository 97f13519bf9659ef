/*
 * Joins a text field, an arrow button and a popup list into an editable combo box. Keys reach
 * HandleKey first, and the field handles only those it declines. index_ is the chosen entry, or -1
 * when the text was edited freely. User actions end in Changed, which raises OnChange, while
 * SetItemIndex and Clear raise nothing. editing_ marks edits the combo applies itself, so that the
 * textEdited slot does not report them a second time.
 */
#include "t_combo_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

#include "combo_popup.h"
#include "event_dispatch.h"

ComboEdit::ComboEdit(TComboBox* combo, QWidget* parent) : QLineEdit(parent), combo_(combo) {}

void TComboBox::SetDropDownName(const std::string& name) {
  button_->setAccessibleName(QString::fromStdString(name));
}

void ComboEdit::keyPressEvent(QKeyEvent* event) {
  if (!combo_->HandleKey(event)) QLineEdit::keyPressEvent(event);
}

TComboBox::TComboBox(TComponent* owner) : TWinControl(owner) {
  widget_ = new QWidget;
  auto* layout = new QHBoxLayout(widget_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  edit_ = new ComboEdit(this, widget_);
  button_ = new QToolButton(widget_);
  button_->setArrowType(Qt::DownArrow);
  button_->setFocusPolicy(Qt::NoFocus);
  button_->setFixedWidth(17);
  layout->addWidget(edit_);
  layout->addWidget(button_);
  widget_->setFocusProxy(edit_);
  popup_ = new ComboPopup(this);

  QObject::connect(button_, &QToolButton::pressed, [this]() { SetDroppedDown(!DroppedDown()); });
  // Edits other than typing and Backspace: Delete, pasting, cutting, undo.
  QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString&) {
    if (editing_) return;
    index_ = -1;
    Changed();
  });
}

TComboBox::~TComboBox() {
  delete popup_;
  // The field and the button go with it as its Qt children.
  delete widget_;
}

void TComboBox::SetItemIndex(int64_t index) {
  // An index out of range deselects but leaves the field's text as it is.
  index_ = index >= 0 && index < items_.Count() ? index : -1;
  if (index_ >= 0) {
    // setText does not emit textEdited, so selecting from the program raises no event.
    edit_->setText(QString::fromStdString(items_[index_]));
    edit_->selectAll();
  }
  popup_->update();
}

void TComboBox::Clear() {
  items_.Clear();
  index_ = -1;
  edit_->clear();
  popup_->hide();
}

bool TComboBox::DroppedDown() const {
  return popup_->isVisible();
}

void TComboBox::SetDroppedDown(bool dropped) {
  if (dropped && items_.Count() > 0) {
    popup_->Open();
  } else {
    popup_->hide();
  }
}

void TComboBox::Changed() {
  DispatchEvent(OnChange, this);
}

void TComboBox::UserSelect(int64_t index) {
  // Choosing the current entry again is no change and raises nothing.
  if (index < 0 || index >= items_.Count() || index == index_) return;
  SetItemIndex(index);
  Changed();
}

bool TComboBox::HandleKey(QKeyEvent* event) {
  const bool alt = event->modifiers() & Qt::AltModifier;
  switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
      if (alt) {
        SetDroppedDown(!DroppedDown());
      } else if (items_.Count() > 0) {
        const int64_t step = event->key() == Qt::Key_Down ? 1 : -1;
        // With nothing selected either arrow picks entry 0. Otherwise the index stops at the ends:
        // with 3 entries, Down on 2 gives 2 again, which UserSelect ignores.
        UserSelect(index_ < 0 ? 0 : std::clamp<int64_t>(index_ + step, 0, items_.Count() - 1));
      }
      return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      if (DroppedDown() && items_.Count() > 0) {
        // One row less than a page, so a row of the old page stays in view: with 8 rows the step
        // is 7, and from entry 15 of 20 Page Down stops at 19.
        const int64_t step = (event->key() == Qt::Key_PageDown ? 1 : -1) * (drop_down_count_ - 1);
        UserSelect(std::clamp<int64_t>(std::max<int64_t>(index_, 0) + step, 0, items_.Count() - 1));
        return true;
      }
      return false;
    case Qt::Key_F4:
      SetDroppedDown(!DroppedDown());
      return true;
    case Qt::Key_Backspace: {
      editing_ = true;
      // Goes straight to the field without a new completion, which would put back the text just
      // deleted.
      edit_->EditKey(event);
      editing_ = false;
      index_ = -1;
      Changed();
      return true;
    }
    default:
      break;
  }
  const QString text = event->text();
  // Keys without printable text, such as Delete, are left to the field.
  if (text.isEmpty() || !text.at(0).isPrint()) return false;
  // A letter or digit with Alt or Meta is no text: nothing is typed, nothing changes. With Ctrl
  // it is the field's shortcut, if any.
  if (event->modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return true;
  if (event->modifiers() & Qt::ControlModifier) return false;
  TypeCharacter(text);
  return true;
}

void TComboBox::TypeCharacter(const QString& character) {
  const QString current = edit_->text();
  // A selection is taken as the completed tail, so the search uses only what precedes it. With
  // "Berlin" shown and "rlin" selected, typing "r" searches for "Ber".
  const QString before = edit_->hasSelectedText() ? current.left(edit_->selectionStart()) : current;
  const QString typed = before + character;
  const int64_t found = items_.FindPrefix(typed.toStdString());
  if (found >= 0) {
    const QString full = QString::fromStdString(items_[found]);
    edit_->setText(full);
    // Selects the part the user did not type, so the next character replaces it: for "Ber" in
    // "Berlin", 3 characters from position 3.
    edit_->setSelection(static_cast<int>(typed.size()),
                        static_cast<int>(full.size() - typed.size()));
    const bool changed = found != index_;
    index_ = found;
    popup_->update();
    // Typing on within the same entry raises no further event.
    if (changed) Changed();
    return;
  }
  // No entry matches: the character goes in as plain text, and editing_ keeps this to one event.
  editing_ = true;
  edit_->insert(character);
  editing_ = false;
  index_ = -1;
  popup_->update();
  Changed();
}
