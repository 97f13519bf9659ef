/*
 * Helpers for building forms: a labelled row holding a layout, and a label for messages.
 */
#include "form_rows.h"

#include <QFormLayout>
#include <QLabel>

void add_named_row(QFormLayout* form, const QString& label, QLayout* row, QWidget* buddy) {
  form->addRow(label, row);
  // For a layout addRow sets no buddy, so the label's shortcut needs one here; `label` must have
  // text, or no QLabel is made.
  static_cast<QLabel*>(form->labelForField(row))->setBuddy(buddy);
}

QLabel* message_line(QWidget* parent, const char* name, int lines) {
  auto* line = new QLabel(parent);
  line->setObjectName(name);
  line->setWordWrap(true);
  line->setStyleSheet("color: #b00000");
  // Room kept while empty, so that a message appearing moves nothing.
  line->setMinimumHeight(line->fontMetrics().lineSpacing() * lines);
  line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return line;
}
