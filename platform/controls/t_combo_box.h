#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "item_list.h"
#include "t_control.h"

class ComboPopup;
class QToolButton;
class TComboBox;

class ComboEdit : public QLineEdit {
 public:
  explicit ComboEdit(TComboBox* combo, QWidget* parent);
  // The field's own handling of a key, without the list's.
  void EditKey(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TComboBox* combo_;
};

// The editable drop-down list with auto-completion. OnChange comes from the user only: a choice
// in the dropped-down list, the arrow keys, typing (completed or not), Backspace and other edits.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;
  QWidget* Widget() const override { return widget_; }

  ItemList& Items() { return items_; }
  int64_t ItemIndex() const { return index_; }
  // Selects an entry as the program: the field shows its text, no event.
  void SetItemIndex(int64_t index);
  std::string Text() const { return edit_->text().toStdString(); }
  // Removes every entry and empties the field.
  void Clear();
  void SetDropDownCount(int count) { drop_down_count_ = count; }
  int DropDownCount() const { return drop_down_count_; }
  void SetItemHeight(int height) { item_height_ = height; }
  int ItemHeight() const { return item_height_; }

  bool DroppedDown() const;
  void SetDroppedDown(bool dropped);
  ComboEdit* Edit() const { return edit_; }
  // What a screen reader calls the button that drops the list down.
  void SetDropDownName(const std::string& name);
  ComboPopup* Popup() const { return popup_; }

  TNotifyEvent OnChange;

  // Key handling of the field and of the open list; true when the key was taken.
  bool HandleKey(QKeyEvent* event);
  // The user moves the selection to `index`; the event comes once per change.
  void UserSelect(int64_t index);

 private:
  void Changed();
  void TypeCharacter(const QString& character);

  QPointer<QWidget> widget_;
  ComboEdit* edit_;
  QToolButton* button_;
  ComboPopup* popup_;
  ItemList items_;
  int64_t index_ = -1;
  int drop_down_count_ = 8;
  int item_height_ = 13;
  bool editing_ = false;  // a key of ours is being applied to the field
};
