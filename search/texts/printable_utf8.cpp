/*
 * Walks the text sequence by sequence, the lead byte telling how many continuation bytes must
 * follow; an empty text passes.
 */
#include "printable_utf8.h"

#include <cstddef>

bool printable_utf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7f) return false;
    if ((lead >= 0x80 && lead < 0xc2) || lead > 0xf4) return false;
    const size_t more = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // Keeps the reads below inside the text when its last sequence is cut short.
    if (text.size() - at <= more) return false;
    for (size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) return false;
    at += more + 1;
  }
  return true;
}
