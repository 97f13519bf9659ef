/*
 * Checks how exercise questions are drawn and graded. The right answers come from walks_answer,
 * which steps through the backtracking search with StepWalk or tests the placed queens directly,
 * so the stored solutions are not compared with themselves. An Exercise holds a current question:
 * Grade judges an answer and moves on, unless it refuses the answer, in which case the same
 * question waits. The tests loop on this until over() is true, and copy the exercise where they
 * want to try several answers to one question.
 */
#include "exercise.h"

#include <gtest/gtest.h>

#include <set>

#include "step_walk.h"

namespace {

using Answer = Exercise::Answer;

// No test here looks at the time of an answer, so one fixed text serves for all.
constexpr const char* kAt = "10:20:30";

Exercise exercise_of(int32_t n, uint64_t seed, int32_t count,
                     const std::string& student = "Anna Nowak", int32_t attempt = 1,
                     bool results_at_end = false) {
  return Exercise({.n = n,
                   .seed = seed,
                   .count = count,
                   .student = student,
                   .attempt = attempt,
                   .results_at_end = results_at_end},
                  "18.12.2026, 10:15:00");
}

// The walk at node k.
StepWalk walk_to(int32_t n, uint64_t k) {
  // Starts at the first node each time and steps forward. The loop looks only at the node number
  // and not at what Forward returns, so k must be a node the walk reaches.
  StepWalk walk(n);
  while (walk.node() < k) walk.Forward();
  return walk;
}

// The walk's own answer to a question, worked out from the walk alone.
Answer walks_answer(int32_t n, const ExerciseQuestion& question) {
  const auto number = [](uint64_t value) { return Answer{Answer::Kind::Number, int64_t(value)}; };
  const auto verdict = [](bool yes) { return Answer{yes ? Answer::Kind::Yes : Answer::Kind::No}; };
  switch (question.kind) {
    case ExerciseKind::Promising:
      // A solution counts as promising too: only NonPromising gives a no.
      return verdict(walk_to(n, question.node).verdict() != StepWalk::Verdict::NonPromising);
    case ExerciseKind::Attacker:
      return number(uint64_t(walk_to(n, question.node).attacker()));
    case ExerciseKind::NextQueen: {
      // The next node the walk checks in the row below is promising, or none of the row is.
      StepWalk walk = walk_to(n, question.node);
      // On a 4 × 4 board from node 2, a queen on row 1, column 1, the walk refuses columns 1 and 2
      // of row 2 and finds column 3 promising, so the answer is 3. Once the walk leaves the row
      // without such a square, the answer is 0.
      while (walk.Forward() && walk.depth() == question.row) {
        if (walk.verdict() != StepWalk::Verdict::NonPromising)
          return number(uint64_t(walk.columns()[question.row]));
      }
      return number(0);
    }
    case ExerciseKind::FirstSolution: {
      // Ends only on boards that have a solution, as the sizes used here do. For n = 4 it stops at
      // node 27.
      StepWalk walk(n);
      while (walk.verdict() != StepWalk::Verdict::Solution) walk.Forward();
      return number(walk.node());
    }
    case ExerciseKind::PromisingAtDepth: {
      StepWalk walk(n);
      uint64_t promising = 0;
      // The node the walk starts on is looked at before the first step, and the whole tree is
      // walked, not just the part up to the first solution.
      do {
        promising +=
            walk.depth() == question.row && walk.verdict() != StepWalk::Verdict::NonPromising;
      } while (walk.Forward());
      return number(promising);
    }
    case ExerciseKind::IsSolution: {
      // Row 1 has no queen above it, so the test starts at row 2. Columns are stored from index 1,
      // which is why the set below skips element 0.
      for (int32_t row = 2; row <= n; ++row)
        if (first_attacker(question.columns.data(), row)) return verdict(false);
      std::set<int32_t> columns(question.columns.begin() + 1, question.columns.begin() + n + 1);
      return verdict(columns.size() == size_t(n));
    }
  }
  return {};
}

}  // namespace

TEST(Exercise, TheQuestionsAreAFunctionOfBoardSeedAndCountAlone) {
  const std::vector<ExerciseQuestion> first = draw_exercise(8, 12345, 20);
  const std::vector<ExerciseQuestion> again = draw_exercise(8, 12345, 20);
  ASSERT_EQ(first.size(), 20u);
  for (size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(first[k].text, again[k].text) << k;
    EXPECT_EQ(first[k].columns, again[k].columns) << k;
    EXPECT_EQ(first[k].node, again[k].node) << k;
  }
  // Another seed, other questions; every kind among the first six, the first solution once.
  const std::vector<ExerciseQuestion> other = draw_exercise(8, 12346, 20);
  size_t same = 0;
  for (size_t k = 0; k < first.size(); ++k) same += first[k].text == other[k].text;
  // Two seeds may give the same wording here and there by chance, so fewer than half equal is
  // asked for, not none.
  EXPECT_LT(same, first.size() / 2);
  std::set<ExerciseKind> kinds;
  int first_solutions = 0;
  for (size_t k = 0; k < first.size(); ++k) {
    if (k < size_t(kExerciseKinds)) kinds.insert(first[k].kind);
    first_solutions += first[k].kind == ExerciseKind::FirstSolution;
  }
  EXPECT_EQ(kinds.size(), size_t(kExerciseKinds));
  EXPECT_EQ(first_solutions, 1);
  // The places are all over the tree: nodes in each third of 8 × 8's 15 721.
  std::set<uint64_t> thirds;
  // Dividing by one more than the last node keeps the result at 0, 1 or 2: node 15721 gives 47163
  // / 15722 = 2. Questions with node 0 are left out.
  for (const ExerciseQuestion& question : draw_exercise(8, 7, 50))
    if (question.node) thirds.insert(question.node * 3 / 15'722);
  EXPECT_EQ(thirds.size(), 3u);
  // The seed's numbers are the same on every machine and compiler: a question pinned.
  const ExerciseQuestion pinned = draw_exercise(8, 12345, 8)[3];
  // Comparing two calls in one run would miss a change in the drawing that affects both; the
  // literal text does not.
  EXPECT_EQ(pinned.text,
            "Królowe stoją w wierszach 1–6, jak na szachownicy. Pole w wierszu 7, kolumnie 8 "
            "jest atakowane. Z którego wiersza atakuje je królowa?");
  EXPECT_EQ(pinned.why,
            "5: królowa z wiersza 5 atakuje je na tej samej przekątnej; test obiecujący "
            "sprawdza wiersze od góry i tę królową znajduje pierwszą.");
}

TEST(Exercise, EveryKindIsGradedAgainstTheWalksOwnAnswer) {
  for (const int32_t n : {4, 5, 8}) {
    for (const uint64_t seed : {1u, 2u, 99u}) {
      SCOPED_TRACE(std::to_string(n) + ", seed " + std::to_string(seed));
      // wrong starts as a copy of right and gets one answer for each that right gets. The two stay
      // on the same question only because neither answer is refused.
      Exercise right = exercise_of(n, seed, 24), wrong = right;
      while (!right.over()) {
        const ExerciseQuestion& question = right.question();
        const Answer answer = walks_answer(n, question);
        const Exercise::Graded graded = right.Grade(answer, kAt);
        EXPECT_TRUE(graded.right) << question.text << " " << answer_text(answer);
        EXPECT_EQ(graded.feedback.rfind("Dobrze. ", 0), 0u) << graded.feedback;
        // A wrong answer within the question is graded wrong, and says the right one.
        Answer other = answer;
        if (other.kind == Answer::Kind::Number) {
          const bool row = question.kind == ExerciseKind::Attacker;
          other.number = row ? 0 : answer.number + 1;
          // The columns wrap within 0 to n: on 8 × 8 an answer of 8 becomes 0, since 9 would be
          // refused instead of graded wrong.
          if (question.kind == ExerciseKind::NextQueen)
            other.number = (answer.number + 1) % (n + 1);
          if (row) {
            // A row whose queen does not attack the square, if any.
            for (int32_t r = 1; r < question.row && other.number == 0; ++r) {
              // The queen attacks when the column distance is zero or equals the row distance in
              // either direction. For the square in row 7, column 8, a queen in row 5, column 6
              // has shift 2 = 7 - 5 and attacks.
              const int32_t shift = question.column - question.columns[size_t(r)];
              if (shift != 0 && shift != question.row - r && shift != r - question.row)
                other.number = r;
            }
            // If every queen above attacks the square, as when row 2 is asked about and there is
            // just one, no wrong row exists. The right answer is then given and the comparison
            // below is skipped.
            if (other.number == 0) other.number = answer.number;
          }
        } else {
          other.kind = answer.kind == Answer::Kind::Yes ? Answer::Kind::No : Answer::Kind::Yes;
        }
        const Exercise::Graded not_right = wrong.Grade(other, kAt);
        EXPECT_FALSE(not_right.refused) << not_right.feedback;
        if (other.kind != answer.kind || other.number != answer.number) {
          EXPECT_FALSE(not_right.right) << question.text << " " << answer_text(other);
          EXPECT_EQ(not_right.feedback, "Źle. " + question.why);
        }
      }
      EXPECT_EQ(right.right(), 24u);
      EXPECT_EQ(right.score_text(), "Wynik: 24 z 24 (100%).");
    }
  }
}

// "Which row's queen attacks the square?" takes any queen that attacks it, not only the first the
// walk finds: along its column and along either diagonal; a queen that does not is wrong.
TEST(Exercise, EveryAttackingQueenIsARightAnswer) {
  enum Way { Column, Falling, Rising };
  std::set<Way> seen;  // the ways a queen after the first attacker was graded right
  // Goes through seeds until all three directions have turned up, 200 at most, so the test does
  // not hang on what one particular seed draws.
  for (uint64_t seed = 1; seed <= 200 && seen.size() < 3; ++seed) {
    Exercise exercise = exercise_of(8, seed, 40);
    while (!exercise.over()) {
      const ExerciseQuestion& question = exercise.question();
      if (question.kind == ExerciseKind::Attacker) {
        const int32_t first = int32_t(question.number);
        for (int32_t r = 1; r < question.row; ++r) {
          const int32_t shift = question.column - question.columns[size_t(r)];
          const bool attacks = shift == 0 || shift == question.row - r || shift == r - question.row;
          // Grading moves an exercise on, so each row is tried on a fresh copy that still stands
          // at this question.
          Exercise trial = exercise;
          const Exercise::Graded graded = trial.Grade({Answer::Kind::Number, r}, kAt);
          EXPECT_EQ(graded.right, attacks) << question.text << " row " << r;
          // Its feedback names the row answered where it is right.
          if (attacks) {
            EXPECT_NE(graded.feedback.find("wiersza " + std::to_string(r)), std::string::npos)
                << graded.feedback;
          }
          // The first attacker is left out: accepting it would not show that later ones are
          // accepted as well.
          if (attacks && r != first)
            seen.insert(shift == 0 ? Column : shift == question.row - r ? Falling : Rising);
        }
      }
      // Only now does the exercise itself go on, after all rows have been tried on the copies.
      exercise.Grade(walks_answer(8, question), kAt);
    }
  }
  EXPECT_EQ(seen.size(), 3u) << "a later attacker along the column and along both diagonals";
}

TEST(Exercise, AnAnswerOutsideTheQuestionIsRefusedAndNotScored) {
  // Of 4 × 4 from seed 1, a question of each kind.
  Exercise exercise = exercise_of(4, 1, 6);
  std::set<ExerciseKind> seen;
  while (!exercise.over()) {
    const ExerciseQuestion question = exercise.question();
    seen.insert(question.kind);
    const size_t at = exercise.at();
    std::vector<std::pair<Answer, std::string>> outside;
    if (question.takes_number()) {
      outside.push_back({{Answer::Kind::Yes}, "Wpisz liczbę."});
    } else {
      outside.push_back({{Answer::Kind::Number, 3}, "Odpowiedz „Tak” albo „Nie”."});
    }
    // Queens stand only in the rows above the one asked about, so its own number is the first out
    // of range: for row 3 the hint says 1 to 2.
    if (question.kind == ExerciseKind::Attacker)
      outside.push_back({{Answer::Kind::Number, question.row},
                         "W wierszu " + std::to_string(question.row) +
                             " nie stoi żadna królowa: podaj wiersz od 1 do " +
                             std::to_string(question.row - 1) + "."});
    // On this 4 × 4 board 5 is the first column number that does not exist.
    if (question.kind == ExerciseKind::NextQueen)
      outside.push_back({{Answer::Kind::Number, 5},
                         "Kolumny są numerowane od 1 do 4; 0 znaczy, że w wierszu nie ma "
                         "obiecującego pola."});
    if (question.kind == ExerciseKind::FirstSolution)
      outside.push_back({{Answer::Kind::Number, -1}, "Liczba węzłów nie może być ujemna."});
    for (const auto& [answer, hint] : outside) {
      const Exercise::Graded graded = exercise.Grade(answer, kAt);
      EXPECT_TRUE(graded.refused) << question.text;
      EXPECT_EQ(graded.feedback, hint);
      EXPECT_EQ(exercise.at(), at) << "the question waits";
    }
    // The question still takes its right answer after the refusals, and the full score at the end
    // shows that none of them was counted.
    exercise.Grade(walks_answer(4, question), kAt);
  }
  EXPECT_EQ(seen.size(), size_t(kExerciseKinds));
  EXPECT_EQ(exercise.score_text(), "Wynik: 6 z 6 (100%).");
  // Once the exercise is over there is no question left to grade, so an answer is refused.
  EXPECT_TRUE(exercise.Grade({Answer::Kind::Yes}, kAt).refused);
}
