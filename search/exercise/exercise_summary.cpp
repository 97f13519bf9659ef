// The summary an exercise hands in, and the code that shows it was not edited.
#include "exercise_summary.h"

#include "exercise.h"
#include "sha256.h"
#include "translation.h"

std::string summary_check_code(std::string_view body) {
  // The key keeps a code from being the digest of the text alone, which any tool computes; it is
  // in the program's source, which is why the code guards against edits by hand and no more.
  const std::array<uint8_t, 32> digest =
      sha256("krolowe: podsumowanie ćwiczenia, wersja 1\n" + std::string(body));
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string code;
  // Only the first 8 of the digest's 32 bytes are used, two digits each with the high half first,
  // so a byte of 0xA7 is written "A7". A dash goes before bytes 2, 4 and 6.
  for (size_t k = 0; k < 8; ++k) {
    if (k && k % 2 == 0) code += '-';
    code += kHex[digest[k] >> 4];
    code += kHex[digest[k] & 15];
  }
  return code;
}

namespace {

// The values are matched to the members of SummaryWords by position alone. All are strings, so a
// swapped pair would compile and put the wrong words on a line.
SummaryWords words_in_program_language() {
  return {i18n("Ćwiczenie: problem n królowych"),
          i18n("Imię i nazwisko: "),
          i18n("Próba: "),
          i18n("Wyniki: "),
          i18n("dopiero w podsumowaniu"),
          i18n("po każdym pytaniu"),
          i18n("Okno krok po kroku i wyniki wyszukiwania: "),
          i18n("dozwolone"),
          i18n("niedostępne"),
          i18n("Początek: "),
          i18n("Koniec: "),
          i18n("Kod kontrolny: ")};
}

}  // namespace

const SummaryWords& summary_words() {
  return in_program_language<words_in_program_language>();
}

// Entry 0 of the columns is unused, so the list starts at row 1. Each pass puts the text so far in
// as %1 and adds one column: 2, then "2, 4", then "2, 4, 1".
std::string placing_words(const ExerciseQuestion& question) {
  if (question.queens == 0) return "";
  std::string columns = std::to_string(question.columns[1]);
  for (int32_t row = 2; row <= question.queens; ++row)
    columns = i18n("%1, %2", columns, question.columns[size_t(row)]);
  return question.queens == 1
             ? i18n("   Kolumny królowych w wierszu 1: %1.\n", columns)
             : i18n("   Kolumny królowych w wierszach 1–%1: %2.\n", question.queens, columns);
}

// Builds the text in its final order and computes the code last, since the code depends on every
// byte before it. It can be called before the exercise is over: questions not reached are listed
// as unanswered, and the score counts only those answered.
std::string Exercise::summary_text(const std::string& ended) const {
  const SummaryWords& words = summary_words();
  std::string text = words.title + "\n";
  text += words.name + setup_.student + "\n";
  text += words.attempt + std::to_string(setup_.attempt) + "\n";
  text += i18np("Szachownica %2 × %2, ziarno %3, %1 pytanie\n",
                "Szachownica %2 × %2, ziarno %3, %1 pytania\n", questions_.size(), n(), seed());
  text += words.results + (setup_.results_at_end ? words.at_end : words.after_each) + "\n";
  text += words.aids + (setup_.with_aids ? words.allowed : words.unavailable) + "\n";
  text += words.started + started_ + "\n";
  text += words.ended + ended + "\n";
  text += score_text() + "\n";
  for (size_t k = 0; k < questions_.size(); ++k) {
    const ExerciseQuestion& asked = questions_[k];
    text += "\n" + std::to_string(k + 1) + ". " + asked.text + "\n" + placing_words(asked);
    // Answers are recorded in the order of the questions, so the same index serves both lists.
    if (k < answered_.size()) {
      text += answered_[k].right ? i18n("   Odpowiedź o %1: %2 — dobrze.\n", answered_[k].time,
                                        answer_text(answered_[k].answer))
                                 : i18n("   Odpowiedź o %1: %2 — źle.\n", answered_[k].time,
                                        answer_text(answered_[k].answer));
    } else {
      text += i18n("   Bez odpowiedzi.\n");
    }
    text += i18n("   Właściwa odpowiedź: %1\n", asked.why);
  }
  text += "\n";
  // The code covers the text up to and including the blank line, but not its own label. A checker
  // must cut the summary at exactly that point, or the codes will differ.
  return text + words.check_code + summary_check_code(text) + "\n";
}
