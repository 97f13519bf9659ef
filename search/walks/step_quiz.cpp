#include "step_quiz.h"

#include <string>

namespace {

std::string square_words(int32_t row, int32_t column) {
  return "w wierszu " + std::to_string(row) + ", kolumnie " + std::to_string(column);
}

// Whether the queen of `row` attacks the square tested at the walk's node.
bool attacks(const StepWalk& walk, int32_t row) {
  const int32_t depth = walk.depth();
  if (row < 1 || row >= depth) return false;
  const int32_t d = walk.columns()[depth] - walk.columns()[row];
  return d == 0 || d == depth - row || d == row - depth;
}

bool stands(const StepWalk& walk) {
  return walk.verdict() != StepWalk::Verdict::NonPromising;
}

const char* const kKinds[] = {"o obiecujące pole", "o atakującą królową", "o następną królową",
                              "o powrót"};

}  // namespace

bool StepQuiz::Ask(const StepWalk& walk, bool queen_step) {
  question_.reset();
  before_ = after_ = walk;
  if (!after_.Forward()) return false;
  // A step of a queen goes on to the next node where a queen stands, or to the walk's end.
  while (queen_step && !stands(after_) && after_.Forward()) {
  }
  question_ = queen_step ? next_queen_question() : promising_question();
  return true;
}

StepQuiz::Question StepQuiz::promising_question() const {
  const int32_t row = after_.depth(), column = after_.columns()[row];
  return {Kind::Promising, row, column,
          "Czy pole " + square_words(row, column) + " jest obiecujące?"};
}

// Below a queen just put, in the next row; after a solution or a refused square, in the same
// row, unless the walk goes back further.
StepQuiz::Question StepQuiz::next_queen_question() const {
  const bool below = before_.verdict() == StepWalk::Verdict::Promising;
  const int32_t row = before_.depth() + (below ? 1 : 0);
  return {Kind::NextQueen, row, 0,
          "Gdzie stanie następna królowa? Wskaż pole w wierszu " + std::to_string(row) +
              " albo odpowiedz „Nigdzie — wracamy”" + (below ? "." : ", jeśli wracamy dalej.")};
}

bool StepQuiz::put_in_row() const {
  return stands(after_) && after_.depth() == question_->row;
}

bool StepQuiz::Takes(Answer::Kind kind) const {
  if (!question_) return false;
  const bool verdict = kind == Answer::Kind::Yes || kind == Answer::Kind::No;
  if (question_->kind == Kind::Promising) return verdict;
  return !verdict && (kind != Answer::Kind::Nowhere || question_->kind == Kind::NextQueen);
}

bool StepQuiz::right_of(const Answer& answer) const {
  const int32_t depth = after_.depth(), column = after_.columns()[depth];
  switch (question_->kind) {
    case Kind::Promising:
      return (answer.kind == Answer::Kind::Yes) == stands(after_) &&
             (answer.kind == Answer::Kind::Yes || answer.kind == Answer::Kind::No);
    case Kind::Attacker:
      // Not refused, the answer names a queen standing.
      return attacks(after_, answer.row);
    case Kind::NextQueen:
      if (!put_in_row()) return answer.kind == Answer::Kind::Nowhere;
      if (answer.kind == Answer::Kind::Square)
        return answer.row == depth && answer.column == column;
      // A number typed is the column of the row asked about.
      return answer.kind == Answer::Kind::Number && answer.row == column;
    case Kind::BackRow:
      break;
  }
  return (answer.kind == Answer::Kind::Number || answer.kind == Answer::Kind::Square) &&
         answer.row == depth;
}

// Why the walk goes back to the row whose queen moves: no column left in the rows below it.
std::string StepQuiz::reason() const {
  const int32_t to = after_.depth(), from = question_row_;
  const std::string rows =
      from == to + 1 ? "w wierszu " + std::to_string(from)
                     : "w wierszach " + std::to_string(to + 1) + "–" + std::to_string(from);
  return "wracamy do wiersza " + std::to_string(to) + ", bo " + rows +
         " nie zostało już obiecującej kolumny.";
}

// The queen named stands, for the answer was not refused, but does not attack the square.
std::string StepQuiz::wrong_queen(const Answer& answer) const {
  return "królowa z wiersza " + std::to_string(answer.row) + " nie atakuje tego pola.";
}

std::string StepQuiz::refusal(const Answer& answer) const {
  const int32_t n = before_.n();
  const bool square = answer.kind == Answer::Kind::Square;
  const bool number = answer.kind == Answer::Kind::Number;
  switch (question_->kind) {
    case Kind::Promising:
      return "";
    case Kind::Attacker: {
      const int32_t depth = after_.depth();
      const std::string rows =
          depth == 2 ? "w wierszu 1" : "w wierszach 1–" + std::to_string(depth - 1);
      if (number && (answer.row < 1 || answer.row >= depth))
        return "W wierszu " + std::to_string(answer.row) +
               " nie stoi żadna królowa: wskaż jedną z królowych " + rows + ".";
      if (square &&
          (answer.row < 1 || answer.row >= depth || after_.columns()[answer.row] != answer.column))
        return "Na tym polu nie stoi królowa: kliknij jedną z królowych " + rows +
               " albo wpisz numer jej wiersza.";
      return "";
    }
    case Kind::NextQueen:
      if (square && answer.row != question_->row)
        return "Wskaż pole w wierszu " + std::to_string(question_->row) +
               " albo odpowiedz „Nigdzie — wracamy”.";
      if (number && (answer.row < 1 || answer.row > n))
        return "Kolumny są numerowane od 1 do " + std::to_string(n) + ".";
      return "";
    case Kind::BackRow:
      // The walk goes back to a row above the one it leaves, where a queen stands; a square
      // names its row.
      if ((square || number) && (answer.row < 1 || answer.row >= question_row_))
        return "Wracamy do wiersza nad wierszem " + std::to_string(question_row_) +
               ": podaj numer od 1 do " + std::to_string(question_row_ - 1) + ".";
      return "";
  }
  return "";
}

void StepQuiz::count(bool right) {
  counted_ = scored_.insert({before_.n(), before_.node(), question_->kind}).second;
  if (!counted_) return;
  const auto kind = size_t(question_->kind);
  ++asked_[kind];
  right_[kind] += right;
}

StepQuiz::Graded StepQuiz::Grade(const Answer& answer) {
  Graded graded = grade(answer);
  if (graded.refused || counted_) return graded;
  graded.scored = false;
  graded.feedback += std::string(graded.feedback.empty() ? "" : " ") + kScoredBefore;
  return graded;
}

StepQuiz::Graded StepQuiz::grade(const Answer& answer) {
  if (std::string hint = refusal(answer); !hint.empty())
    return {false, std::move(hint), false, true};
  const bool right = right_of(answer);
  count(right);
  const std::string verdict = right ? "Dobrze" : "Źle";
  const int32_t depth = after_.depth(), column = after_.columns()[depth];
  Graded graded{right, {}, true};
  switch (question_->kind) {
    case Kind::Promising:
      if (stands(after_)) {
        graded.feedback = verdict + (right ? ": to pole jest obiecujące."
                                           : ": to pole jest obiecujące, "
                                             "bo nie atakuje go żadna królowa.");
        break;
      }
      // The verdict belongs to the question that follows it, which it opens.
      graded.step_shown = false;
      question_ = Question{Kind::Attacker, depth, column,
                           verdict + ": to pole jest atakowane. Która królowa je atakuje?"};
      return graded;
    case Kind::Attacker: {
      // The queen the promising test finds first, and how she attacks: the board draws her line.
      const int32_t first = after_.attacker();
      const bool same_column = after_.columns()[first] == column;
      const std::string how =
          " z wiersza " + std::to_string(first) +
          (same_column ? ", w tej samej kolumnie" : ", na tej samej przekątnej");
      if (right && answer.row == first)
        graded.feedback = verdict + ": atakuje je królowa" + how + ".";
      else if (right)
        graded.feedback = verdict +
                          ": ta królowa też je atakuje, ale test obiecujący znajduje najpierw "
                          "królową" +
                          how + ".";
      else
        graded.feedback = verdict + ": " + wrong_queen(answer) + " Atakuje je królowa" + how + ".";
      break;
    }
    case Kind::NextQueen: {
      if (put_in_row()) {
        graded.feedback = verdict + ": następna królowa stanie na polu " +
                          square_words(depth, column) +
                          (right ? "." : " — pierwszym obiecującym (kolumny sprawdzamy od lewej).");
        break;
      }
      // Below a queen just put, the row has no promising square at all; else none is left.
      const bool below = before_.verdict() == StepWalk::Verdict::Promising;
      graded.feedback = verdict + ": w wierszu " + std::to_string(question_->row) +
                        (below ? " nie ma obiecującego pola" : " nie ma już obiecującego pola") +
                        ", więc wracamy.";
      if (!stands(after_)) {
        graded.feedback += " Drzewo zostało przeszukane w całości.";  // no row to go back to
        break;
      }
      graded.step_shown = false;
      question_row_ = question_->row;
      question_ =
          Question{Kind::BackRow, 0, 0,
                   graded.feedback + " Do którego wiersza wracamy, aby przestawić królową?"};
      graded.feedback.clear();
      return graded;
    }
    case Kind::BackRow:
      graded.feedback = verdict + ": " + reason();
      break;
  }
  question_.reset();
  return graded;
}

void StepQuiz::Restart() {
  question_.reset();
  scored_.clear();
  for (size_t k = 0; k < 4; ++k) right_[k] = asked_[k] = 0;
}

std::string StepQuiz::score_text() const {
  uint64_t right = 0, asked = 0;
  for (size_t k = 0; k < 4; ++k) {
    right += right_[k];
    asked += asked_[k];
  }
  return "Dobre odpowiedzi: " + std::to_string(right) + " z " + std::to_string(asked);
}

std::string StepQuiz::summary_text() const {
  // "Pytania o obiecujące pole: 1 dobrze z 2; o powrót: 0 z 3."
  std::string text;
  for (size_t k = 0; k < 4; ++k) {
    if (!asked_[k]) continue;
    const bool first = text.empty();
    text += std::string(first ? "Pytania " : "; ") + kKinds[k] + ": " + std::to_string(right_[k]) +
            (first ? " dobrze z " : " z ") + std::to_string(asked_[k]);
  }
  if (text.empty()) return "Nie było jeszcze pytań.";
  return text + ".";
}

QuizView quiz_view(const StepQuiz& quiz, bool on, bool at_end, const std::string& typed,
                   const std::string& feedback) {
  QuizView view{.offered = true,
                .on = on,
                .score = quiz.score_text(),
                .summary = quiz.summary_text(),
                .waiting = quiz.waiting(),
                .feedback = feedback};
  const StepQuiz::Question* question = quiz.waiting() ? &quiz.question() : nullptr;
  view.question = question ? question->text
                  : at_end ? "Przeszukiwanie jest zakończone: pytań już nie będzie."
                           : "Naciśnij „Naprzód”, aby zobaczyć pytanie.";
  if (question) {
    view.yes = quiz.Takes(StepQuiz::Answer::Kind::Yes);
    view.no = quiz.Takes(StepQuiz::Answer::Kind::No);
    view.nowhere = quiz.Takes(StepQuiz::Answer::Kind::Nowhere);
    view.number = quiz.Takes(StepQuiz::Answer::Kind::Number);
  }
  // The number typed is a row's or a column's, as the question asks.
  const char* number = question && question->kind == StepQuiz::Kind::NextQueen ? "numer kolumny"
                       : question && question->kind == StepQuiz::Kind::Attacker
                           ? "numer jej wiersza"
                           : "numer wiersza";
  view.typed = typed.empty()
                   ? std::string("Kliknij pole albo wpisz ") + number + " i naciśnij Enter"
                   : "Twoja odpowiedź: " + typed;
  return view;
}
