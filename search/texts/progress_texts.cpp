/*
 * Words clock texts as Polish phrases; a remaining time of zero still counts as an estimate.
 */
#include "progress_texts.h"

#include "progress_text.h"

std::string elapsed_text(double elapsed) {
  return "Upłynęło " + clock_text(elapsed);
}

std::string left_text(std::optional<double> left) {
  return left ? "Pozostało około " + clock_text(*left) : "Pozostało: …";
}
