/*
 * Remembers which one object holds the answers shut, and signals only when the state flips between
 * open and shut.
 */
#include "closed_book.h"

#include "shown_text.h"

ClosedBook& ClosedBook::Instance() {
  static ClosedBook book;
  return book;
}

void ClosedBook::Close(QObject* exercise) {
  if (by_ == exercise) return;
  const bool was = Closed();
  if (by_) disconnect(by_, nullptr, this, nullptr);
  by_ = exercise;
  connect(exercise, &QObject::destroyed, this, [this, exercise] { Open(exercise); });
  if (!was) emit changed(true);
}

void ClosedBook::Open(QObject* exercise) {
  // An exercise that another has replaced, or that never closed the book, cannot open it.
  if (by_ != exercise) return;
  disconnect(by_, nullptr, this, nullptr);
  by_ = nullptr;
  emit changed(false);
}

QString ClosedBook::Reason() {
  return qi18n(
      "Trwa ćwiczenie bez pomocy: okno krok po kroku i wyniki wyszukiwania są niedostępne do "
      "jego końca.");
}
