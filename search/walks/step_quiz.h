#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "place_view.h"
#include "step_walk.h"
#include "translation.h"

// "Sprawdź się": before a step forward is shown, one question about it, graded against what the
// walk does next. A step of one node asks whether the square it tests is promising and, where it
// is not, which queen attacks it; a step of a queen asks where the next queen stands, or that the
// walk goes back and to which row. Free of the toolkit, for the window and the tests alike.
class StepQuiz {
 public:
  enum class Kind { Promising, Attacker, NextQueen, BackRow };
  struct Question {
    Kind kind = Kind::Promising;
    int32_t row = 0;     // the square asked about; for NextQueen the row the queen goes into,
    int32_t column = 0;  // or 0 where the student names the row too
    std::string text;
  };
  struct Answer {
    enum class Kind { Yes, No, Square, Number, Nowhere };
    Kind kind = Kind::Yes;
    int32_t row = 0;     // a square's, or the number typed
    int32_t column = 0;  // a square's
  };
  struct Graded {
    bool right = false;
    std::string feedback;     // says whether the answer was right and, where not, why
    bool step_shown = false;  // the last question of the step: the walk moves on
    bool refused = false;     // no answer to the question: not scored, the question waits
    bool scored = true;       // counted in the score: the first answer to this question
  };
  // Said where the walk is asked to move on while a question waits.
  static constexpr const char* kAnswerFirst =
      I18N_NOOP("Najpierw odpowiedz na pytanie (Escape je pomija, bez oceny).");

  // Asks about the step from `walk`: of one node, or of a queen, which goes on to the next node
  // where a queen stands; false where no step is left.
  bool Ask(const StepWalk& walk, bool queen_step);
  bool waiting() const { return question_.has_value(); }
  const Question& question() const { return *question_; }
  // The walk after the step asked about.
  const StepWalk& after() const { return after_; }
  // Whether the question waiting takes an answer of this kind: Tak and Nie for a square's
  // verdict, a square or a number for the others, "Nigdzie — wracamy" where the next queen is
  // asked for.
  bool Takes(Answer::Kind kind) const;
  // An answer outside the question (a row with no queen, an empty square, a square of another
  // row, a column off the board) is refused with a hint and not scored. A question that follows
  // another begins with the verdict on the first. A question answered before in this round (the
  // same node's, after a step back, a jump or the walk begun again) is graded for practice and
  // not scored again.
  Graded Grade(const Answer& answer);
  // Said after an answer to a question scored before.
  static constexpr const char* kScoredBefore =
      I18N_NOOP("To pytanie zostało już ocenione, więc ta odpowiedź nie zmienia wyniku.");
  // Leaves the question unanswered and the walk where it was.
  void Dismiss() { question_.reset(); }
  // A new round of the mode: the score from nothing.
  void Restart();

  // "Dobre odpowiedzi: X z Y".
  std::string score_text() const;
  // Each kind of question that was asked, its right answers of those asked.
  std::string summary_text() const;

 private:
  Question promising_question() const;
  Question next_queen_question() const;
  bool right_of(const Answer& answer) const;
  // The hint where the answer is none to the question waiting; empty where it is one.
  std::string refusal(const Answer& answer) const;
  // The next queen stands in the row asked about.
  bool put_in_row() const;
  std::string reason() const;
  std::string wrong_queen(const Answer& answer) const;  // of an answer not refused
  void count(bool right);
  Graded grade(const Answer& answer);

  StepWalk before_{4};
  StepWalk after_{4};
  int32_t question_row_ = 0;  // the row a BackRow question's walk left
  std::optional<Question> question_;
  // The questions scored this round: the board's size, the node asked from and the kind.
  std::set<std::tuple<int32_t, uint64_t, Kind>> scored_;
  bool counted_ = false;  // the last answer was scored
  uint64_t right_[4] = {}, asked_[4] = {};
};

// The quiz as the window shows it, with the number typed so far and the feedback on the last
// answer; `at_end`: the walk is over, and no question is left.
QuizView quiz_view(const StepQuiz& quiz, bool on, bool at_end, const std::string& typed,
                   const std::string& feedback);
