#include "board_marks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "step_pseudocode.h"
#include "step_walk.h"
#include "tree_estimate.h"

namespace {

StepWalk at_node(int32_t n, uint64_t k) {
  StepWalk walk(n);
  while (walk.node() < k) walk.Forward();
  return walk;
}

// The board as rows of letters: Q a queen, o a ring, x a cross, * a star, + attacked, . free.
std::vector<std::string> drawn(const BoardMarks& board) {
  std::vector<std::string> rows;
  for (int32_t r = 1; r <= board.n(); ++r) {
    std::string row;
    for (int32_t c = 1; c <= board.n(); ++c) {
      const BoardMarks::Mark mark = board.mark(r, c);
      row += mark == BoardMarks::Mark::Ring    ? 'o'
             : mark == BoardMarks::Mark::Cross ? 'x'
             : mark == BoardMarks::Mark::Star  ? '*'
             : board.queen(r, c)               ? 'Q'
             : board.attacked(r, c)            ? '+'
                                               : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(BoardMarks, QueensMarksAndAttackedSquares) {
  struct Case {
    uint64_t node;
    std::vector<std::string> rows;
    bool queen_on_tested;
  };
  // Node 2 puts the first queen, node 3 is refused by its column, node 4 by its diagonal, node
  // 27 is the first solution and node 1 the empty root.
  const std::vector<Case> cases = {
      {1, {"....", "....", "....", "...."}, false}, {2, {"o+++", "++..", "+.+.", "+..+"}, true},
      {3, {"Q+++", "x+..", "+.+.", "+..+"}, false}, {4, {"Q+++", "+x..", "+.+.", "+..+"}, false},
      {27, {"+Q++", "+++Q", "Q+++", "++*+"}, true},
  };
  for (const Case& c : cases) {
    const BoardMarks board(at_node(4, c.node));
    EXPECT_EQ(drawn(board), c.rows) << "node " << c.node;
    const StepWalk walk = at_node(4, c.node);
    if (walk.depth() > 0) {
      EXPECT_EQ(board.queen(walk.depth(), walk.columns()[walk.depth()]), c.queen_on_tested);
    }
  }
}

TEST(BoardMarks, TheLineOfAttackRunsFromTheRefusingQueen) {
  EXPECT_FALSE(BoardMarks(at_node(4, 2)).attack_line());
  EXPECT_FALSE(BoardMarks(at_node(4, 27)).attack_line());
  // Node 31 of n = 4 is row 3, column 4 under queens (1, 2), (2, 4): the diagonal of row 1
  // refuses it before the column of row 2 is looked at.
  const StepWalk walk = at_node(4, 31);
  ASSERT_EQ(walk.depth(), 3);
  ASSERT_EQ(walk.columns()[3], 4);
  const auto line = BoardMarks(walk).attack_line();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->first.row, 1);
  EXPECT_EQ(line->first.column, 2);
  EXPECT_EQ(line->second.row, 3);
  EXPECT_EQ(line->second.column, 4);
}

TEST(BoardMarks, SquaresInWords) {
  const BoardMarks refused(at_node(4, 4));
  EXPECT_EQ(refused.square_text(1, 1, false), "Wiersz 1, kolumna 1, królowa");
  EXPECT_EQ(refused.square_text(2, 2, true),
            "Wiersz 2, kolumna 2, sprawdzane pole: atakuje je królowa z wiersza 1");
  EXPECT_EQ(refused.square_text(3, 1, true), "Wiersz 3, kolumna 1, atakowane");
  EXPECT_EQ(refused.square_text(3, 1, false), "Wiersz 3, kolumna 1");
  EXPECT_EQ(refused.square_text(3, 2, true), "Wiersz 3, kolumna 2");
  EXPECT_EQ(BoardMarks(at_node(4, 2)).square_text(1, 1, true),
            "Wiersz 1, kolumna 1, królowa, sprawdzane pole: obiecujące");
  EXPECT_EQ(BoardMarks(at_node(4, 27)).square_text(4, 3, true),
            "Wiersz 4, kolumna 3, królowa, sprawdzane pole: rozwiązanie");
}

// The lines each kind of step runs, the last lit strongest: node 1 is the root, 2 and 5 are
// promising, 3 is refused with a column left, 9 is refused as the last of its row, which ends
// the loop of row 2, and 27 is the first solution.
TEST(StepPseudocode, TheLinesOfEachKindOfStep) {
  const auto& lines = pseudocode_lines();
  const auto lit = [&](uint64_t node) {
    const PseudocodeStep step = pseudocode_step(at_node(4, node));
    std::set<size_t> ran(step.ran.begin(), step.ran.end());
    EXPECT_EQ(step.ran.back(), step.last);
    return std::pair{ran, lines[step.last]};
  };
  using Lines = std::set<size_t>;
  EXPECT_EQ(lit(1), std::pair(Lines{0, 1, 2, 3, 4, 6, 11, 15}, lines[6]));
  EXPECT_EQ(lit(2), std::pair(Lines{0, 1, 2, 3, 4, 6, 7, 11, 15}, lines[6]));
  EXPECT_EQ(lit(3), std::pair(Lines{0, 1, 2, 7, 11, 12, 13, 14}, lines[2]));
  EXPECT_EQ(lit(5), std::pair(Lines{0, 1, 2, 3, 4, 6, 7, 11, 12, 13, 15}, lines[6]));
  EXPECT_EQ(lit(9), std::pair(Lines{0, 1, 2, 6, 7, 8, 11, 12, 13, 14},
                              std::string("  wróć (pętla skończona)")));
  EXPECT_EQ(lit(27), std::pair(Lines{0, 1, 2, 3, 4, 5, 7, 11, 12, 13, 15},
                               std::string("    rozwiązania := rozwiązania + 1; wróć")));
}

TEST(StepPseudocode, TheCallAndThePromisingTestInWords) {
  const std::tuple<uint64_t, const char*, const char*> cases[] = {
      {1, "królowe(0)", "pętla pusta, prawda"},
      {2, "królowe(1)", "pętla pusta, prawda"},
      {3, "królowe(2)", "k = 1: atak, fałsz"},
      {5, "królowe(2)", "k = 1: bez ataku, prawda"},
      {9, "królowe(3)", "k = 2: atak, fałsz"},
      {12, "królowe(3)", "k = 1, 2: bez ataku, prawda"},
      {27, "królowe(4)", "k = 1, 2, 3: bez ataku, prawda"},
  };
  for (const auto& [node, call, test] : cases) {
    EXPECT_EQ(call_text(at_node(4, node)), call) << node;
    EXPECT_EQ(test_text(at_node(4, node)), test) << node;
  }
  // Up to four rows each, then the listing's "1, 2, …".
  EXPECT_EQ(test_text(at_node(6, 16)), "k = 1, 2, 3, 4: bez ataku, prawda");
  EXPECT_EQ(test_text(at_node(8, 286)), "k = 1, 2, …, 6: bez ataku, prawda");
}

// A probe's marks stand on the children it looked at: rings on the promising squares of the row
// below its node, crosses on the others.
TEST(BoardMarks, AProbesMarksOnTheChildrenItLookedAt) {
  ProbeRandom random(1);
  TreeProbe probe(4);
  probe.Look();
  EXPECT_EQ(drawn(BoardMarks(probe))[0], "oooo");
  for (uint64_t seed = 1; probe.columns()[1] != 1; ++seed) {
    ProbeRandom again(seed);
    probe = TreeProbe(4);
    probe.Look();
    probe.Choose(again);
  }
  probe.Look();
  const std::vector<std::string> rows = drawn(BoardMarks(probe));
  EXPECT_EQ(rows[0][0], 'Q');
  EXPECT_EQ(rows[1], "xxoo");
}

// A question about queens shows them alone: no cross, no line of attack, no attacked square.
TEST(BoardMarks, QueensAloneGiveNothingAway) {
  const int32_t columns[] = {0, 1, 3, 2};  // row 3's queen is attacked from row 2
  const BoardMarks placed = BoardMarks::Placed(4, columns, 3);
  ASSERT_TRUE(placed.attack_line().has_value());
  const BoardMarks alone = BoardMarks::QueensOnly(4, columns, 3);
  EXPECT_FALSE(alone.attack_line().has_value());
  for (int32_t r = 1; r <= 4; ++r)
    for (int32_t c = 1; c <= 4; ++c) {
      EXPECT_EQ(alone.queen(r, c), r <= 3 && columns[r] == c);
      EXPECT_EQ(alone.mark(r, c), BoardMarks::Mark::None);
      EXPECT_FALSE(alone.attacked(r, c));
    }
}
