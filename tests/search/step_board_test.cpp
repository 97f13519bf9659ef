#include "step_board.h"

#include <gtest/gtest.h>

#include <string>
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
std::vector<std::string> drawn(const StepBoard& board) {
  std::vector<std::string> rows;
  for (int32_t r = 1; r <= board.n(); ++r) {
    std::string row;
    for (int32_t c = 1; c <= board.n(); ++c) {
      const StepBoard::Mark mark = board.mark(r, c);
      row += mark == StepBoard::Mark::Ring    ? 'o'
             : mark == StepBoard::Mark::Cross ? 'x'
             : mark == StepBoard::Mark::Star  ? '*'
             : board.queen(r, c)              ? 'Q'
             : board.attacked(r, c)           ? '+'
                                              : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(StepBoard, QueensMarksAndAttackedSquares) {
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
    const StepBoard board(at_node(4, c.node));
    EXPECT_EQ(drawn(board), c.rows) << "node " << c.node;
    const StepWalk walk = at_node(4, c.node);
    if (walk.depth() > 0) {
      EXPECT_EQ(board.queen(walk.depth(), walk.columns()[walk.depth()]), c.queen_on_tested);
    }
  }
}

TEST(StepBoard, TheLineOfAttackRunsFromTheRefusingQueen) {
  EXPECT_FALSE(StepBoard(at_node(4, 2)).attack_line());
  EXPECT_FALSE(StepBoard(at_node(4, 27)).attack_line());
  // Node 31 of n = 4 is row 3, column 4 under queens (1, 2), (2, 4): the diagonal of row 1
  // refuses it before the column of row 2 is looked at.
  const StepWalk walk = at_node(4, 31);
  ASSERT_EQ(walk.depth(), 3);
  ASSERT_EQ(walk.columns()[3], 4);
  const auto line = StepBoard(walk).attack_line();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->first.row, 1);
  EXPECT_EQ(line->first.column, 2);
  EXPECT_EQ(line->second.row, 3);
  EXPECT_EQ(line->second.column, 4);
}

TEST(StepBoard, SquaresInWords) {
  const StepBoard refused(at_node(4, 4));
  EXPECT_EQ(refused.square_text(1, 1, false), "Wiersz 1, kolumna 1, królowa");
  EXPECT_EQ(refused.square_text(2, 2, true),
            "Wiersz 2, kolumna 2, sprawdzane pole: atakuje je królowa z wiersza 1");
  EXPECT_EQ(refused.square_text(3, 1, true), "Wiersz 3, kolumna 1, atakowane");
  EXPECT_EQ(refused.square_text(3, 1, false), "Wiersz 3, kolumna 1");
  EXPECT_EQ(refused.square_text(3, 2, true), "Wiersz 3, kolumna 2");
  EXPECT_EQ(StepBoard(at_node(4, 2)).square_text(1, 1, true),
            "Wiersz 1, kolumna 1, królowa, sprawdzane pole: obiecujące");
  EXPECT_EQ(StepBoard(at_node(4, 27)).square_text(4, 3, true),
            "Wiersz 4, kolumna 3, królowa, sprawdzane pole: rozwiązanie");
}

TEST(StepPseudocode, TheLineOfEachKindOfNode) {
  const auto& lines = pseudocode_lines();
  EXPECT_EQ(lines[pseudocode_line(at_node(4, 1))], "    kol[i + 1] := j; królowe(i + 1)");
  EXPECT_EQ(lines[pseudocode_line(at_node(4, 3))],
            "    jeżeli kol[k] = kol[i] lub |kol[i] − kol[k]| = i − k:");
  EXPECT_EQ(lines[pseudocode_line(at_node(4, 27))], "    rozwiązania := rozwiązania + 1; wróć");
}

// A probe's marks stand on the children it looked at: rings on the promising squares of the row
// below its node, crosses on the others.
TEST(StepBoard, AProbesMarksOnTheChildrenItLookedAt) {
  ProbeRandom random(1);
  TreeProbe probe(4);
  probe.Look();
  EXPECT_EQ(drawn(StepBoard(probe))[0], "oooo");
  for (uint64_t seed = 1; probe.columns()[1] != 1; ++seed) {
    ProbeRandom again(seed);
    probe = TreeProbe(4);
    probe.Look();
    probe.Choose(again);
  }
  probe.Look();
  const std::vector<std::string> rows = drawn(StepBoard(probe));
  EXPECT_EQ(rows[0][0], 'Q');
  EXPECT_EQ(rows[1], "xxoo");
}
