/*
 * Small builders that give forms and dialogs alike rows, labels and buttons; the widgets belong to
 * the parent or dialog passed in, and those returned are left for the caller to lay out.
 */
#include "form_rows.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "shown_text.h"

void add_named_row(QFormLayout* form, const QString& label, QLayout* row, QWidget* buddy) {
  form->addRow(label, row);
  // Qt sets no buddy itself when the field is a layout, so the label that addRow made from the
  // non-empty text is looked up afterwards.
  static_cast<QLabel*>(form->labelForField(row))->setBuddy(buddy);
}

QLabel* message_line(QWidget* parent, const char* name, int lines) {
  auto* line = new QLabel(parent);
  line->setObjectName(name);
  line->setWordWrap(true);
  line->setStyleSheet("color: #b00000");
  // Keeps the room even while the text is empty: 2 lines at a spacing of 17 pixels hold 34.
  line->setMinimumHeight(line->fontMetrics().lineSpacing() * lines);
  line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return line;
}

QPushButton* media_button(QWidget* parent, int icon, const QString& text, const QString& key,
                          const char* name) {
  // The icon comes as an int, so the header needs no QStyle.
  auto* button =
      new QPushButton(parent->style()->standardIcon(QStyle::StandardPixmap(icon)), text, parent);
  button->setToolTip(QString("%1 (%2)").arg(text, key));
  button->setAccessibleName(text);
  button->setObjectName(name);
  return button;
}

QLabel* sentence_label(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

void say(QLabel* label, const QString& text) {
  label->setText(text);
  label->setAccessibleName(text);
}

void add_save_buttons(QDialog* dialog, QBoxLayout* layout) {
  auto* buttons = new QDialogButtonBox(dialog);
  buttons->addButton(qi18n("&Zapisz…"), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(qi18n("Anuluj"), QDialogButtonBox::RejectRole);
  // The box only emits signals; these connections close the dialog with its result.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
}
