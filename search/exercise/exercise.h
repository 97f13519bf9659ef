#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exercise_questions.h"

// An exercise of "Ćwiczenie" under way: its questions one at a time, each graded once against
// the walk's own answer and the right answer shown after it, then a summary to hand in.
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
    std::string feedback;  // "Dobrze." or "Źle." and the right answer, or the hint
  };
  struct Answered {
    Answer answer;
    bool right = false;
  };

  // Board n, seed and the number of questions, as draw_exercise takes them.
  Exercise(int32_t n, uint64_t seed, int32_t count);

  int32_t n() const { return n_; }
  uint64_t seed() const { return seed_; }
  const std::vector<ExerciseQuestion>& questions() const { return questions_; }
  // The question waiting, counted from 0; all of them once the exercise is over.
  size_t at() const { return answered_.size(); }
  bool over() const { return at() == questions_.size(); }
  const ExerciseQuestion& question() const { return questions_[at()]; }
  const std::vector<Answered>& answered() const { return answered_; }

  // Grades the question waiting and goes on to the next; an answer outside the question is
  // refused with a hint and the question waits.
  Graded Grade(const Answer& answer);

  uint64_t right() const;
  // "Wynik: 7 z 10 (70%)."
  std::string score_text() const;
  // The whole exercise in words, to hand in: who, when, the board, seed and score, then every
  // question with the answer given, the right answer and why. `student` may be empty.
  std::string summary_text(const std::string& student, const std::string& when) const;

 private:
  std::string refusal(const Answer& answer) const;

  int32_t n_;
  uint64_t seed_;
  std::vector<ExerciseQuestion> questions_;
  std::vector<Answered> answered_;
};

// An answer as the summary writes it: "Tak", "Nie" or the number.
std::string answer_text(const Exercise::Answer& answer);
