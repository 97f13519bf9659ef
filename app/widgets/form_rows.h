#pragma once

#include <QString>

class QFormLayout;
class QLabel;
class QLayout;
class QWidget;

// A row of a form whose label names `buddy`, so that its access key and a screen reader lead
// there, also where the row holds more than the field.
void add_named_row(QFormLayout* form, const QString& label, QLayout* row, QWidget* buddy);
// A button of the walk's player: its icon, its word (also a screen reader's) and its key in the
// tooltip.
class QPushButton;
QPushButton* media_button(QWidget* parent, int icon, const QString& text, const QString& key,
                          const char* name);
// "Zapisz…" (the default) and "Anuluj" under a dialog's choices.
class QBoxLayout;
class QDialog;
void add_save_buttons(QDialog* dialog, QBoxLayout* layout);
// A label of words that wrap, selectable by the mouse.
QLabel* sentence_label(QWidget* parent, const char* name);
// Shown and heard by a screen reader alike.
void say(QLabel* label, const QString& text);
// A line for messages in red, on as many lines as the text needs, kept `lines` high.
QLabel* message_line(QWidget* parent, const char* name, int lines);
