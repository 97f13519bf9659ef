/*
 * Compares the last character by byte value, so a message ending in "!" (33) or ")" (41) stays as
 * it is, while a letter, a digit or a UTF-8 byte above 127 gets the full stop.
 */
#include "error_text.h"

std::string error_box_text(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}
