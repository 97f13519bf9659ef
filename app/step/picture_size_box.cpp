/*
 * Fills the size list and reads the choice back from the data behind each entry, not from its
 * text.
 */
#include "picture_size_box.h"

#include <QComboBox>

#include "shown_text.h"
#include "slide_layout.h"

QComboBox* picture_size_box(QWidget* parent, QSize own, QSize chosen) {
  auto* box = new QComboBox(parent);
  box->setObjectName("picture_size");
  box->addItem(qi18n("jak w oknie: %1 × %2", own.width(), own.height()), QSize());
  for (const SlideSize size : kSlideSizes)
    box->addItem(qi18n("slajd %1", QString::fromStdString(slide_size_text(size))),
                 QSize(size.width, size.height));
  // QSize() finds the first entry, and a size not listed falls back to it as well.
  const int kept = box->findData(chosen);
  box->setCurrentIndex(kept < 0 ? 0 : kept);
  return box;
}

QSize chosen_size(const QComboBox& box) {
  return box.currentData().toSize();
}
