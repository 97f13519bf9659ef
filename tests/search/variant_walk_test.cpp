// The walk of a variant as the step window takes it: its commands, board, tree and listing.
#include "variant_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_marks.h"
#include "polish_texts.h"
#include "session_harness.h"
#include "variant_count.h"
#include "variant_texts.h"

namespace {

SearchVariant forward(bool fewest = false) {
  SearchVariant variant;
  variant.forward_checking = true;
  variant.fewest_free_first = fewest;
  return variant;
}

SearchVariant columns_only() {
  SearchVariant variant;
  variant.falling_diagonal = variant.rising_diagonal = false;
  return variant;
}

const VariantStepWalk& steps(const StepSession& session) {
  return dynamic_cast<const VariantWalk&>(session.walk()).steps();
}

PlaceView present(StepSession& session) {
  TreeScenes scenes;
  return session.Present(scenes, 1e9);
}

}  // namespace

// Every command lands where stepping node by node does, and the totals are the count's.
TEST(VariantWalk, JumpsLandWhereStepsDo) {
  SearchVariant middle = forward(true);
  middle.order = ColumnOrder::FromMiddle;
  SearchVariant fixed = columns_only();
  fixed.fixed = {{2, 3}};
  for (const auto& [n, variant] : {std::pair{6, middle}, std::pair{5, fixed}}) {
    SCOPED_TRACE(variant_words(variant));
    Session harness(n);
    StepSession& session = harness.session;
    session.SetVariant(variant);
    const VariantFigures counted = count_variant(n, variant, 1);
    ASSERT_EQ(session.total(), BigCount(counted.checked));
    // Stepping records each node's square and the solution it is.
    std::vector<std::pair<int32_t, int32_t>> squares{{0, 0}};
    std::vector<uint64_t> solution_nodes;
    while (!session.at_end()) {
      ASSERT_TRUE(session.Step(true).moved);
      squares.emplace_back(steps(session).row(), steps(session).column());
      if (session.at_solution()) solution_nodes.push_back(steps(session).node());
    }
    EXPECT_EQ(squares.size(), counted.checked);
    EXPECT_EQ(solution_nodes.size(), counted.solutions);
    EXPECT_FALSE(session.Step(true).moved);
    for (const uint64_t k : {uint64_t(1), uint64_t(7), counted.checked / 2, counted.checked}) {
      EXPECT_EQ(session.GoToTypedNode(std::to_string(k)).message, "");
      EXPECT_EQ(steps(session).node(), k);
      EXPECT_EQ(std::pair(steps(session).row(), steps(session).column()), squares[k - 1]) << k;
    }
    for (size_t s = 1; s <= solution_nodes.size(); s += 3) {
      EXPECT_EQ(session.GoToTypedSolution(std::to_string(s)).message, "");
      EXPECT_EQ(steps(session).node(), solution_nodes[s - 1]);
    }
    EXPECT_NE(session.GoToTypedNode(std::to_string(counted.checked + 1)).message, "");
    EXPECT_EQ(session.GoToTypedSolution(std::to_string(counted.solutions + 1)).message,
              "Liczba " + std::to_string(counted.solutions + 1) +
                  " jest poza zakresem. Wpisz numer rozwiązania wariantu od 1 do " +
                  std::to_string(counted.solutions) + ".");
    session.ToStart();
    EXPECT_EQ(session.NextSolution().message, "");
    EXPECT_EQ(steps(session).node(), solution_nodes[0]);
    session.ToEnd();
    EXPECT_EQ(steps(session).node(), counted.checked);
    // A node of the tree, clicked, is the node its number names.
    session.GoToTypedNode("9");
    const PlaceView view = present(session);
    const auto current = std::find_if(view.tree.nodes.begin(), view.tree.nodes.end(),
                                      [](const TreeNode& node) { return node.current; });
    const std::vector<int32_t> path = view.tree.path_of(size_t(current - view.tree.nodes.begin()));
    session.ToStart();
    session.GoToPath(path);
    EXPECT_EQ(steps(session).node(), 9u);
    session.ToEnd();
    session.GoToPath(path);
    EXPECT_EQ(steps(session).node(), 9u) << "back from the end";
  }
}

// Forward checking crosses off what a queen attacks in the rows to fill, and a queen that
// empties a row is refused at once; the board says which row.
TEST(VariantWalk, TheBoardShowsCrossedSquaresDeadEndsAndFalseSolutions) {
  Session harness(4);
  StepSession& session = harness.session;
  session.SetVariant(forward());
  session.Step(true);  // 1:1
  BoardMarks board = present(session).board;
  EXPECT_TRUE(board.crossed_off());
  std::string crossed;
  for (int32_t r = 2; r <= 4; ++r)
    for (int32_t c = 1; c <= 4; ++c)
      if (board.attacked(r, c)) crossed += std::to_string(r) + ":" + std::to_string(c) + " ";
  EXPECT_EQ(crossed, "2:1 2:2 3:1 3:3 4:1 4:4 ");
  EXPECT_EQ(board.square_text(3, 3, true), "Wiersz 3, kolumna 3, skreślone");
  // 2:3 leaves row 3 no free square: refused, and row 3 shows all of it crossed.
  session.Step(true);
  EXPECT_EQ(steps(session).emptied_row(), 3);
  board = present(session).board;
  EXPECT_EQ(board.mark(2, 3), BoardMarks::Mark::Cross);
  EXPECT_FALSE(board.queen(2, 3));
  for (int32_t c = 1; c <= 4; ++c) EXPECT_TRUE(board.attacked(3, c)) << c;
  EXPECT_EQ(board.square_text(2, 3, true),
            "Wiersz 2, kolumna 3, sprawdzane pole: po niej w wierszu 3 nie zostaje wolne pole");
  EXPECT_EQ(present(session).explanation,
            "Królowa na polu w wierszu 2 i kolumnie 3 skreśliłaby ostatnie wolne pole wiersza 3: "
            "ślepy zaułek.");

  // With the diagonals off, 1 2 3 4 passes the test: the board crosses the queen attacked.
  session.SetVariant(columns_only());
  session.NextSolution();
  board = present(session).board;
  EXPECT_EQ(board.mark(2, 2), BoardMarks::Mark::Cross);
  EXPECT_TRUE(board.queen(2, 2));
  ASSERT_TRUE(board.attack_line());
  EXPECT_EQ(board.attack_line()->first.row, 1);
  const PlaceView view = present(session);
  EXPECT_EQ(view.status,
            "Węzeł 11 z 165: wiersz 4, kolumna 4, rozwiązanie wariantu nr 1, w którym "
            "królowe się atakują");
  EXPECT_EQ(view.tree.nodes.back().mark, TreeMark::FalseSolution);
  EXPECT_EQ(view.counters->solutions, "1 (prawdziwe: 0)");
}

// Each setting changes the listing, and the lines a step lights are its own.
TEST(VariantWalk, TheListingIsTheVariantsAndLightsItsStep) {
  Session harness(4);
  StepSession& session = harness.session;
  const auto lines = [&] { return *present(session).listing.lines; };
  const auto lit = [&] {
    const PlaceView view = present(session);
    std::string text;
    for (const size_t line : view.listing.step.ran) text += (*view.listing.lines)[line] + "\n";
    return text;
  };
  const std::vector<std::string> standard = lines();
  SearchVariant right;
  right.order = ColumnOrder::FromRight;
  session.SetVariant(right);
  EXPECT_NE(std::find(lines().begin(), lines().end(), "  dla j := n, n − 1, …, 1:"), lines().end());
  session.SetVariant(columns_only());
  EXPECT_NE(std::find(lines().begin(), lines().end(), "    jeżeli kol[k] = kol[i]:"),
            lines().end());
  session.SetVariant(forward(true));
  EXPECT_NE(lines(), standard);
  EXPECT_LE(lines().size(), standard.size()) << "the panel has the standard listing's rows";
  session.Step(true);
  session.Step(true);  // the dead end 2:3
  EXPECT_EQ(lit(),
            "    jeżeli pole (i, j) skreślone: dalej\n"
            "    kol[i] := j; królowe()\n"
            "królowe():\n"
            "  sprawdzone := sprawdzone + 1\n"
            "  jeżeli nie obiecujący(): wróć\n"
            "  w wolnych wierszach skreśl pola na jej\n"
            "    kolumnie i przekątnych\n"
            "  jeżeli wiersz został bez pól: zwróć fałsz\n"
            "  jeżeli nie obiecujący(): wróć\n");
  // The fewest free squares first: the tree names the row each depth fills.
  session.ToStart();
  session.Step(true);
  const TreeScene tree = present(session).tree;
  // Folded, as a larger tree is: below the promising node its children, none checked yet.
  const TreeScene folded = VariantTree(4, forward(true)).Of(steps(session), 0);
  ASSERT_FALSE(folded.whole);
  const auto below = std::count_if(folded.nodes.begin(), folded.nodes.end(), [](const TreeNode& n) {
    return n.depth == 2 && n.mark == TreeMark::ToCome;
  });
  EXPECT_EQ(below, 2) << "row 2's two free squares";
  ASSERT_EQ(tree.path_rows.size(), 3u);
  EXPECT_EQ(tree.path_rows[1], 1);
  EXPECT_EQ(tree.path_rows[2], 2) << "rows 2 and 3 have two free squares each: the upper one";
}

// The variant is backtracking's: another method walks as ever, and a board that refuses the
// variant walks the standard search.
TEST(VariantWalk, TheSessionWalksTheVariantOnlyWhereItApplies) {
  Session harness(8);
  StepSession& session = harness.session;
  SearchVariant fixed;
  fixed.fixed = {{8, 8}};
  session.SetVariant(fixed);
  EXPECT_FALSE(session.walk().board_tree());
  session.SetMethod(SearchMethod::WholeTree);
  EXPECT_TRUE(session.walk().board_tree());
  session.SetMethod(SearchMethod::Backtracking);
  EXPECT_FALSE(session.walk().board_tree());
  EXPECT_EQ(session.walk().Report(*session.sizes())[0], "Wariant: ustawione królowe 8:8");
  session.SetSize(6);  // 8:8 is off the board
  EXPECT_TRUE(session.walk().board_tree());
  session.SetSize(8);
  EXPECT_FALSE(session.walk().board_tree());
  session.SetVariant(std::nullopt);
  EXPECT_TRUE(session.walk().board_tree());
  EXPECT_EQ(harness.status(), "Węzeł 1 z 15721: korzeń");
}

// Beside the variant, the standard search at the node of the same number, its last where it has
// fewer, or at the solution of the same number.
TEST(VariantWalk, TheStandardSearchStandsBesideAtTheSameNodeOrSolution) {
  Session harness(8);
  StepSession& session = harness.session;
  session.SetVariant(forward());
  EXPECT_FALSE(present(session).beside) << "not asked for";
  session.SetBeside(StepSession::Beside::SameNode);
  for (int k = 0; k < 9; ++k) session.Step(true);
  std::optional<BesideView> beside = present(session).beside;
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->status.substr(0, beside->status.find(" z ")), "Węzeł 10");
  EXPECT_EQ(beside->counters, "Sprawdzone: 10, obiecujące: 4, rozwiązania: 0");
  EXPECT_FALSE(beside->tree.nodes.empty());
  session.SetBeside(StepSession::Beside::SameSolution);
  session.NextSolution();
  session.NextSolution();
  beside = present(session).beside;
  EXPECT_NE(beside->status.find("rozwiązanie nr 2"), std::string::npos) << beside->status;
  // A variant of more nodes than the standard search: past its end, the standard stays at it.
  session.SetVariant(columns_only());
  session.SetBeside(StepSession::Beside::SameNode);
  session.GoToTypedNode("20000");
  beside = present(session).beside;
  EXPECT_EQ(beside->status.substr(0, beside->status.find(':')).find("Węzeł 15"), 0u);
  EXPECT_EQ(beside->counters.substr(0, 12), "Sprawdzone: ");
  session.SetVariant(std::nullopt);
  EXPECT_FALSE(present(session).beside) << "the standard walk is beside nothing";
}

// The presentation gives the explanation three lines, some 75 characters each at 1024 × 768:
// every node of a variant says what it did within them, as the standard walk does, in either
// language.
TEST(VariantWalk, EveryExplanationFitsThePresentationsThreeLines) {
  SearchVariant fewest = forward(true);
  fewest.order = ColumnOrder::FromMiddle;
  SearchVariant loose = columns_only();
  loose.fixed = {{3, 1}};
  for (const char* language : {"pl", "en"})
    for (const auto& [n, variant] :
         {std::pair{12, fewest}, std::pair{12, loose}, std::pair{19, forward()}}) {
      const SpokenLanguage spoken(language);
      VariantStepWalk walk(n, variant);
      size_t longest = 0;
      std::string said;
      for (int k = 0; k < 100000 && walk.Forward(); ++k) {
        const std::string text = variant_explanation(walk);
        // Code points: a Polish letter is two bytes of one.
        const auto length = size_t(std::count_if(text.begin(), text.end(), [](char c) {
          return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
        if (length > longest) longest = length, said = text;
      }
      EXPECT_LE(longest, 210u) << language << ": " << said;
    }
}
