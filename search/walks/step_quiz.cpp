/*
 * Asks about the next step of a walk, marks the answers and keeps the score. Ask copies the walk
 * into before_ and after_ and moves only after_ on, so the right answer is read from after_ while
 * before_ tells where the step began. Grade needs a question waiting: it refuses an answer that
 * cannot be meant, otherwise marks it and either closes the question or replaces it with a
 * follow-up about the attacking queen or the row to go back to. quiz_view turns this state into
 * what the window shows.
 */
#include "step_quiz.h"

#include <string>

#include "translation.h"

namespace {

// Whether the queen of `row` attacks the square tested at the walk's node.
bool attacks(const StepWalk& walk, int32_t row) {
  const int32_t depth = walk.depth();
  // The square tested is in row depth itself, so only rows 1 to depth - 1 hold queens that can
  // attack it.
  if (row < 1 || row >= depth) return false;
  const int32_t d = walk.columns()[depth] - walk.columns()[row];
  // On a diagonal the columns differ by as much as the rows. For a square in row 4, column 5, a
  // queen in row 2 attacks from column 3 (d = 2) and from column 7 (d = -2).
  return d == 0 || d == depth - row || d == row - depth;
}

// Anything but a refusal counts as a queen standing, so a solution does too.
bool stands(const StepWalk& walk) {
  return walk.verdict() != StepWalk::Verdict::NonPromising;
}

// "Pytania o obiecujące pole: 1 dobrze z 2", first; then "o powrót: 0 z 3".
const char* const kFirstKinds[] = {I18N_NOOP("Pytania o obiecujące pole: %1 dobrze z %2"),
                                   I18N_NOOP("Pytania o atakującą królową: %1 dobrze z %2"),
                                   I18N_NOOP("Pytania o następną królową: %1 dobrze z %2"),
                                   I18N_NOOP("Pytania o powrót: %1 dobrze z %2")};
// Both arrays are indexed by the kind's value, like right_ and asked_, so their order must follow
// the kinds. These shorter texts come after a semicolon in the summary.
const char* const kLaterKinds[] = {
    I18N_NOOP("o obiecujące pole: %1 z %2"), I18N_NOOP("o atakującą królową: %1 z %2"),
    I18N_NOOP("o następną królową: %1 z %2"), I18N_NOOP("o powrót: %1 z %2")};

}  // namespace

bool StepQuiz::Ask(const StepWalk& walk, bool queen_step) {
  question_.reset();
  before_ = after_ = walk;
  // At the walk's last node there is nothing to ask, and the earlier question has already been
  // dropped.
  if (!after_.Forward()) return false;
  // A step of a queen goes on to the next node where a queen stands, or to the walk's end.
  while (queen_step && !stands(after_) && after_.Forward()) {
  }
  // If the loop above ran out of nodes, after_ rests on a refused square; grade reads that as the
  // end of the walk.
  question_ = queen_step ? next_queen_question() : promising_question();
  return true;
}

StepQuiz::Question StepQuiz::promising_question() const {
  const int32_t row = after_.depth(), column = after_.columns()[row];
  return {Kind::Promising, row, column,
          i18n("Czy pole w wierszu %1, kolumnie %2 jest obiecujące?", row, column)};
}

// Below a queen just put, in the next row; after a solution or a refused square, in the same
// row, unless the walk goes back further.
StepQuiz::Question StepQuiz::next_queen_question() const {
  // After a queen put in row 3 the question is about row 4; after a square refused in row 3 it is
  // about row 3 again.
  const bool below = before_.verdict() == StepWalk::Verdict::Promising;
  const int32_t row = before_.depth() + (below ? 1 : 0);
  return {Kind::NextQueen, row, 0,
          below ? i18n("Gdzie stanie następna królowa? Wskaż pole w wierszu %1 albo odpowiedz "
                       "„Nigdzie — wracamy”.",
                       row)
                : i18n("Gdzie stanie następna królowa? Wskaż pole w wierszu %1 albo odpowiedz "
                       "„Nigdzie — wracamy”, jeśli wracamy dalej.",
                       row)};
}

bool StepQuiz::put_in_row() const {
  // False when the walk went back to a higher row or ended, which makes "Nowhere" the right
  // answer. It reads question_, so it must be called before the question is replaced or reset.
  return stands(after_) && after_.depth() == question_->row;
}

bool StepQuiz::Takes(Answer::Kind kind) const {
  if (!question_) return false;
  const bool verdict = kind == Answer::Kind::Yes || kind == Answer::Kind::No;
  // A question about a promising square takes just yes or no. The other kinds take a square or a
  // number, and the one about the next queen takes "Nowhere" as well.
  if (question_->kind == Kind::Promising) return verdict;
  return !verdict && (kind != Answer::Kind::Nowhere || question_->kind == Kind::NextQueen);
}

bool StepQuiz::right_of(const Answer& answer) const {
  const int32_t depth = after_.depth(), column = after_.columns()[depth];
  switch (question_->kind) {
    case Kind::Promising:
      // The comparison alone would let a number pass as "no" on a refused square, since it is not
      // "yes" either; the second condition rules that out.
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
  // Only the row matters here: a square clicked anywhere in the row the walk returns to is as good
  // as its number.
  return (answer.kind == Answer::Kind::Number || answer.kind == Answer::Kind::Square) &&
         answer.row == depth;
}

// Why the walk goes back to the row whose queen moves: no column left in the rows below it.
std::string StepQuiz::reason() const {
  const int32_t to = after_.depth(), from = question_row_;
  // Going back from row 6 to row 5 names row 6 alone; going back from row 6 to row 4 names rows
  // 5–6.
  return from == to + 1
             ? i18n("wracamy do wiersza %1, bo w wierszu %2 nie zostało już obiecującej kolumny.",
                    to, from)
             : i18n(
                   "wracamy do wiersza %1, bo w wierszach %2–%3 nie zostało już obiecującej "
                   "kolumny.",
                   to, to + 1, from);
}

// The queen named stands, for the answer was not refused, but does not attack the square.
std::string StepQuiz::wrong_queen(const Answer& answer) const {
  return i18n("królowa z wiersza %1 nie atakuje tego pola.", answer.row);
}

// Gives a hint for an answer outside what the question can mean, and an empty text for one to be
// marked. A refused answer is not counted, and the question stays waiting.
std::string StepQuiz::refusal(const Answer& answer) const {
  const int32_t n = before_.n();
  const bool square = answer.kind == Answer::Kind::Square;
  const bool number = answer.kind == Answer::Kind::Number;
  switch (question_->kind) {
    case Kind::Promising:
      return "";
    case Kind::Attacker: {
      const int32_t depth = after_.depth();
      // At depth 2 only row 1 holds a queen, so the hint names one row instead of a range.
      if (number && (answer.row < 1 || answer.row >= depth))
        return depth == 2 ? i18n(
                                "W wierszu %1 nie stoi żadna królowa: wskaż jedną z królowych w "
                                "wierszu 1.",
                                answer.row)
                          : i18n(
                                "W wierszu %1 nie stoi żadna królowa: wskaż jedną z królowych w "
                                "wierszach 1–%2.",
                                answer.row, depth - 1);
      // The range of the row is tested first, so columns() is read only at rows where a queen
      // stands.
      if (square &&
          (answer.row < 1 || answer.row >= depth || after_.columns()[answer.row] != answer.column))
        return depth == 2 ? i18n(
                                "Na tym polu nie stoi królowa: kliknij jedną z królowych w "
                                "wierszu 1 albo wpisz numer jej wiersza.")
                          : i18n(
                                "Na tym polu nie stoi królowa: kliknij jedną z królowych w "
                                "wierszach 1–%1 albo wpisz numer jej wiersza.",
                                depth - 1);
      return "";
    }
    case Kind::NextQueen:
      if (square && answer.row != question_->row)
        return i18n("Wskaż pole w wierszu %1 albo odpowiedz „Nigdzie — wracamy”.", question_->row);
      // A number here is a column, though it arrives in answer.row. On a board of 8, a typed 9 is
      // refused rather than marked wrong.
      if (number && (answer.row < 1 || answer.row > n))
        return i18n("Kolumny są numerowane od 1 do %1.", n);
      return "";
    case Kind::BackRow:
      // The walk goes back to a row above the one it leaves, where a queen stands; a square
      // names its row.
      if ((square || number) && (answer.row < 1 || answer.row >= question_row_))
        return i18n("Wracamy do wiersza nad wierszem %1: podaj numer od 1 do %2.", question_row_,
                    question_row_ - 1);
      return "";
  }
  return "";
}

void StepQuiz::count(bool right) {
  // The key is the board, the node the step began at and the kind of question. Asked again at the
  // same node, a question finds its key already there and leaves the score alone. The kind keeps a
  // question and its follow-up on the same step apart.
  counted_ = scored_.insert({before_.n(), before_.node(), question_->kind}).second;
  if (!counted_) return;
  const auto kind = size_t(question_->kind);
  ++asked_[kind];
  right_[kind] += right;
}

StepQuiz::Graded StepQuiz::Grade(const Answer& answer) {
  Graded graded = grade(answer);
  // A refused answer never reached count, so counted_ still speaks of an earlier one; refused has
  // to be tested first.
  if (graded.refused || counted_) return graded;
  graded.scored = false;
  // The feedback is empty when a follow-up question has taken over the verdict, and then the note
  // stands alone.
  graded.feedback = graded.feedback.empty()
                        ? translated(kScoredBefore)
                        : i18n("%1 %2", graded.feedback, translated(kScoredBefore));
  return graded;
}

StepQuiz::Graded StepQuiz::grade(const Answer& answer) {
  if (std::string hint = refusal(answer); !hint.empty())
    return {false, std::move(hint), false, true};
  // Marked and counted before the switch, because both read question_, which the cases below may
  // replace.
  const bool right = right_of(answer);
  count(right);
  // TRANSLATORS: the verdict on an answer, then why: "Dobrze: to pole jest obiecujące."
  const auto judged = [right](const std::string& why) {
    return right ? i18n("Dobrze: %1", why) : i18n("Źle: %1", why);
  };
  const int32_t depth = after_.depth(), column = after_.columns()[depth];
  Graded graded{right, {}, true};
  switch (question_->kind) {
    case Kind::Promising:
      if (stands(after_)) {
        graded.feedback = judged(right ? i18n("to pole jest obiecujące.")
                                       : i18n("to pole jest obiecujące, bo nie atakuje go żadna "
                                              "królowa."));
        break;
      }
      // The verdict belongs to the question that follows it, which it opens.
      graded.step_shown = false;
      // The follow-up opens after a wrong "yes" as well as a right "no", with the verdict in its
      // text. Returning here skips the reset at the end, so the new question stays waiting.
      question_ = Question{Kind::Attacker, depth, column,
                           judged(i18n("to pole jest atakowane. Która królowa je atakuje?"))};
      return graded;
    case Kind::Attacker: {
      // The queen the promising test finds first, and how she attacks: the board draws her line.
      const int32_t first = after_.attacker();
      // The queen found does attack, so if she is not in the same column she is on a diagonal, and
      // two wordings are enough.
      const bool same_column = after_.columns()[first] == column;
      const std::string attacker =
          same_column ? i18n("Atakuje je królowa z wiersza %1, w tej samej kolumnie.", first)
                      : i18n("Atakuje je królowa z wiersza %1, na tej samej przekątnej.", first);
      // If the test finds the queen of row 2 first and the one in row 3 attacks too, answering 3
      // is still right, but the feedback points to row 2.
      if (right && answer.row == first)
        graded.feedback = judged(
            same_column ? i18n("atakuje je królowa z wiersza %1, w tej samej kolumnie.", first)
                        : i18n("atakuje je królowa z wiersza %1, na tej samej "
                               "przekątnej.",
                               first));
      else if (right)
        graded.feedback =
            judged(same_column ? i18n("ta królowa też je atakuje, ale test obiecujący znajduje "
                                      "najpierw królową z wiersza %1, w tej samej kolumnie.",
                                      first)
                               : i18n("ta królowa też je atakuje, ale test obiecujący znajduje "
                                      "najpierw królową z wiersza %1, na tej samej przekątnej.",
                                      first));
      else
        graded.feedback = judged(i18n("%1 %2", wrong_queen(answer), attacker));
      break;
    }
    case Kind::NextQueen: {
      if (put_in_row()) {
        graded.feedback = judged(
            right
                ? i18n("następna królowa stanie na polu w wierszu %1, kolumnie %2.", depth, column)
                : i18n("następna królowa stanie na polu w wierszu %1, kolumnie %2 — pierwszym "
                       "obiecującym (kolumny sprawdzamy od lewej).",
                       depth, column));
        break;
      }
      // Below a queen just put, the row has no promising square at all; else none is left.
      const bool below = before_.verdict() == StepWalk::Verdict::Promising;
      graded.feedback = judged(
          below ? i18n("w wierszu %1 nie ma obiecującego pola, więc wracamy.", question_->row)
                : i18n("w wierszu %1 nie ma już obiecującego pola, więc wracamy.", question_->row));
      // Ask stopped on a refused square because the walk had no more nodes, so the question closes
      // here without a follow-up.
      if (!stands(after_)) {
        // No row to go back to.
        graded.feedback = i18n("%1 Drzewo zostało przeszukane w całości.", graded.feedback);
        break;
      }
      graded.step_shown = false;
      // The follow-up has no row of its own, so the row being left is kept here for refusal and
      // reason.
      question_row_ = question_->row;
      question_ =
          Question{Kind::BackRow, 0, 0,
                   i18n("%1 Do którego wiersza wracamy, aby przestawić królową?", graded.feedback)};
      // The verdict is already in the new question's text; left here as well, it would be given
      // twice.
      graded.feedback.clear();
      return graded;
    }
    case Kind::BackRow:
      graded.feedback = judged(reason());
      break;
  }
  // Reached by answers that end the question; the follow-up cases have returned before this.
  question_.reset();
  return graded;
}

void StepQuiz::Restart() {
  question_.reset();
  // Forgetting the scored questions along with the totals lets the same nodes count again in the
  // new score.
  scored_.clear();
  for (size_t k = 0; k < 4; ++k) right_[k] = asked_[k] = 0;
}

std::string StepQuiz::score_text() const {
  uint64_t right = 0, asked = 0;
  for (size_t k = 0; k < 4; ++k) {
    right += right_[k];
    asked += asked_[k];
  }
  return i18n("Dobre odpowiedzi: %1 z %2", right, asked);
}

std::string StepQuiz::summary_text() const {
  // "Pytania o obiecujące pole: 1 dobrze z 2; o powrót: 0 z 3."
  std::string text;
  for (size_t k = 0; k < 4; ++k) {
    // Kinds not asked yet are left out, so the first one that was asked gets the full wording,
    // whichever kind it is.
    if (!asked_[k]) continue;
    text = text.empty() ? i18n(kFirstKinds[k], right_[k], asked_[k])
                        : i18n("%1; %2", text, i18n(kLaterKinds[k], right_[k], asked_[k]));
  }
  if (text.empty()) return i18n("Nie było jeszcze pytań.");
  return i18n("%1.", text);
}

QuizView quiz_view(const StepQuiz& quiz, bool on, bool at_end, const std::string& typed,
                   const std::string& feedback) {
  QuizView view{.offered = true,
                .on = on,
                .score = quiz.score_text(),
                .summary = quiz.summary_text(),
                .waiting = quiz.waiting(),
                .feedback = feedback};
  // The question is read only while one is waiting; the pointer is null otherwise, and the tests
  // below depend on that.
  const StepQuiz::Question* question = quiz.waiting() ? &quiz.question() : nullptr;
  // A waiting question comes before the message about the end, so one asked about the last step
  // can still be answered.
  view.question = question ? question->text
                  : at_end ? i18n("Przeszukiwanie jest zakończone: pytań już nie będzie.")
                           : i18n("Naciśnij „Naprzód”, aby zobaczyć pytanie.");
  if (question) {
    view.yes = quiz.Takes(StepQuiz::Answer::Kind::Yes);
    view.no = quiz.Takes(StepQuiz::Answer::Kind::No);
    view.nowhere = quiz.Takes(StepQuiz::Answer::Kind::Nowhere);
    view.number = quiz.Takes(StepQuiz::Answer::Kind::Number);
  }
  // The number typed is a row's or a column's, as the question asks.
  const bool column = question && question->kind == StepQuiz::Kind::NextQueen;
  const bool her_row = question && question->kind == StepQuiz::Kind::Attacker;
  // A number being typed replaces the hint. With neither flag set, as when asked which row to go
  // back to, the hint speaks of a row number.
  view.typed = !typed.empty() ? i18n("Twoja odpowiedź: %1", typed)
               : column       ? i18n("Kliknij pole albo wpisz numer kolumny i naciśnij Enter")
               : her_row      ? i18n("Kliknij pole albo wpisz numer jej wiersza i naciśnij Enter")
                              : i18n("Kliknij pole albo wpisz numer wiersza i naciśnij Enter");
  return view;
}
