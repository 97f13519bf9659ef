/*
 * Prepares what identifies a student's sheet: it tidies and checks the typed name, then turns the
 * teacher's seed, the name and the attempt into the number the questions are drawn from.
 */
#include "exercise_setup.h"

#include "printable_utf8.h"
#include "sha256.h"
#include "translation.h"

std::string tidy_student_name(std::string_view typed) {
  std::string name;
  bool space = false;
  for (const char c : typed) {
    if (c == ' ' || c == '\t') {
      // A blank is only remembered, and written once a further character comes, so blanks at
      // either end vanish: "  a \t b " becomes "a b".
      space = !name.empty();
      continue;
    }
    if (space) name += ' ';
    space = false;
    name += c;
  }
  return name;
}

std::optional<std::string> student_name_refusal(std::string_view name) {
  if (name.empty())
    return i18n("Wpisz imię i nazwisko: podsumowanie i pytania są przypisane do ucznia.");
  // Counted in bytes, so a letter such as "ł" counts as two.
  if (name.size() > kLongestStudentName) return i18n("Imię i nazwisko jest za długie.");
  if (!printable_utf8(name)) return i18n("Imię i nazwisko zawiera niedozwolone znaki.");
  return std::nullopt;
}

uint64_t student_draw_seed(const ExerciseSetup& setup) {
  // The line breaks keep the parts apart: without them seed 1 with name "2a" would mix like seed
  // 12 with name "a". Changing this text changes every student's questions.
  const std::string mixed = "ćwiczenie\n" + std::to_string(setup.seed) + "\n" + setup.student +
                            "\n" + std::to_string(setup.attempt);
  const std::array<uint8_t, 32> digest = sha256(mixed);
  uint64_t seed = 0;
  // The first byte ends up highest, whatever the machine's byte order.
  for (size_t k = 0; k < 8; ++k) seed = seed << 8 | digest[k];
  return seed;
}
