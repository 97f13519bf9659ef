/*
 * Builds the dialog from the choice passed in and reads the new one straight from its widgets.
 * Nothing is stored on closing, so Choice() has to be called while the dialog still exists.
 */
#include "picture_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "form_rows.h"
#include "picture_size_box.h"
#include "shown_text.h"

PictureDialog::PictureDialog(QWidget* parent, QSize own, const PictureChoice& initial)
    : QDialog(parent) {
  setWindowTitle(qi18n("Zapisz obraz"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // An initial size that is not in the list selects the window's own.
  size_ = picture_size_box(this, own, initial.size);
  form->addRow(qi18n("&Rozmiar:"), size_);
  layout->addLayout(form);
  texts_ = new QCheckBox(qi18n("z &opisem kroku"), this);
  texts_->setObjectName("save_texts");
  texts_->setToolTip(qi18n("Obraz zawiera też wiersz stanu i wyjaśnienie kroku"));
  texts_->setChecked(initial.texts);
  layout->addWidget(texts_);
  add_save_buttons(this, layout);
}

PictureChoice PictureDialog::Choice() const {
  return {.texts = texts_->isChecked(), .size = chosen_size(*size_)};
}
