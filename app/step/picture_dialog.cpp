#include "picture_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "picture_size_box.h"

PictureDialog::PictureDialog(QWidget* parent, QSize own, const PictureChoice& initial)
    : QDialog(parent) {
  setWindowTitle("Zapisz obraz");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  size_ = picture_size_box(this, own, initial.size);
  form->addRow("&Rozmiar:", size_);
  layout->addLayout(form);
  texts_ = new QCheckBox("z &opisem kroku", this);
  texts_->setObjectName("save_texts");
  texts_->setToolTip("Obraz zawiera też wiersz stanu i wyjaśnienie kroku");
  texts_->setChecked(initial.texts);
  layout->addWidget(texts_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton("&Zapisz…", QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton("Anuluj", QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

PictureChoice PictureDialog::Choice() const {
  return {.texts = texts_->isChecked(), .size = chosen_size(*size_)};
}
