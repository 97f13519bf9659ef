#include "step_quiz.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Answer = StepQuiz::Answer;
using Kind = StepQuiz::Kind;

// The walk's next step, taken here node by node, as a reference: one node, or on to the next node
// where a queen stands.
StepWalk next_of(const StepWalk& walk, bool queen_step) {
  StepWalk next = walk;
  next.Forward();
  while (queen_step && next.verdict() == StepWalk::Verdict::NonPromising && next.Forward()) {
  }
  return next;
}

bool attacks(const StepWalk& at, int32_t row) {
  const int32_t depth = at.depth(), d = at.columns()[depth] - at.columns()[row];
  return d == 0 || d == depth - row || d == row - depth;
}

// Every answer to the step's questions graded against the reference: the right one right, the
// others wrong.
void check_questions(const StepWalk& walk, bool queen_step) {
  const StepWalk next = next_of(walk, queen_step);
  const int32_t n = walk.n(), depth = next.depth(), column = next.columns()[depth];
  const bool stands = next.verdict() != StepWalk::Verdict::NonPromising;
  StepQuiz quiz;
  const auto ask = [&] { ASSERT_TRUE(quiz.Ask(walk, queen_step)); };
  ask();
  if (!queen_step) {
    ASSERT_EQ(quiz.question().kind, Kind::Promising);
    ASSERT_EQ(quiz.question().row, depth);
    ASSERT_EQ(quiz.question().column, column);
    EXPECT_FALSE(quiz.Grade({stands ? Answer::Kind::No : Answer::Kind::Yes}).right);
    ask();
    const StepQuiz::Graded graded = quiz.Grade({stands ? Answer::Kind::Yes : Answer::Kind::No});
    EXPECT_TRUE(graded.right);
    EXPECT_EQ(graded.step_shown, stands);
    if (stands) return;
    ASSERT_EQ(quiz.question().kind, Kind::Attacker);
    EXPECT_FALSE(quiz.Takes(Answer::Kind::Nowhere)) << "„Nigdzie” names no queen";
    for (int32_t r = 1; r < depth; ++r) {
      EXPECT_EQ(quiz.Grade({Answer::Kind::Number, r}).right, attacks(next, r)) << "row " << r;
      ask();
      quiz.Grade({Answer::Kind::No});
      EXPECT_EQ(quiz.Grade({Answer::Kind::Square, r, next.columns()[r]}).right, attacks(next, r));
      ask();
      quiz.Grade({Answer::Kind::No});
    }
    EXPECT_FALSE(quiz.Grade({Answer::Kind::Number, depth}).right);
    return;
  }
  ASSERT_EQ(quiz.question().kind, Kind::NextQueen);
  // Under a queen just put, the next row; else the same row, unless the walk goes back further.
  const int32_t row = walk.depth() + (walk.verdict() == StepWalk::Verdict::Promising ? 1 : 0);
  ASSERT_EQ(quiz.question().row, row);
  if (stands && depth == row) {
    for (int32_t c = 1; c <= n; ++c) {
      EXPECT_EQ(quiz.Grade({Answer::Kind::Square, row, c}).right, c == column);
      ask();
    }
    EXPECT_FALSE(quiz.Grade({Answer::Kind::Nowhere}).right);
    ask();
    const StepQuiz::Graded typed = quiz.Grade({Answer::Kind::Number, column});
    EXPECT_TRUE(typed.right);
    EXPECT_TRUE(typed.step_shown);
    return;
  }
  EXPECT_FALSE(quiz.Grade({Answer::Kind::Square, row, 1}).right);
  ask();
  const StepQuiz::Graded gone_back = quiz.Grade({Answer::Kind::Nowhere});
  EXPECT_TRUE(gone_back.right);
  // A row just below a queen put has no promising square at all; the row being left, none left.
  const bool below = walk.verdict() == StepWalk::Verdict::Promising;
  // Where the walk goes back to a row, the verdict opens the question of that row.
  const std::string said = stands ? quiz.question().text : gone_back.feedback;
  EXPECT_NE(said.find(below ? " nie ma obiecującego pola" : " nie ma już obiecującego pola"),
            std::string::npos)
      << said;
  if (!stands) {
    EXPECT_TRUE(gone_back.step_shown) << "the walk's end";
    return;
  }
  EXPECT_FALSE(gone_back.step_shown);
  ASSERT_EQ(quiz.question().kind, Kind::BackRow);
  EXPECT_FALSE(quiz.Takes(Answer::Kind::Nowhere)) << "„Nigdzie” names no row";
  EXPECT_FALSE(quiz.Grade({Answer::Kind::Number, depth + 1}).right);
  ask();
  quiz.Grade({Answer::Kind::Nowhere});
  const StepQuiz::Graded back = quiz.Grade({Answer::Kind::Square, depth, 1});
  EXPECT_TRUE(back.right);
  // The rows left without a promising column, from the one below the row gone back to.
  const std::string rows =
      row == depth + 1 ? "w wierszu " + std::to_string(row)
                       : "w wierszach " + std::to_string(depth + 1) + "–" + std::to_string(row);
  EXPECT_NE(back.feedback.find(rows + " nie zostało"), std::string::npos) << back.feedback;
  EXPECT_TRUE(back.step_shown);
  EXPECT_EQ(quiz.after().node(), next.node());
}

TEST(StepQuiz, EveryNodeOfSmallBoardsAndItsRightAnswers) {
  for (int32_t n = 4; n <= 7; ++n) {
    StepWalk walk(n);
    do {
      SCOPED_TRACE(testing::Message() << "n = " << n << ", node " << walk.node());
      if (walk.next_row() == 0) break;
      check_questions(walk, false);
      check_questions(walk, true);
      if (HasFailure()) return;
    } while (walk.Forward());
  }
}

TEST(StepQuiz, RandomNodesOfLargerBoards) {
  std::mt19937 random(3);
  for (int32_t n = 8; n <= 19; ++n) {
    StepWalk walk(n);
    for (int trial = 0; trial < 20; ++trial) {
      for (auto k = random() % 5000; k > 0; --k) walk.Forward();
      if (walk.next_row() == 0) break;
      SCOPED_TRACE(testing::Message() << "n = " << n << ", node " << walk.node());
      check_questions(walk, false);
      check_questions(walk, true);
    }
  }
}

TEST(StepQuiz, TheQuestionsFeedbackAndScoreInWords) {
  StepWalk walk(4);
  for (int k = 0; k < 2; ++k) walk.Forward();  // row 2, column 1: refused
  StepQuiz quiz;
  ASSERT_TRUE(quiz.Ask(walk, false));
  EXPECT_EQ(quiz.question().text, "Czy pole w wierszu 2, kolumnie 2 jest obiecujące?");
  StepQuiz::Graded graded = quiz.Grade({Answer::Kind::Yes});
  EXPECT_EQ(graded.feedback, "") << "the verdict belongs to the question it opens";
  EXPECT_EQ(quiz.question().text, "Źle: to pole jest atakowane. Która królowa je atakuje?");
  graded = quiz.Grade({Answer::Kind::Number, 1});
  EXPECT_EQ(graded.feedback, "Dobrze: atakuje je królowa z wiersza 1, na tej samej przekątnej.");
  EXPECT_EQ(quiz.score_text(), "Dobre odpowiedzi: 1 z 2");
  EXPECT_EQ(quiz.summary_text(),
            "Pytania o obiecujące pole: 0 dobrze z 1; o atakującą królową: 1 z 1.");

  // Row 3, column 3 under queens at 1 and 3: the queens of both rows attack it.
  walk = StepWalk(4);
  while (!(walk.depth() == 3 && walk.columns()[3] == 2)) walk.Forward();
  ASSERT_TRUE(quiz.Ask(walk, false));
  quiz.Grade({Answer::Kind::No});
  EXPECT_EQ(quiz.Grade({Answer::Kind::Number, 2}).feedback,
            "Dobrze: ta królowa też je atakuje, ale test obiecujący znajduje najpierw królową z "
            "wiersza 1, na tej samej przekątnej.");
  ASSERT_TRUE(quiz.Ask(walk, false));
  quiz.Grade({Answer::Kind::No});
  // Answers that name no queen are refused with a hint, unscored, and the question waits.
  const std::string score = quiz.score_text();
  for (const auto& [answer, hint] : std::vector<std::pair<Answer, std::string>>{
           {{Answer::Kind::Square, 1, 2},
            "Na tym polu nie stoi królowa: kliknij jedną z królowych w wierszach 1–2 albo wpisz "
            "numer jej wiersza."},
           {{Answer::Kind::Number, 3},
            "W wierszu 3 nie stoi żadna królowa: wskaż jedną z królowych w wierszach 1–2."},
           {{Answer::Kind::Number, 9},
            "W wierszu 9 nie stoi żadna królowa: wskaż jedną z królowych w wierszach 1–2."}}) {
    const StepQuiz::Graded refused = quiz.Grade(answer);
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(refused.feedback, hint);
    EXPECT_TRUE(quiz.waiting());
  }
  EXPECT_EQ(quiz.score_text(), score);
  // Asked again at the same node, the question is practice.
  EXPECT_EQ(quiz.Grade({Answer::Kind::Square, 1, 1}).feedback,
            std::string("Dobrze: atakuje je królowa z wiersza 1, na tej samej przekątnej. ") +
                StepQuiz::kScoredBefore);

  walk = StepWalk(4);
  walk.Forward();  // the queen of row 1 in column 1
  ASSERT_TRUE(quiz.Ask(walk, true));
  EXPECT_EQ(quiz.question().text,
            "Gdzie stanie następna królowa? Wskaż pole w wierszu 2 albo odpowiedz „Nigdzie — "
            "wracamy”.");
  graded = quiz.Grade({Answer::Kind::Square, 2, 2});
  EXPECT_FALSE(graded.right);
  EXPECT_EQ(graded.feedback,
            "Źle: następna królowa stanie na polu w wierszu 2, kolumnie 3 — pierwszym obiecującym "
            "(kolumny sprawdzamy od lewej).");
  // A square of another row, or a column off the board, is no answer to where the queen goes.
  ASSERT_TRUE(quiz.Ask(walk, true));
  EXPECT_EQ(quiz.Grade({Answer::Kind::Square, 3, 1}).feedback,
            "Wskaż pole w wierszu 2 albo odpowiedz „Nigdzie — wracamy”.");
  EXPECT_EQ(quiz.Grade({Answer::Kind::Number, 5}).feedback, "Kolumny są numerowane od 1 do 4.");
  EXPECT_TRUE(quiz.Grade({Answer::Kind::Number, 3}).right);
  quiz.Restart();
  EXPECT_EQ(quiz.score_text(), "Dobre odpowiedzi: 0 z 0");
  EXPECT_EQ(quiz.summary_text(), "Nie było jeszcze pytań.");
}

}  // namespace
