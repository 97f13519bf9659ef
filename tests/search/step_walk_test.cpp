/*
 * Checks StepWalk against independent sources: a plain recursive walk kept node by node, the known
 * figures of each board, PlainSearch, and the walk's own neighbouring nodes. Position, counters
 * and figures by depth must agree however a node is reached, by stepping forward or back, by its
 * number or by a solution's number. Jumps take SubtreeSizes, which work with a count table or with
 * a null one. The StepTexts tests then fix the Polish wording for nodes whose state is known.
 * Nodes are numbered from 1 while vectors here start at 0, so seen[k] is node k + 1.
 */
#include "step_walk.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fast_search.h"
#include "known_boards.h"
#include "plain_search.h"
#include "search_recorder.h"
#include "step_texts.h"

namespace {

// One node of the plain walk as it is checked, with the counters right after it.
struct Seen {
  std::vector<int32_t> path;
  uint64_t promising, solutions;
  // A full copy for each node, so that stepping back can be checked against the figures as they
  // were and not just against the final ones.
  std::vector<DepthFigures> by_depth;
};

// The walk as PlainSearch walks it, node by node.
std::vector<Seen> plain_walk(int32_t n) {
  std::vector<Seen> seen;
  std::vector<int32_t> path;
  uint64_t promising = 0, solutions = 0;
  std::vector<DepthFigures> by_depth(size_t(n + 1));
  const auto attacked = [&] {
    // Just the last queen is compared with the earlier ones, because a path is extended only after
    // it has passed this test. For 1 2 the column difference is 1 and so is the row distance,
    // hence a shared diagonal. The empty path has nothing to compare and the root counts as
    // promising.
    const int32_t i = int32_t(path.size());
    for (int32_t k = 1; k < i; ++k) {
      const int32_t d = path[size_t(i - 1)] - path[size_t(k - 1)];
      if (d == 0 || d == i - k || d == k - i) return true;
    }
    return false;
  };
  // A lambda cannot call itself by name, so it receives itself as an argument; the stated return
  // type is what allows the recursive call.
  const auto visit = [&](auto&& self) -> void {
    const bool ok = !attacked();
    promising += ok;
    solutions += ok && int32_t(path.size()) == n;
    ++by_depth[path.size()].checked;
    by_depth[path.size()].promising += ok;
    // Recorded before the children are visited and after the counters have grown, so a node's own
    // check is included in its figures.
    seen.push_back({path, promising, solutions, by_depth});
    if (!ok || int32_t(path.size()) == n) return;
    for (int32_t j = 1; j <= n; ++j) {
      path.push_back(j);
      self(self);
      path.pop_back();
    }
  };
  visit(visit);
  return seen;
}

// A failed ASSERT returns from this helper alone and the calling test goes on, so the node number
// in the message tells which step went wrong.
void expect_same_depths(const StepWalk& walk, const std::vector<DepthFigures>& by_depth,
                        uint64_t k) {
  for (int32_t d = 0; d <= walk.n(); ++d) {
    ASSERT_EQ(walk.walked_at(d).checked, by_depth[size_t(d)].checked)
        << "node " << k << " depth " << d;
    ASSERT_EQ(walk.walked_at(d).promising, by_depth[size_t(d)].promising)
        << "node " << k << " depth " << d;
  }
}

// Copies the range from depth 0 to depth n through pointers. This relies on walked_at returning
// references into one contiguous array of n + 1 entries.
std::vector<DepthFigures> depths_of(const StepWalk& walk) {
  return {&walk.walked_at(0), &walk.walked_at(walk.n()) + 1};
}

void expect_at(const StepWalk& walk, const Seen& node, uint64_t k) {
  ASSERT_EQ(walk.node(), k);
  ASSERT_EQ(walk.depth(), int32_t(node.path.size())) << "node " << k;
  for (size_t r = 0; r < node.path.size(); ++r)
    ASSERT_EQ(walk.columns()[r + 1], node.path[r]) << "node " << k;
  ASSERT_EQ(walk.promising(), node.promising) << "node " << k;
  ASSERT_EQ(walk.solutions(), node.solutions) << "node " << k;
  expect_same_depths(walk, node.by_depth, k);
}

TEST(StepWalk, EveryNodeForwardsBackwardsAndByNumber) {
  for (int32_t n = 4; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const std::vector<Seen> seen = plain_walk(n);
    StepWalk walk(n);
    for (size_t k = 0; k < seen.size(); ++k) {
      expect_at(walk, seen[k], k + 1);
      // The node is checked before each move, and Forward must return false exactly at the last
      // one, where the walk then stays.
      ASSERT_EQ(walk.Forward(), k + 1 < seen.size());
    }
    expect_at(walk, seen.back(), seen.size());  // no move past the last node
    // The test k-- > 0 compares first and decrements after, so an unsigned k runs down to 0 and
    // the loop ends without using a wrapped value.
    for (size_t k = seen.size(); k-- > 0;) {
      expect_at(walk, seen[k], k + 1);
      ASSERT_EQ(walk.Back(), k > 0);
    }
    expect_at(walk, seen.front(), 1);

    // A null table makes the jumps work out subtree sizes for themselves, so they are checked here
    // without relying on a count table.
    const SubtreeSizes uncounted(n, nullptr);
    for (size_t k = 0; k < seen.size(); ++k) {
      ASSERT_TRUE(walk.GoToNode(k + 1, uncounted));
      expect_at(walk, seen[k], k + 1);
    }
    EXPECT_FALSE(walk.GoToNode(0, uncounted));
    EXPECT_FALSE(walk.GoToNode(seen.size() + 1, uncounted));
    expect_at(walk, seen.back(), seen.size());  // a refused jump leaves the node as it was
  }
}

TEST(StepWalk, StepsOfAQueenAndOfASolution) {
  for (int32_t n = 4; n <= 6; ++n) {
    SCOPED_TRACE(n);
    const std::vector<Seen> seen = plain_walk(n);
    // The queens standing after each node: the path, less a refused last square.
    const auto standing = [&](size_t k) {
      std::vector<int32_t> queens = seen[k].path;
      // The promising counter grows exactly when a node is accepted, so an unchanged counter means
      // that the last square was refused and no queen stands there. The root has no node before it
      // and is left out.
      const bool refused = k > 0 && seen[k].promising == seen[k - 1].promising;
      if (refused) queens.pop_back();
      return queens;
    };
    std::vector<size_t> changes;  // the nodes where the queens standing differ from the last
    // A queen taken away is a change too. For n = 4, node 60 tries 4 3 after the subtree of 4 2,
    // so the queens standing go from 4 2 back to 4.
    for (size_t k = 1; k < seen.size(); ++k)
      if (standing(k) != standing(k - 1)) changes.push_back(k);
    StepWalk walk(n);
    for (size_t k : changes) {
      ASSERT_TRUE(walk.StepToQueenChange(true));
      expect_at(walk, seen[k], k + 1);
    }
    EXPECT_FALSE(walk.StepToQueenChange(true));
    // Starts one before the last change, since the refused step above must have left the walk on
    // it. For n = 4 that is node 60; had the walk run on to node 61, the first step back would
    // land on 60 again.
    for (size_t c = changes.size() - 1; c-- > 0;) {
      ASSERT_TRUE(walk.StepToQueenChange(false));
      expect_at(walk, seen[changes[c]], changes[c] + 1);
    }

    const SubtreeSizes sizes(n, nullptr);
    StepWalk solutions(n);
    uint64_t found = 0;
    while (solutions.NextSolution(sizes)) {
      ASSERT_EQ(solutions.verdict(), StepWalk::Verdict::Solution);
      ASSERT_EQ(solutions.solutions(), ++found);
    }
    EXPECT_EQ(found, uint64_t(known_board(n).solutions));
    // Moving one node past the last solution keeps solutions() as it was, so the step back must
    // return to a solution with the same number.
    ASSERT_TRUE(solutions.Forward());  // past the last solution: none after, the last before
    EXPECT_FALSE(solutions.NextSolution(sizes));
    ASSERT_TRUE(solutions.PreviousSolution(sizes));
    // The loop ends when no earlier solution is left, which must be at number 1.
    EXPECT_EQ(solutions.solutions(), found);
    while (solutions.PreviousSolution(sizes)) ASSERT_EQ(solutions.solutions(), --found);
    EXPECT_EQ(found, 1u);
  }
}

TEST(StepWalk, TheLastNodeHasTheFiguresOfTheWholeWalk) {
  SearchRecorder<FastSearch> engine;
  for (int32_t n = 4; n <= 12; ++n) {
    SCOPED_TRACE(n);
    const KnownBoard& known = known_board(n);
    const uint64_t total = uint64_t(known.checked());
    // Both ways of sizing subtrees must give the same totals. The cast gives the null pointer the
    // table's pointer type, so the braced list has one element type.
    for (const SubtreeTable* table :
         {static_cast<const SubtreeTable*>(nullptr), engine.count_table(n)}) {
      StepWalk walk(n);
      ASSERT_TRUE(walk.GoToNode(total, SubtreeSizes(n, table)));
      EXPECT_EQ(walk.promising(), uint64_t(known.promising));
      EXPECT_EQ(walk.solutions(), uint64_t(known.solutions));
      expect_same_depths(walk, depth_figures(*engine.count_table(n)), total);
      EXPECT_FALSE(walk.Forward());
    }
  }
}

TEST(StepWalk, SolutionsInTheWalksOrder) {
  for (int32_t n = 4; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const SubtreeSizes sizes(n, nullptr);
    StepWalk walk(n);
    const int64_t solutions = known_board(n).solutions;
    for (int64_t s = 1; s <= solutions; ++s) {
      ASSERT_TRUE(walk.GoToSolution(uint64_t(s), sizes));
      SearchRecorder<PlainSearch> plain;
      plain.n = n;
      // re_run takes a zero-based number, so s - 1 there and s here mean the same solution.
      plain.re_run(s - 1);
      ASSERT_EQ(walk.verdict(), StepWalk::Verdict::Solution);
      ASSERT_EQ(walk.solutions(), uint64_t(s));
      ASSERT_EQ(std::vector<int>(walk.columns() + 1, walk.columns() + 1 + n),
                plain.queen_columns());
      // The same node as going to its number, and the walk goes on from it.
      StepWalk by_number(n);
      ASSERT_TRUE(by_number.GoToNode(walk.node(), sizes));
      ASSERT_EQ(by_number.promising(), walk.promising());
      // The figures by depth are compared too, since a jump to a solution has to add up the
      // subtrees it passes just as a jump to a node does.
      expect_same_depths(by_number, depths_of(walk), walk.node());
    }
    EXPECT_FALSE(walk.GoToSolution(uint64_t(solutions) + 1, sizes));
    EXPECT_FALSE(walk.GoToSolution(0, sizes));
  }
}

TEST(StepWalk, RandomNodesOfLargerBoardsAgreeWithTheirNeighbours) {
  SearchRecorder<FastSearch> engine;
  std::mt19937_64 random(20261216);
  for (int32_t n = 8; n <= 16; ++n) {
    SCOPED_TRACE(n);
    const SubtreeSizes sizes(n, engine.count_table(n));
    const uint64_t total = uint64_t(known_board(n).checked());
    for (int trial = 0; trial < 20; ++trial) {
      // k stops at total - 1 so that node k + 1 exists.
      const uint64_t k = 1 + random() % (total - 1);
      StepWalk at(n), next(n);
      ASSERT_TRUE(at.GoToNode(k, sizes));
      ASSERT_TRUE(next.GoToNode(k + 1, sizes));
      // A copy, so that at keeps the state of node k for the comparison after Back. A step has to
      // give the same counters as a separate jump to k + 1, and undoing it has to restore those of
      // k.
      StepWalk stepped = at;
      ASSERT_TRUE(stepped.Forward());
      ASSERT_EQ(stepped.depth(), next.depth()) << k;
      for (int32_t r = 1; r <= n && r <= next.depth(); ++r)
        ASSERT_EQ(stepped.columns()[r], next.columns()[r]) << k;
      ASSERT_EQ(stepped.promising(), next.promising()) << k;
      ASSERT_EQ(stepped.solutions(), next.solutions()) << k;
      expect_same_depths(stepped, depths_of(next), k + 1);
      ASSERT_TRUE(stepped.Back());
      ASSERT_EQ(stepped.node(), k);
      ASSERT_EQ(stepped.depth(), at.depth()) << k;
      ASSERT_EQ(stepped.promising(), at.promising()) << k;
      expect_same_depths(stepped, depths_of(at), k);
      // Counting the subtrees on the spot gives the same node as the table.
      if (n <= 11) {
        StepWalk uncounted(n);
        ASSERT_TRUE(uncounted.GoToNode(k, SubtreeSizes(n, nullptr)));
        ASSERT_EQ(uncounted.promising(), at.promising()) << k;
        expect_same_depths(uncounted, depths_of(at), k);
      }
    }
  }
}

TEST(StepTexts, TheStateOfANode) {
  struct Case {
    uint64_t node;
    const char *line, *queens, *counters;
  };
  // The queens' text shows the square under check even when it is refused: node 4 gives "1 2".
  // Promising and refused nodes add up to the checked ones, as in 9 + 18 = 27.
  const Case cases[] = {
      {1, "Węzeł 1 z 61: korzeń", "Królowe: brak",
       "Sprawdzone: 1, obiecujące: 1, nieobiecujące: 0, rozwiązania: 0"},
      {2, "Węzeł 2 z 61: wiersz 1, kolumna 1, obiecujący", "Królowe: 1",
       "Sprawdzone: 2, obiecujące: 2, nieobiecujące: 0, rozwiązania: 0"},
      {4, "Węzeł 4 z 61: wiersz 2, kolumna 2, nieobiecujący", "Królowe: 1 2",
       "Sprawdzone: 4, obiecujące: 2, nieobiecujące: 2, rozwiązania: 0"},
      {27, "Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1", "Królowe: 2 4 1 3",
       "Sprawdzone: 27, obiecujące: 9, nieobiecujące: 18, rozwiązania: 1"},
      {61, "Węzeł 61 z 61: wiersz 2, kolumna 4, nieobiecujący", "Królowe: 4 4",
       "Sprawdzone: 61, obiecujące: 17, nieobiecujące: 44, rozwiązania: 2"},
  };
  const SubtreeSizes sizes(4, nullptr);
  for (const Case& c : cases) {
    StepWalk walk(4);
    ASSERT_TRUE(walk.GoToNode(c.node, sizes));
    EXPECT_EQ(node_text(walk, 61), c.line);
    EXPECT_EQ(queens_text(walk), c.queens);
    EXPECT_EQ(counters_text(walk), c.counters);
  }
  StepWalk walk(4);
  walk.Forward();
  // With no total known the text shows "…" in its place.
  EXPECT_EQ(node_text(walk, std::nullopt), "Węzeł 2 z …: wiersz 1, kolumna 1, obiecujący");
}

TEST(StepTexts, EachStepExplained) {
  // The cases cover the root, an accepted square, refusals by column and by diagonal, a solution,
  // and rows that run out. Column 4 is the last of row 3 at node 9, so its text adds the return to
  // row 2; at node 61 rows 1 and 2 are both used up and the search is over.
  const std::pair<uint64_t, const char*> cases[] = {
      {1,
       "Korzeń drzewa: szachownica jest jeszcze pusta. Szukamy miejsca dla królowej w "
       "wierszu 1."},
      {2,
       "Pole w wierszu 1 i kolumnie 1 nie jest atakowane, więc węzeł jest obiecujący: stawiamy "
       "tu królową i przechodzimy do wiersza 2."},
      {3,
       "Pole w wierszu 2 i kolumnie 1 leży w tej samej kolumnie co królowa z wiersza 1, więc "
       "węzeł jest nieobiecujący."},
      {4,
       "Pole w wierszu 2 i kolumnie 2 leży na tej samej przekątnej co królowa z wiersza 1, "
       "więc węzeł jest nieobiecujący."},
      {7,
       "Pole w wierszu 3 i kolumnie 2 leży na tej samej przekątnej co królowa z wiersza 2, "
       "więc węzeł jest nieobiecujący."},
      {9,
       "Pole w wierszu 3 i kolumnie 4 leży na tej samej przekątnej co królowa z wiersza 2, "
       "więc węzeł jest nieobiecujący. W wierszu 3 nie zostało już kolumn do sprawdzenia, "
       "więc wracamy do wiersza 2."},
      {27,
       "Pole w wierszu 4 i kolumnie 3 nie jest atakowane: stawiamy tu ostatnią królową. "
       "Znaleźliśmy rozwiązanie nr 1."},
      {61,
       "Pole w wierszu 2 i kolumnie 4 leży w tej samej kolumnie co królowa z wiersza 1, więc "
       "węzeł jest nieobiecujący. W wierszach 1–2 nie zostało już kolumn do sprawdzenia: "
       "drzewo zostało przeszukane w całości."},
  };
  const SubtreeSizes sizes(4, nullptr);
  for (const auto& [node, text] : cases) {
    StepWalk walk(4);
    ASSERT_TRUE(walk.GoToNode(node, sizes));
    EXPECT_EQ(explanation_text(walk), text) << node;
  }
  // Two rows at once: row 4 and row 3 both at their last column.
  StepWalk walk(5);
  const SubtreeSizes five(5, nullptr);
  // Stops at the path 1 3 5 5, where row 2 still has columns 4 and 5 to try, so the return is to
  // row 2. The node must be refused, since a promising one would lead down to row 5 instead. The
  // asserted Forward ends the loop if no such node is met.
  while (!(walk.depth() == 4 && walk.columns()[4] == 5 && walk.columns()[3] == 5 &&
           walk.verdict() != StepWalk::Verdict::Promising))
    ASSERT_TRUE(walk.Forward());
  EXPECT_NE(explanation_text(walk).find("W wierszach 3–4 nie zostało już kolumn do sprawdzenia, "
                                        "więc wracamy do wiersza 2."),
            std::string::npos)
      << explanation_text(walk);
}

// Rows are numbered from 1, which leaves 0 free to mean that no queen attacks the square.
TEST(StepWalk, TheAttackerIsTheFirstRowThePromisingTestFinds) {
  StepWalk walk(4);
  const SubtreeSizes sizes(4, nullptr);
  ASSERT_TRUE(walk.GoToNode(4, sizes));  // 1 2: the diagonal of row 1
  EXPECT_EQ(walk.attacker(), 1);
  ASSERT_TRUE(walk.GoToNode(27, sizes));  // a solution: none
  EXPECT_EQ(walk.attacker(), 0);
}

}  // namespace
