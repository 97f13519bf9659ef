/*
 * Sets both texts each time, but the accessible names only for an announced view; otherwise the
 * earlier names stay.
 */
#include "place_words.h"

#include <QLabel>

void show_place_words(QLabel* status, QLabel* explanation, const PlaceView& view) {
  for (auto [label, text] :
       {std::pair{status, view.status}, std::pair{explanation, view.explanation}}) {
    label->setText(QString::fromStdString(text));
    if (view.announce) label->setAccessibleName(label->text());
  }
}
