#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise_questions.h"
#include "exercise_setup.h"

// An exercise of "Ćwiczenie" under way: its questions one at a time, each graded once against
// the walk's own answer, the right answer shown after it or only in the summary, then a summary
// to hand in that the teacher can check.
class Exercise {
 public:
  struct Answer {
    enum class Kind { Yes, No, Number };
    Kind kind = Kind::Yes;
    int64_t number = 0;  // typed; may be out of the question's range, which is refused
  };
  struct Graded {
    bool right = false;
    bool refused = false;  // no answer to the question: not scored, the question waits
    // "Dobrze." or "Źle." and the right answer, or that it waits for the summary, or the hint
    std::string feedback;
  };
  struct Answered {
    Answer answer;
    bool right = false;
    std::string time;  // when it was given, as the summary writes it
  };

  // The questions of `setup`'s student and attempt; `started` is when, as the summary writes it.
  Exercise(const ExerciseSetup& setup, std::string started);

  const ExerciseSetup& setup() const { return setup_; }
  int32_t n() const { return setup_.n; }
  uint64_t seed() const { return setup_.seed; }
  const std::vector<ExerciseQuestion>& questions() const { return questions_; }
  // The question waiting, counted from 0; all of them once the exercise is over.
  size_t at() const { return answered_.size(); }
  bool over() const { return at() == questions_.size(); }
  const ExerciseQuestion& question() const { return questions_[at()]; }
  const std::vector<Answered>& answered() const { return answered_; }

  // Grades the question waiting, given at `time`, and goes on to the next; an answer outside the
  // question is refused with a hint and the question waits.
  Graded Grade(const Answer& answer, std::string time);

  uint64_t right() const;
  // "Wynik: 7 z 10 (70%)."
  std::string score_text() const;
  // The whole exercise in words, to hand in: who, which attempt, the numbers and options, when,
  // the score, every question with the answer given, when, the right answer and why, and last a
  // check code over all of it. `ended` is when the last answer was given.
  std::string summary_text(const std::string& ended) const;

 private:
  std::string refusal(const Answer& answer) const;

  ExerciseSetup setup_;
  std::string started_;
  std::vector<ExerciseQuestion> questions_;
  std::vector<Answered> answered_;
};

// An answer as the summary writes it: "Tak", "Nie" or the number.
std::string answer_text(const Exercise::Answer& answer);
// The queens shown with a question, in words, since the summary has no board: a line, or none.
std::string placing_words(const ExerciseQuestion& question);
