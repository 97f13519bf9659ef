// The step session's quiz: each question scored once, the answer typed, and the quiz only for a
// method that has questions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "session_harness.h"

namespace {

// Each question is scored once: a step forward while one waits asks nothing again and moves
// nothing, for the node's question, its follow-up and a queen's step alike; a step back leaves
// the question unscored.
TEST(StepSession, AQuestionWaitingIsScoredOnceWhateverIsPressed) {
  using Kind = StepQuiz::Answer::Kind;
  Session s(8);
  StepSession& session = s.session;
  session.SetQuiz(true);
  const auto pressed_again = [&] {
    const std::string asked = session.quiz().question().text;
    const StepSession::Outcome again = session.Step(true);
    EXPECT_FALSE(again.moved);
    EXPECT_EQ(again.message, StepQuiz::kAnswerFirst);
    EXPECT_EQ(session.quiz().question().text, asked);
  };
  session.Step(true);  // is node 2, row 1, column 1, promising?
  pressed_again();
  session.Answer({Kind::Yes});
  session.Step(true);  // node 3, row 2, column 1: attacked
  pressed_again();
  session.Answer({Kind::No});
  ASSERT_EQ(session.quiz().question().kind, StepQuiz::Kind::Attacker);
  pressed_again();
  EXPECT_EQ(session.quiz().score_text(), "Dobre odpowiedzi: 2 z 2");
  session.Step(false);
  EXPECT_FALSE(session.quiz().waiting());
  EXPECT_EQ(steps_of(session.walk()).node(), 1u);
  EXPECT_EQ(session.quiz().score_text(), "Dobre odpowiedzi: 2 z 2");

  session.set_step_size(StepSession::StepSize::Queen);
  session.Step(true);  // where does the queen of row 1 stand?
  pressed_again();
  session.Answer({Kind::Square, 1, 1});
  EXPECT_EQ(session.quiz().score_text(), "Dobre odpowiedzi: 3 z 3");
  EXPECT_EQ(steps_of(session.walk()).node(), 2u);
}

// "Sprawdź się" asks about backtracking's steps alone: a method without questions switches it
// off, and it stays off on the way back; an answer typed keeps two digits, and a question left
// drops them.
TEST(StepSession, TheQuizIsOffForAMethodWithoutQuestionsAndTakesTwoDigits) {
  Session s(8);
  StepSession& session = s.session;
  session.SetQuiz(true);
  session.SetMethod(SearchMethod::WholeTree);
  EXPECT_FALSE(session.quiz_on());
  EXPECT_FALSE(session.quiz_view().offered);
  session.SetMethod(SearchMethod::Backtracking);
  EXPECT_FALSE(session.quiz_on());
  EXPECT_TRUE(session.quiz_view().offered);
  TreeScenes scenes;
  EXPECT_FALSE(session.Present(scenes, 1e9).quiz.on);

  session.SetQuiz(true);
  session.set_step_size(StepSession::StepSize::Queen);
  session.Step(true);  // where does the queen of row 1 stand?
  ASSERT_TRUE(session.quiz().waiting());
  for (int digit : {1, 2, 3}) session.TypeDigit(digit);
  EXPECT_EQ(session.typed(), "12");
  EXPECT_EQ(session.quiz_view().typed, "Twoja odpowiedź: 12");
  session.EraseDigit();
  EXPECT_EQ(session.typed(), "1");
  session.LeaveQuestion();
  EXPECT_EQ(session.typed(), "");
}

// A node's question is scored the first time it is answered in a round, however the walk comes
// back to it: a step back, a jump to the start, the same size begun again. Asked again, it is
// graded for practice and says so; the queen's question at the node is a question of its own.
TEST(StepSession, EachQuestionIsScoredOnceARound) {
  using Kind = StepQuiz::Answer::Kind;
  Session s(8);
  StepSession& session = s.session;
  session.SetQuiz(true);
  session.Step(true);  // is node 2, row 1, column 1, promising?
  EXPECT_TRUE(session.Answer({Kind::Yes}).scored);
  EXPECT_EQ(session.quiz().score_text(), "Dobre odpowiedzi: 1 z 1");
  const std::vector<std::function<void()>> back = {
      [&] { session.Step(false); },
      [&] { session.ToStart(); },
      [&] { session.SetSize(8); },
  };
  for (size_t way = 0; way < back.size(); ++way) {
    back[way]();
    ASSERT_EQ(steps_of(session.walk()).node(), 1u) << way;
    session.Step(true);
    ASSERT_TRUE(session.quiz().waiting()) << way;
    const StepQuiz::Graded again = session.Answer({Kind::Yes});
    EXPECT_TRUE(again.right) << way;
    EXPECT_FALSE(again.scored) << way;
    EXPECT_NE(again.feedback.find(StepQuiz::kScoredBefore), std::string::npos) << way;
    EXPECT_EQ(session.quiz().score_text(), "Dobre odpowiedzi: 1 z 1") << way;
  }
  session.ToStart();
  session.set_step_size(StepSession::StepSize::Queen);
  session.Step(true);  // where does the queen of row 1 stand?
  EXPECT_TRUE(session.Answer({Kind::Square, 1, 1}).scored);
  EXPECT_EQ(session.quiz().score_text(), "Dobre odpowiedzi: 2 z 2");
  // A new round scores from nothing, every question anew.
  session.SetQuiz(true);
  session.ToStart();
  session.set_step_size(StepSession::StepSize::Node);
  session.Step(true);
  EXPECT_TRUE(session.Answer({Kind::Yes}).scored);
  EXPECT_EQ(session.quiz().score_text(), "Dobre odpowiedzi: 1 z 1");
}

}  // namespace
