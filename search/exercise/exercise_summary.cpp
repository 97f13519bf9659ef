// The summary an exercise hands in, and the code that shows it was not edited.
#include "exercise_summary.h"

#include "exercise.h"
#include "polish_plural.h"
#include "sha256.h"

std::string summary_check_code(std::string_view body) {
  // The key keeps a code from being the digest of the text alone, which any tool computes; it is
  // in the program's source, which is why the code guards against edits by hand and no more.
  const std::array<uint8_t, 32> digest =
      sha256("krolowe: podsumowanie ćwiczenia, wersja 1\n" + std::string(body));
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string code;
  for (size_t k = 0; k < 8; ++k) {
    if (k && k % 2 == 0) code += '-';
    code += kHex[digest[k] >> 4];
    code += kHex[digest[k] & 15];
  }
  return code;
}

std::string placing_words(const ExerciseQuestion& question) {
  if (question.queens == 0) return "";
  std::string columns;
  for (int32_t row = 1; row <= question.queens; ++row)
    columns += (row > 1 ? ", " : "") + std::to_string(question.columns[size_t(row)]);
  const std::string rows =
      question.queens == 1 ? "w wierszu 1" : "w wierszach 1–" + std::to_string(question.queens);
  return "   Kolumny królowych " + rows + ": " + columns + ".\n";
}

std::string Exercise::summary_text(const std::string& ended) const {
  std::string text = "Ćwiczenie: problem n królowych\n";
  text += "Imię i nazwisko: " + setup_.student + "\n";
  text += "Próba: " + std::to_string(setup_.attempt) + "\n";
  text += "Szachownica " + std::to_string(n()) + " × " + std::to_string(n()) + ", ziarno " +
          std::to_string(seed()) + ", " +
          counted_noun(questions_.size(), "pytanie", "pytania", "pytań") + "\n";
  text +=
      setup_.results_at_end ? "Wyniki: dopiero w podsumowaniu\n" : "Wyniki: po każdym pytaniu\n";
  text += setup_.with_aids ? "Okno krok po kroku i wyniki wyszukiwania: dozwolone\n"
                           : "Okno krok po kroku i wyniki wyszukiwania: niedostępne\n";
  text += "Początek: " + started_ + "\n";
  text += "Koniec: " + ended + "\n";
  text += score_text() + "\n";
  for (size_t k = 0; k < questions_.size(); ++k) {
    const ExerciseQuestion& asked = questions_[k];
    text += "\n" + std::to_string(k + 1) + ". " + asked.text + "\n" + placing_words(asked);
    if (k < answered_.size()) {
      text += "   Odpowiedź o " + answered_[k].time + ": " + answer_text(answered_[k].answer) +
              " — " + (answered_[k].right ? "dobrze" : "źle") + ".\n";
    } else {
      text += "   Bez odpowiedzi.\n";
    }
    text += "   Właściwa odpowiedź: " + asked.why + "\n";
  }
  text += "\n";
  return text + std::string(kCheckCodeLabel) + summary_check_code(text) + "\n";
}
