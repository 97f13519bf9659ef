#include "exercise_key.h"

#include "exercise.h"
#include "polish_plural.h"

std::string answer_key_text(const ExerciseSetup& setup) {
  const Exercise exercise(setup, "");
  std::string text =
      "Klucz odpowiedzi: " + setup.student + ", próba " + std::to_string(setup.attempt) + "\n";
  text += "Szachownica " + std::to_string(setup.n) + " × " + std::to_string(setup.n) + ", ziarno " +
          std::to_string(setup.seed) + ", " +
          counted_noun(exercise.questions().size(), "pytanie", "pytania", "pytań") + "\n";
  for (size_t k = 0; k < exercise.questions().size(); ++k) {
    const ExerciseQuestion& asked = exercise.questions()[k];
    const Exercise::Answer right =
        asked.takes_number()
            ? Exercise::Answer{Exercise::Answer::Kind::Number, int64_t(asked.number)}
            : Exercise::Answer{asked.yes ? Exercise::Answer::Kind::Yes
                                         : Exercise::Answer::Kind::No};
    text += "\n" + std::to_string(k + 1) + ". " + asked.text + "\n" + placing_words(asked) +
            "   Odpowiedź: " + answer_text(right) + "\n   " + asked.why + "\n";
  }
  return text;
}
