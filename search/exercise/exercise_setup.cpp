#include "exercise_setup.h"

#include "sha256.h"

std::string tidy_student_name(std::string_view typed) {
  std::string name;
  bool space = false;
  for (const char c : typed) {
    if (c == ' ' || c == '\t') {
      space = !name.empty();
      continue;
    }
    if (space) name += ' ';
    space = false;
    name += c;
  }
  return name;
}

namespace {

// Whether the bytes are well-formed UTF-8 with no control character.
bool printable_utf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x20 || lead == 0x7f) return false;
    if ((lead >= 0x80 && lead < 0xc2) || lead > 0xf4) return false;
    const size_t more = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    if (text.size() - at <= more) return false;
    for (size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) return false;
    at += more + 1;
  }
  return true;
}

}  // namespace

std::optional<std::string> student_name_refusal(std::string_view name) {
  if (name.empty()) return "Wpisz imię i nazwisko: podsumowanie i pytania są przypisane do ucznia.";
  if (name.size() > kLongestStudentName) return "Imię i nazwisko jest za długie.";
  if (!printable_utf8(name)) return "Imię i nazwisko zawiera niedozwolone znaki.";
  return std::nullopt;
}

uint64_t student_draw_seed(const ExerciseSetup& setup) {
  const std::string mixed = "ćwiczenie\n" + std::to_string(setup.seed) + "\n" + setup.student +
                            "\n" + std::to_string(setup.attempt);
  const std::array<uint8_t, 32> digest = sha256(mixed);
  uint64_t seed = 0;
  for (size_t k = 0; k < 8; ++k) seed = seed << 8 | digest[k];
  return seed;
}
