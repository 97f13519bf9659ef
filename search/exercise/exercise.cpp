/*
 * Runs one exercise, from drawing its questions to grading and scoring. The constructor draws the
 * whole sheet at once, and after that the only thing that changes is the list of answers, whose
 * length is also the index of the question waiting. Grade passes an answer through refusal first,
 * so one that does not suit the question leaves the exercise where it was. The score is worked out
 * from the recorded answers each time it is asked for.
 */
#include "exercise.h"

#include "translation.h"

Exercise::Exercise(const ExerciseSetup& setup, std::string started)
    : setup_(setup),
      started_(std::move(started)),
      questions_(draw_exercise(setup.n, student_draw_seed(setup), setup.count)) {}

// Gives a hint where the answer does not suit the question, and an empty string where it can be
// graded. It reads the question waiting, so the exercise must not be over.
std::string Exercise::refusal(const Answer& answer) const {
  const ExerciseQuestion& asked = question();
  const bool number = answer.kind == Answer::Kind::Number;
  if (!asked.takes_number()) return number ? i18n("Odpowiedz „Tak” albo „Nie”.") : "";
  if (!number) return i18n("Wpisz liczbę.");
  switch (asked.kind) {
    case ExerciseKind::Attacker:
      // Grade uses this number as an index into the columns shown, so the range must be checked
      // here first. For a square in row 5 the rows 1 to 4 pass.
      if (answer.number < 1 || answer.number >= asked.row)
        return i18n("W wierszu %1 nie stoi żadna królowa: podaj wiersz od 1 do %2.", answer.number,
                    asked.row - 1);
      return "";
    case ExerciseKind::NextQueen:
      if (answer.number < 0 || answer.number > n())
        return i18n(
            "Kolumny są numerowane od 1 do %1; 0 znaczy, że w wierszu nie ma obiecującego "
            "pola.",
            n());
      return "";
    // The counts have no upper limit here: one that is too large is graded as wrong, not refused.
    default:
      if (answer.number < 0) return i18n("Liczba węzłów nie może być ujemna.");
      return "";
  }
}

Exercise::Graded Exercise::Grade(const Answer& answer, std::string time) {
  if (over()) return {false, true, i18n("Ćwiczenie jest zakończone.")};
  if (std::string hint = refusal(answer); !hint.empty()) return {false, true, std::move(hint)};
  // This reference is taken before the answer is recorded: the push_back below moves question() on
  // to the next one, or past the end after the last. The list of questions itself does not change,
  // so the reference stays good for the feedback.
  const ExerciseQuestion& asked = question();
  bool right = false;
  if (asked.takes_number()) {
    right = uint64_t(answer.number) == asked.number;
    // Any queen that attacks the square is a right answer; the why names the first one.
    if (asked.kind == ExerciseKind::Attacker && !right) {
      const int32_t row = int32_t(answer.number);
      // A queen attacks along a diagonal when the columns differ by as much as the rows. For a
      // square at row 5, column 4, a queen at row 2, column 1 gives shift 3 = 5 - 2, and one at
      // row 3, column 6 gives -2 = 3 - 5; both are right answers.
      const int32_t shift = asked.column - asked.columns[size_t(row)];
      right = shift == 0 || shift == asked.row - row || shift == row - asked.row;
    }
  } else {
    right = (answer.kind == Answer::Kind::Yes) == asked.yes;
  }
  answered_.push_back({answer, right, std::move(time)});
  // Only the feedback is held back: `right` is still returned to the caller, who must not show it
  // yet.
  if (setup_.results_at_end)
    return {right, false,
            i18n("Odpowiedź zapisana. Czy jest dobra, pokaże podsumowanie na końcu.")};
  // A right answer that is not the queen the walk finds first is named, before the one it finds.
  if (right && asked.kind == ExerciseKind::Attacker && uint64_t(answer.number) != asked.number) {
    const auto row = int32_t(answer.number);
    const bool column = asked.columns[size_t(row)] == asked.column;
    return {true, false,
            column ? i18n("Dobrze. Królowa z wiersza %1 też atakuje to pole, w tej samej kolumnie; "
                          "test obiecujący znajduje najpierw królową z wiersza %2.",
                          row, asked.number)
                   : i18n("Dobrze. Królowa z wiersza %1 też atakuje to pole, na tej samej "
                          "przekątnej; test obiecujący znajduje najpierw królową z wiersza %2.",
                          row, asked.number)};
  }
  return {right, false, right ? i18n("Dobrze. %1", asked.why) : i18n("Źle. %1", asked.why)};
}

uint64_t Exercise::right() const {
  uint64_t count = 0;
  for (const Answered& one : answered_) count += one.right;
  return count;
}

std::string Exercise::score_text() const {
  const size_t asked = answered_.size();
  // Adding half the divisor rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67. The
  // score is out of the questions answered so far, not the whole sheet, and is 0 before the first
  // answer.
  const uint64_t percent = asked ? (right() * 100 + asked / 2) / asked : 0;
  return i18n("Wynik: %1 z %2 (%3%).", right(), asked, percent);
}

std::string answer_text(const Exercise::Answer& answer) {
  switch (answer.kind) {
    case Exercise::Answer::Kind::Yes:
      return i18nc("odpowiedź", "Tak");
    case Exercise::Answer::Kind::No:
      return i18nc("odpowiedź", "Nie");
    case Exercise::Answer::Kind::Number:
      break;
  }
  return std::to_string(answer.number);
}
