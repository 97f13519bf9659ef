/*
 * Writes the answer key by building the same Exercise a student's setup gives, so its questions
 * come from the same draw, then listing each with its right answer and the reason.
 */
#include "exercise_key.h"

#include "exercise.h"
#include "translation.h"

std::string answer_key_text(const ExerciseSetup& setup) {
  // Nothing is graded here and only the questions are read, so the start time is left blank.
  const Exercise exercise(setup, "");
  std::string text = i18n("Klucz odpowiedzi: %1, próba %2\n", setup.student, setup.attempt);
  text += i18np("Szachownica %2 × %2, ziarno %3, %1 pytanie\n",
                "Szachownica %2 × %2, ziarno %3, %1 pytania\n", exercise.questions().size(),
                setup.n, setup.seed);
  for (size_t k = 0; k < exercise.questions().size(); ++k) {
    const ExerciseQuestion& asked = exercise.questions()[k];
    // The right answer is put in the form of a student's answer so that answer_text words both
    // alike.
    const Exercise::Answer right =
        asked.takes_number()
            ? Exercise::Answer{Exercise::Answer::Kind::Number, int64_t(asked.number)}
            : Exercise::Answer{asked.yes ? Exercise::Answer::Kind::Yes
                                         : Exercise::Answer::Kind::No};
    text += "\n" + std::to_string(k + 1) + ". " + asked.text + "\n" + placing_words(asked) +
            i18n("   Odpowiedź: %1\n   %2\n", answer_text(right), asked.why);
  }
  return text;
}
