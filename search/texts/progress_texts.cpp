/*
 * Wraps clock times in translated phrases, with dots for the time left until an estimate exists.
 */
#include "progress_texts.h"

#include "progress_text.h"
#include "translation.h"

std::string elapsed_text(double elapsed) {
  return i18n("Upłynęło %1", clock_text(elapsed));
}

std::string left_text(std::optional<double> left) {
  return left ? i18n("Pozostało około %1", clock_text(*left)) : i18n("Pozostało: …");
}
