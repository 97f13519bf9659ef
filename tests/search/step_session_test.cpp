/*
 * Drives a step session through its commands and checks where the walk stands, what message comes
 * back and whether the tree had to be counted. A command that cannot be carried out reports that
 * nothing moved and leaves the walk in place. Small boards have a count table from the start,
 * while the 14 × 14 board begins without one, which separates the commands that need a count from
 * those that manage by walking. Most tests issue a chain of commands to one session, so each
 * expectation depends on the node reached by the commands before it.
 */
#include "step_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "method_texts.h"
#include "session_harness.h"
#include "step_texts.h"
#include "walk_of.h"

namespace {

TEST(StepSession, StepsOfEachSizeBothWays) {
  Session s(4);
  StepSession& session = s.session;
  EXPECT_EQ(s.status(), "Węzeł 1 z 61: korzeń");
  EXPECT_FALSE(session.Step(false).moved);
  // The root is node 1, so 26 steps lead to node 27.
  for (int k = 0; k < 26; ++k) ASSERT_TRUE(session.Step(true).moved);
  EXPECT_EQ(s.status(), "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1");
  EXPECT_EQ(s.queens(), (std::vector<int32_t>{2, 4, 1, 3}));
  EXPECT_TRUE(session.ToEnd().moved);
  EXPECT_EQ(steps_of(session.walk()).node(), 61u);
  EXPECT_TRUE(session.at_end());
  EXPECT_FALSE(session.Step(true).moved);
  EXPECT_TRUE(session.ToStart().moved);
  EXPECT_EQ(steps_of(session.walk()).node(), 1u);

  session.set_step_size(StepSession::StepSize::Queen);
  session.Step(true);
  EXPECT_EQ(s.status(), "Węzeł 2 z 61: wiersz 1, kolumna 1, obiecujący");
  // Nodes 3 and 4, columns 1 and 2 of row 2, are attacked by the queen in column 1, so a queen's
  // step passes over them to node 5. The step back passes over them again.
  session.Step(true);
  EXPECT_EQ(s.status(), "Węzeł 5 z 61: wiersz 2, kolumna 3, obiecujący");
  session.Step(false);
  EXPECT_EQ(steps_of(session.walk()).node(), 2u);

  session.set_step_size(StepSession::StepSize::Solution);
  EXPECT_TRUE(session.Step(true).moved);
  EXPECT_EQ(steps_of(session.walk()).node(), 27u);
  session.Step(true);
  EXPECT_EQ(s.status(), "Węzeł 39 z 61: wiersz 4, kolumna 2, rozwiązanie nr 2");
  // Node 39 holds the last of the two solutions, so the step is refused with a message instead of
  // running on to node 61.
  const StepSession::Outcome past = session.Step(true);
  EXPECT_FALSE(past.moved);
  EXPECT_EQ(past.message, "Po tym węźle nie ma już rozwiązań.");
  EXPECT_EQ(session.PreviousSolution().message, "");
  EXPECT_EQ(steps_of(session.walk()).node(), 27u);
  // The walk is now on the first solution itself, which does not count as one before it.
  const StepSession::Outcome before = session.PreviousSolution();
  EXPECT_FALSE(before.moved);
  EXPECT_EQ(before.message, "Przed tym węzłem nie ma rozwiązań.");
  EXPECT_EQ(steps_of(session.walk()).node(), 27u);
}

TEST(StepSession, TypedNumbersAndTheirMessages) {
  Session s(4);
  StepSession& session = s.session;
  struct Case {
    bool node;
    std::string typed;
    uint64_t reached;  // the node after it
    std::string message;
  };
  // The cases share one session and their order matters: a refused entry must leave the node
  // reached by the case before it, such as 12 after "12". The number 18446744073709551616 is 2^64,
  // one more than 64 bits hold; wrapped round it would be 0, and the message shows it unchanged.
  const Case cases[] = {
      {true, "27", 27, ""},
      {true, " 12\t", 12, ""},  // blanks around a number are no part of it
      {true, "abc", 12, "„abc” nie jest liczbą całkowitą. Wpisz numer od 1 do 61."},
      {true, "0", 12,
       "Drzewo ma 61 węzłów, więc nie ma węzła o numerze 0. Wpisz numer od 1 do 61."},
      {true, "18446744073709551616", 12,
       "Drzewo ma 61 węzłów, więc nie ma węzła o numerze 18446744073709551616. Wpisz numer od 1 "
       "do 61."},
      {true, "", 12, "Wpisz numer węzła od 1 do 61."},
      {false, "2", 39, ""},
      {false, " 1 ", 27, ""},
      {false, "3", 27,
       "Szachownica 4 × 4 ma 2 rozwiązania, więc nie ma rozwiązania o numerze 3. Wpisz numer od "
       "1 do 2."},
  };
  for (const Case& c : cases) {
    const StepSession::Outcome outcome =
        c.node ? session.GoToTypedNode(c.typed) : session.GoToTypedSolution(c.typed);
    EXPECT_EQ(outcome.message, c.message) << c.typed;
    EXPECT_EQ(steps_of(session.walk()).node(), c.reached) << c.typed;
  }
  // A new size starts at its root, and its numbers are its own.
  session.SetSize(8);
  EXPECT_EQ(s.status(), "Węzeł 1 z 15721: korzeń");
  session.GoToTypedSolution("92");
  EXPECT_EQ(s.queens(), (std::vector<int32_t>{8, 4, 1, 3, 6, 2, 7, 5}));
}

TEST(StepSession, ANodeByItsPath) {
  Session s(8);
  StepSession& session = s.session;
  // A path gives the column of the queen in each row from row 1 down, so the empty path is the
  // root.
  EXPECT_TRUE(session.GoToPath({1, 4, 2}).moved);
  EXPECT_EQ(s.queens(), (std::vector<int32_t>{1, 4, 2}));
  EXPECT_TRUE(session.GoToPath({}).moved);
  EXPECT_EQ(steps_of(session.walk()).node(), 1u);
  // Nine columns are one more than the board has rows.
  EXPECT_FALSE(session.GoToPath(std::vector<int32_t>(9, 1)).moved);
}

TEST(StepSession, AStoppedCountLeavesTheNodeAsItWas) {
  Session s(14);
  StepSession& session = s.session;
  EXPECT_EQ(s.counts, 0);  // too large to be counted on arrival
  EXPECT_EQ(s.status(), "Węzeł 1 z …: korzeń");
  // Three steps from the root lead to node 4, where the walk must still be after the refused
  // commands below.
  for (int k = 0; k < 3; ++k) session.Step(true);
  s.stop_counts = true;
  // The unary plus turns each lambda into a plain function pointer. Lambdas have distinct types,
  // and the braced list needs a single one.
  for (const auto& command : {+[](StepSession& x) { return x.ToEnd(); },
                              +[](StepSession& x) { return x.GoToTypedNode("100"); },
                              +[](StepSession& x) { return x.GoToTypedSolution("1"); },
                              +[](StepSession& x) {
                                return x.GoToPath({2, 4});
                              },
                              +[](StepSession& x) { return x.CountTree(); }}) {
    const StepSession::Outcome outcome = command(session);
    EXPECT_FALSE(outcome.moved);
    EXPECT_EQ(outcome.message, "Liczenie przerwano; węzeł się nie zmienił.");
    EXPECT_EQ(steps_of(session.walk()).node(), 4u);
  }
  // The number of fundamental solutions has no value until the tree is counted.
  EXPECT_FALSE(session.fundamental());
  // A solution close by is found by walking, without counting.
  const int counts = s.counts;
  EXPECT_TRUE(session.NextSolution().moved);
  EXPECT_EQ(s.counts, counts);
  EXPECT_EQ(steps_of(session.walk()).verdict(), StepWalk::Verdict::Solution);
  // The walk stands on a solution, but the numbers of its images are not known while the tree is
  // uncounted.
  EXPECT_TRUE(session.image_numbers().empty());
  s.stop_counts = false;
  // Counting fills in the totals without moving the walk, which is still on its first solution
  // below.
  EXPECT_FALSE(session.CountTree().moved);
  EXPECT_EQ(session.fundamental(), 45752u);
  EXPECT_EQ(session.total(), 377901399u);
  EXPECT_EQ(steps_of(session.walk()).solutions(), 1u);
}

TEST(StepSession, TheWalkToANearbySolutionEndsWithoutCounting) {
  Session s(14);
  StepSession& session = s.session;
  // With counts stopped, a command that relied on one would fail here. The zero at the end says
  // more: none was even asked for, since the harness also counts refused requests.
  s.stop_counts = true;
  EXPECT_EQ(session.PreviousSolution().message, "Przed tym węzłem nie ma rozwiązań.");
  ASSERT_TRUE(session.NextSolution().moved);
  const uint64_t first = steps_of(session.walk()).node();
  ASSERT_TRUE(session.NextSolution().moved);
  EXPECT_TRUE(session.PreviousSolution().moved);
  EXPECT_EQ(steps_of(session.walk()).node(), first);
  EXPECT_EQ(steps_of(session.walk()).solutions(), 1u);
  EXPECT_EQ(s.counts, 0);
}

TEST(StepSession, ASolutionsImagesAndTheFundamentalCount) {
  Session s(8);
  StepSession& session = s.session;
  EXPECT_EQ(session.fundamental(), 12u);
  EXPECT_TRUE(session.image_numbers().empty());
  session.NextSolution();
  // Turning and mirroring the first solution gives eight different boards, listed by their numbers
  // in the walk's order, its own included.
  EXPECT_EQ(session.image_numbers(), (std::vector<uint64_t>{1, 4, 22, 33, 60, 71, 89, 92}));
  // Images are indexed from 0, so 7 is the last in the list, solution 92, and 8 is past its end.
  // Mirrored left to right, column c becoming 9 − c, the queens 8 4 1 3 6 2 7 5 of solution 92
  // give 1 5 8 6 3 7 2 4.
  EXPECT_TRUE(session.GoToImage(7).moved);
  EXPECT_EQ(steps_of(session.walk()).solutions(), 92u);
  EXPECT_EQ(s.queens(), (std::vector<int32_t>{8, 4, 1, 3, 6, 2, 7, 5}));
  EXPECT_EQ(session.image_numbers().size(), 8u);
  EXPECT_FALSE(session.GoToImage(8).moved);
  session.SetSize(4);
  session.NextSolution();
  EXPECT_EQ(session.fundamental(), 1u);
  // The two solutions of the 4 × 4 board are images of each other. Its eight symmetries give just
  // these two boards, and repeats are listed once.
  EXPECT_EQ(session.image_numbers(), (std::vector<uint64_t>{1, 2}));
}

TEST(StepSession, PlayingWalksToTheEndAndTheTotalIsKnownThere) {
  Session s(14);
  StepSession& session = s.session;
  s.stop_counts = true;
  EXPECT_FALSE(session.total());
  session.SetSize(4);
  // `Play` takes at most the given number of steps and returns false once the walk is at its end:
  // ten steps go from node 1 to 11, and a thousand stop at node 61.
  EXPECT_TRUE(session.Play(10));
  EXPECT_EQ(steps_of(session.walk()).node(), 11u);
  EXPECT_FALSE(session.Play(1000));
  EXPECT_EQ(steps_of(session.walk()).node(), 61u);
  EXPECT_EQ(session.total(), 61u);
}

// Walked to its end without a table, the walk has found its total itself.
TEST(StepSession, TheEndOfAnUncountedWalkSaysItsTotal) {
  SearchRecorder<FastSearch> tables;
  StepSession session(
      tables, [](int32_t) { return nullptr; }, 5);
  EXPECT_FALSE(session.total());
  // The body is empty because the call in the condition does the walking.
  while (session.Play(1'000)) {
  }
  EXPECT_EQ(node_text(steps_of(session.walk()), session.total()),
            "Węzeł 221 z 221: wiersz 2, kolumna 5, nieobiecujący");
}

// The methods without backtracking take the walk's commands, a check a step.
TEST(StepSession, TheMethodsWithoutBacktrackingTakeTheSameCommands) {
  struct Case {
    SearchMethod method;
    const char* first_solution;   // its status
    const char* second_solution;  // the next one's
    const char* last;             // the last check's
    const char* after_last;       // the message past the last solution
    const char* before_first;     // and before the first
  };
  // The whole tree has 1 + 4 + 16 + 64 + 256 = 341 nodes, and there are 4! = 24 arrangements. The
  // first solution, 2 4 1 3, is arrangement 11: six begin with 1, four more with 2 1 or 2 3, and
  // it comes next.
  for (const Case& c :
       {Case{SearchMethod::WholeTree, "Węzeł 155 z 341: wiersz 4, kolumna 3, rozwiązanie nr 1",
             "Węzeł 191 z 341: wiersz 4, kolumna 2, rozwiązanie nr 2",
             "Węzeł 341 z 341: wiersz 4, kolumna 4, nie jest rozwiązaniem",
             "Po tym węźle nie ma już rozwiązań.", "Przed tym węzłem nie ma rozwiązań."},
        Case{SearchMethod::Arrangements, "Ustawienie 11 z 24: rozwiązanie nr 1",
             "Ustawienie 14 z 24: rozwiązanie nr 2", "Ustawienie 24 z 24: nie jest rozwiązaniem",
             "Po tym ustawieniu nie ma już rozwiązań.",
             "Przed tym ustawieniem nie ma rozwiązań."}}) {
    SCOPED_TRACE(method_name(c.method));
    Session s(4);
    StepSession& session = s.session;
    // Moves off the root first, so that the change of method is seen to begin a new walk at check
    // 1 while keeping the board's size.
    session.Step(true);
    EXPECT_TRUE(session.SetMethod(c.method).moved);
    ASSERT_TRUE(checks_of(session.walk()));
    // Asks the session for its walk on every call, so the text follows the commands in between.
    const auto status = [&] { return check_text(*checks_of(session.walk())); };
    EXPECT_EQ(session.n(), 4);
    EXPECT_EQ(checks_of(session.walk())->check(), 1u);
    EXPECT_FALSE(session.Step(false).moved);
    while (!checks_of(session.walk())->solution()) ASSERT_TRUE(session.Step(true).moved);
    EXPECT_EQ(status(), c.first_solution);
    EXPECT_EQ(session.PreviousSolution().message, c.before_first);
    EXPECT_EQ(status(), c.first_solution);
    EXPECT_TRUE(session.NextSolution().moved);
    EXPECT_EQ(status(), c.second_solution);
    EXPECT_TRUE(session.PreviousSolution().moved);
    EXPECT_EQ(status(), c.first_solution);
    EXPECT_TRUE(session.ToEnd().moved);
    EXPECT_TRUE(session.at_end());
    EXPECT_EQ(status(), c.last);
    EXPECT_EQ(session.NextSolution().message, c.after_last);
    EXPECT_TRUE(session.PreviousSolution().moved);
    EXPECT_EQ(checks_of(session.walk())->solutions(), 2u);
    EXPECT_TRUE(session.GoToTypedSolution("1").moved);
    EXPECT_EQ(status(), c.first_solution);
    EXPECT_TRUE(session.GoToTypedNode("2").moved);
    EXPECT_EQ(checks_of(session.walk())->check(), 2u);
    // 400 is beyond both the 341 nodes and the 24 arrangements.
    EXPECT_FALSE(session.GoToTypedNode("400").moved);
    EXPECT_TRUE(session.ToStart().moved);
    session.set_step_size(StepSession::StepSize::Solution);
    EXPECT_TRUE(session.Step(true).moved);
    EXPECT_EQ(status(), c.first_solution);
    // The step size is still a solution, yet playing goes past the second one and ends on the last
    // check, which is no solution.
    EXPECT_FALSE(session.Play(1000));
    EXPECT_EQ(status(), c.last);
    EXPECT_EQ(checks_of(session.walk())->solutions(), 2u);
    session.SetSize(5);
    EXPECT_EQ(session.method(), c.method);
    EXPECT_EQ(checks_of(session.walk())->check(), 1u);
    // `status` reads the walk as backtracking's, so it is used again only after the method is
    // changed back.
    EXPECT_TRUE(session.SetMethod(SearchMethod::Backtracking).moved);
    EXPECT_FALSE(checks_of(session.walk()));
    EXPECT_EQ(s.status(), "Węzeł 1 z 221: korzeń");
  }
}

TEST(StepSession, ABigBoardsTreeTellsItsSolutionsOnceCounted) {
  Session s(14);
  StepSession& session = s.session;
  session.SetMethod(SearchMethod::WholeTree);
  // The typed number is too long for 64 bits, while the tree's own size, the sum of 14^k for k
  // from 0 to 14, fits.
  EXPECT_EQ(session.GoToTypedNode("2088331858752553232964200").message,
            "Drzewo ma 11966776581370171 węzłów, więc nie ma węzła o numerze "
            "2088331858752553232964200. Wpisz numer od 1 do 11966776581370171.");
  // The last node is reached without a count, so the number of solutions passed on the way is
  // unknown, and the text says so instead of giving a number.
  EXPECT_TRUE(session.ToEnd().moved);
  EXPECT_EQ(check_counters_text(*checks_of(session.walk())),
            "Sprawdzone węzły: 11966776581370171, rozwiązania: będą znane po policzeniu drzewa");
  EXPECT_EQ(s.counts, 0);
  // The first solution is found by a search from the root, numbered by the count kept along.
  EXPECT_TRUE(session.ToStart().moved);
  EXPECT_TRUE(session.NextSolution().moved);
  EXPECT_EQ(checks_of(session.walk())->solutions(), 1u);
  EXPECT_EQ(s.counts, 0);
  session.CountTree();
  // The earlier commands asked for no count, so this is the session's first.
  EXPECT_EQ(s.counts, 1);
  // The same jump as before, but with the tree counted it now knows how many solutions lie before
  // the end.
  session.ToEnd();
  EXPECT_EQ(checks_of(session.walk())->solutions(), 365596u);
}

}  // namespace

namespace {}  // namespace
