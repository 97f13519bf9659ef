// The variants' counts against a walk written here from the rules alone: plain arrays, every pair
// of queens compared, forward checking's free squares kept as sets.
#include "variant_count.h"

#include <gtest/gtest.h>

#include <set>

#include "variant_step_walk.h"

namespace {

// The expected figures, gathered by the walk below. checked and promising start at 1 because the
// root counts as both; to_first stays 0 when the variant has no solution. checked_at and
// promising_at are indexed by depth, 0 for the root up to n.
struct Reference {
  uint64_t checked = 1, promising = 1, solutions = 0, true_solutions = 0, to_first = 0;
  std::vector<uint64_t> checked_at, promising_at;
  struct Node {
    int row, column;
    bool promising;
  };
  std::vector<Node> nodes;  // every node after the root, in the walk's order
};

// The constructor does the whole walk, so figures() is complete as soon as the object exists. The
// walk backtracks over two kinds of state: at_ is shared by all levels and is undone after each
// descent, while the sets of free squares are copied for each node and need no undoing.
class ReferenceWalk {
 public:
  // Rows and columns count from 1, so the arrays have n + 1 places, and 0 in at_ means a row
  // without a queen.
  ReferenceWalk(int n, const SearchVariant& variant) : n_(n), v_(variant), at_(size_t(n) + 1, 0) {
    figures_.checked_at.assign(size_t(n) + 1, 0);
    figures_.promising_at.assign(size_t(n) + 1, 0);
    figures_.checked_at[0] = figures_.promising_at[0] = 1;
    std::vector<std::set<int>> free(size_t(n) + 1);
    // A fixed queen is not placed in advance: its row merely starts with a single free square. It
    // is therefore still walked and counted as a node when its row's turn comes, and the row's
    // other columns are never checked.
    for (int row = 1; row <= n; ++row)
      for (int column = 1; column <= n; ++column)
        if (fixed(row) == 0 || fixed(row) == column) free[size_t(row)].insert(column);
    visit(0, free);
  }
  const Reference& figures() const { return figures_; }

 private:
  int fixed(int row) const {
    for (const FixedQueen& queen : v_.fixed)
      if (queen.row == row) return queen.column;
    return 0;
  }
  // Two squares share a falling diagonal when row minus column agrees, as 1:1 and 3:3 do (0 and
  // 0), and a rising one when the sum agrees, as 1:3 and 3:1 do (4 and 4). The flags choose which
  // of the three tests apply.
  bool attacks(int row_a, int col_a, int row_b, int col_b, bool column, bool falling,
               bool rising) const {
    return (column && col_a == col_b) || (falling && row_a - col_a == row_b - col_b) ||
           (rising && row_a + col_a == row_b + col_b);
  }
  // Fills one more row below a node with `level` queens placed. It is called only with level < n,
  // so an empty row is always found.
  void visit(int level, const std::vector<std::set<int>>& free) {
    // The row to fill: the top one, or the one with the fewest free squares.
    int row = 0;
    for (int r = 1; r <= n_; ++r) {
      if (at_[size_t(r)]) continue;
      // The comparison is strict, so of rows with equally few free squares the topmost wins. With
      // a queen fixed in row 2, that row has one free square against n in the others and is filled
      // first.
      if (!row || (v_.fewest_free_first && free[size_t(r)].size() < free[size_t(row)].size()))
        row = r;
      if (!v_.fewest_free_first) break;
    }
    for (const int column : column_order(n_, v_.order)) {
      // Without forward checking the sets never shrink, so attacked squares are still checked and
      // counted as non-promising nodes. With it, attacked squares have left the set and are no
      // nodes at all.
      if (!free[size_t(row)].count(column)) continue;
      ++figures_.checked;
      ++figures_.checked_at[size_t(level) + 1];
      bool promising = true;
      // A copy, so that the next column starts again from the parent's free squares.
      std::vector<std::set<int>> after = free;
      for (int r = 1; r <= n_; ++r) {
        if (r == row) continue;
        if (at_[size_t(r)]) {
          // Queens already placed are compared only without forward checking; with it, a square
          // they attack was erased when they were put.
          if (!v_.forward_checking && attacks(r, at_[size_t(r)], row, column, v_.same_column,
                                              v_.falling_diagonal, v_.rising_diagonal))
            promising = false;
          continue;
        }
        if (!v_.forward_checking) continue;
        for (int c = 1; c <= n_; ++c)
          if (attacks(row, column, r, c, v_.same_column, v_.falling_diagonal, v_.rising_diagonal))
            after[size_t(r)].erase(c);
        // A dead end: some row still to be filled has no square left. A fixed row gets there as
        // soon as its only square is attacked.
        if (after[size_t(r)].empty()) promising = false;
      }
      figures_.nodes.push_back({row, column, promising});
      if (!promising) continue;
      ++figures_.promising;
      ++figures_.promising_at[size_t(level) + 1];
      at_[size_t(row)] = column;
      if (level + 1 == n_) {
        ++figures_.solutions;
        // 0 can serve as "none yet", since checked already includes the root and the solution's
        // own node here.
        if (!figures_.to_first) figures_.to_first = figures_.checked;
        bool whole = true;
        // A variant that drops a test accepts boards where queens attack each other, so the
        // finished board is compared again pair by pair with all three tests on.
        for (int a = 1; a <= n_; ++a)
          for (int b = a + 1; b <= n_; ++b)
            whole = whole && !attacks(a, at_[size_t(a)], b, at_[size_t(b)], true, true, true);
        figures_.true_solutions += whole;
      } else {
        visit(level + 1, after);
      }
      // Rows with a queen are skipped when choosing a row and compared as attackers, so the queen
      // must be gone before the next column or the return to the level above.
      at_[size_t(row)] = 0;
    }
  }

  int n_;
  SearchVariant v_;
  std::vector<int> at_;
  Reference figures_;
};

struct Case {
  const char* name;
  SearchVariant variant;
};

std::vector<Case> cases() {
  SearchVariant no_column, no_falling, no_rising, forward, fewest, middle, right, fixed, fixed_fc;
  no_column.same_column = false;
  no_falling.falling_diagonal = false;
  no_rising.rising_diagonal = false;
  forward.forward_checking = true;
  // Choosing the row with the fewest free squares is accepted only together with forward checking,
  // so both are set.
  fewest.forward_checking = fewest.fewest_free_first = true;
  middle.order = ColumnOrder::FromMiddle;
  right.order = ColumnOrder::FromRight;
  // Listed with row 3 before row 1, so the counts must not depend on the order of the list.
  fixed.fixed = {{3, 1}, {1, 2}};
  fixed_fc = fewest;
  fixed_fc.fixed = {{2, 1}};
  fixed_fc.order = ColumnOrder::FromMiddle;
  SearchVariant loose_forward = forward;
  loose_forward.rising_diagonal = false;
  return {{"standard", {}},
          {"no column", no_column},
          {"no falling diagonal", no_falling},
          {"no rising diagonal", no_rising},
          {"forward checking", forward},
          {"fewest free first", fewest},
          {"from the middle", middle},
          {"from the right", right},
          {"fixed queens", fixed},
          {"fixed, fewest free, middle", fixed_fc},
          {"forward checking without a diagonal", loose_forward}};
}

}  // namespace

TEST(VariantCount, MatchesAWalkOfTheRulesAtEveryBoardTo10) {
  for (const Case& one : cases()) {
    for (int n = 4; n <= (one.variant.full_test() ? 10 : 6); ++n) {
      SCOPED_TRACE(std::string(one.name) + ", n = " + std::to_string(n));
      ASSERT_FALSE(variant_refusal(n, one.variant));
      // figures() refers into a temporary walk that ends with this statement, so the result has to
      // be copied, not bound by reference.
      const Reference expected = ReferenceWalk(n, one.variant).figures();
      // With four threads even checked_to_first_solution must come out as in the walk's own order,
      // not as the threads happen to finish.
      for (const unsigned threads : {1u, 4u}) {
        const VariantFigures got = count_variant(n, one.variant, threads);
        EXPECT_EQ(got.checked, expected.checked);
        EXPECT_EQ(got.promising, expected.promising);
        EXPECT_EQ(got.solutions, expected.solutions);
        EXPECT_EQ(got.true_solutions, expected.true_solutions);
        // Both are 0 where nothing is found: on n = 6 the only solution with 1:2 has its third
        // queen at 3:6, so the fixed queens 3:1 and 1:2 leave none.
        EXPECT_EQ(got.checked_to_first_solution, expected.to_first);
        for (int d = 0; d <= n; ++d) {
          EXPECT_EQ(got.levels[size_t(d)].checked, expected.checked_at[size_t(d)]) << d;
          EXPECT_EQ(got.levels[size_t(d)].promising, expected.promising_at[size_t(d)]) << d;
        }
      }
    }
  }
}

// What must hold whatever the walk: the order of a row's columns changes which nodes come first,
// not how many there are; and without forward checking or fixed rows each promising node that is
// no solution has n children.
TEST(VariantCount, TheOrderChangesNoCountAndEachPromisingNodeHasNChildren) {
  for (const Case& one : cases()) {
    if (one.variant.order != ColumnOrder::FromLeft) continue;
    for (const int n : {5, 8}) {
      if (!one.variant.full_test() && n > 6) continue;
      SCOPED_TRACE(std::string(one.name) + ", n = " + std::to_string(n));
      const VariantFigures left = count_variant(n, one.variant, 2);
      for (const ColumnOrder order : {ColumnOrder::FromMiddle, ColumnOrder::FromRight}) {
        SearchVariant reordered = one.variant;
        reordered.order = order;
        const VariantFigures other = count_variant(n, reordered, 2);
        EXPECT_EQ(other.checked, left.checked);
        EXPECT_EQ(other.promising, left.promising);
        EXPECT_EQ(other.solutions, left.solutions);
        EXPECT_EQ(other.true_solutions, left.true_solutions);
      }
      if (!one.variant.forward_checking && one.variant.fixed.empty()) {
        // For the standard variant on n = 8: 1 + 8 * (2057 - 92) = 15721. Forward checking and
        // fixed rows leave out squares, so the equation does not hold for them.
        EXPECT_EQ(left.checked, 1 + uint64_t(n) * (left.promising - left.solutions));
      }
    }
  }
}

TEST(VariantCount, TheStandardVariantGivesTheStandardFigures) {
  const VariantFigures eight = count_variant(8, {}, 3);
  EXPECT_EQ(eight.checked, 15721u);
  EXPECT_EQ(eight.promising, 2057u);
  EXPECT_EQ(eight.solutions, 92u);
  EXPECT_EQ(eight.true_solutions, 92u);
  // The root is included: 876 squares are tried up to and including the last queen of the first
  // solution.
  EXPECT_EQ(eight.checked_to_first_solution, 877u);
  EXPECT_EQ(eight.first_solution[1], 1);
  EXPECT_EQ(eight.first_solution[8], 4);
}

// Columns go by their distance from the middle, the left one first when two are equally far. For n
// = 8 the middle lies between 4 and 5, so 4 comes first; for n = 5 it is column 3 itself.
TEST(VariantCount, ColumnsFromTheMiddleGoOutwardsLeftFirst) {
  EXPECT_EQ(column_order(8, ColumnOrder::FromMiddle),
            (std::vector<int32_t>{4, 5, 3, 6, 2, 7, 1, 8}));
  EXPECT_EQ(column_order(5, ColumnOrder::FromMiddle), (std::vector<int32_t>{3, 2, 4, 1, 5}));
  EXPECT_EQ(column_order(4, ColumnOrder::FromRight), (std::vector<int32_t>{4, 3, 2, 1}));
}

TEST(VariantCount, AVariantThatIsNoSearchIsRefusedWithItsReason) {
  SearchVariant fewest;
  fewest.fewest_free_first = true;
  SearchVariant off, twice, attacking, loose;
  off.fixed = {{9, 1}};
  twice.fixed = {{2, 1}, {2, 3}};
  // 1:1 and 3:3 share only the falling diagonal, so dropping that one test in `loose` makes the
  // same queens acceptable.
  attacking.fixed = {{1, 1}, {3, 3}};
  loose = attacking;
  loose.falling_diagonal = false;
  const std::vector<std::pair<SearchVariant, const char*>> refused = {
      {fewest,
       "wiersz o najmniejszej liczbie wolnych pól można wybierać tylko ze sprawdzaniem w przód"},
      {off, "królowa 9:1 stoi poza szachownicą 8 × 8"},
      {twice, "w wierszu 2 ustawiono dwie królowe"},
      {attacking, "ustawione królowe 1:1 i 3:3 atakują się na tej samej przekątnej"},
  };
  for (const auto& [variant, why] : refused) EXPECT_EQ(variant_refusal(8, variant), why);
  EXPECT_FALSE(variant_refusal(8, loose)) << "apart under the test chosen";
}

TEST(VariantCount, TheEstimateIsNearTheCount) {
  SearchVariant loose;
  loose.rising_diagonal = false;
  for (const SearchVariant& variant : {SearchVariant{}, loose}) {
    const double counted = double(count_variant(9, variant, 2).checked);
    const double estimated = estimate_variant_checked(9, variant, 20000, 7);
    // Taken as a ratio, so the same margin of a tenth fits trees of very different sizes.
    EXPECT_NEAR(estimated / counted, 1.0, 0.1) << variant_words(variant);
  }
}

TEST(VariantStepWalk, WalksTheNodesTheCountCountsInItsOrder) {
  for (const Case& one : cases()) {
    for (const int n : {4, 6}) {
      SCOPED_TRACE(std::string(one.name) + ", n = " + std::to_string(n));
      const VariantFigures counted = count_variant(n, one.variant, 1);
      VariantStepWalk walk(n, one.variant);
      EXPECT_EQ(walk.verdict(), VariantStepWalk::Verdict::Root);
      const Reference expected = ReferenceWalk(n, one.variant).figures();
      uint64_t first = 0;
      while (walk.Forward()) {
        // Each node the square and the verdict of the walk of the rules.
        ASSERT_LE(walk.node() - 1, expected.nodes.size());
        // The walk numbers the root 1 and the list leaves it out, so node k is at index k - 2.
        const Reference::Node& node = expected.nodes[walk.node() - 2];
        EXPECT_EQ(walk.row(), node.row) << walk.node();
        EXPECT_EQ(walk.column(), node.column) << walk.node();
        EXPECT_EQ(walk.verdict() != VariantStepWalk::Verdict::NonPromising, node.promising)
            << walk.node();
        if (!first && walk.verdict() == VariantStepWalk::Verdict::Solution) first = walk.node();
        // A dead end of forward checking names a row with no free square left.
        if (one.variant.forward_checking &&
            walk.verdict() == VariantStepWalk::Verdict::NonPromising) {
          EXPECT_NE(walk.emptied_row(), 0);
        }
      }
      EXPECT_EQ(walk.node(), counted.checked);
      EXPECT_EQ(walk.promising(), counted.promising);
      EXPECT_EQ(walk.solutions(), counted.solutions);
      EXPECT_EQ(first, counted.checked_to_first_solution);
      const uint64_t last = walk.node();
      EXPECT_FALSE(walk.Forward());
      EXPECT_EQ(walk.node(), last) << "no move past the last";
      EXPECT_EQ(walk.true_solutions(), counted.true_solutions);
      // Back to the root, each node as it was on the way forward, its counters taken back.
      uint64_t promising = walk.promising(), solutions = walk.solutions();
      while (walk.node() > 1) {
        // The node about to be left. Its share is taken off the expected counters before Back(),
        // while verdict() still speaks of it.
        const Reference::Node& left = expected.nodes[walk.node() - 2];
        promising -= left.promising;
        solutions -= walk.verdict() == VariantStepWalk::Verdict::Solution;
        ASSERT_TRUE(walk.Back());
        // The root has no square and no entry in the list; index k - 2 would fall before its
        // start.
        if (walk.node() > 1) {
          const Reference::Node& node = expected.nodes[walk.node() - 2];
          ASSERT_EQ(walk.row(), node.row) << walk.node();
          ASSERT_EQ(walk.column(), node.column) << walk.node();
        }
        ASSERT_EQ(walk.promising(), promising) << walk.node();
        ASSERT_EQ(walk.solutions(), solutions) << walk.node();
      }
      EXPECT_EQ(walk.verdict(), VariantStepWalk::Verdict::Root);
      EXPECT_FALSE(walk.Back());
      EXPECT_TRUE(walk.Forward()) << "forward again from the root";
      EXPECT_EQ(walk.node(), 2u);
    }
  }
}

// A count of hours, stopped as soon as it starts, ends with its figures marked partial.
TEST(VariantCount, AStoppedCountEndsAndSaysSo) {
  SearchVariant loose;
  loose.same_column = loose.falling_diagonal = false;
  VariantCount count(16, loose);
  count.Start(4);
  EXPECT_LT(count.Fraction(), 1.0);
  count.Stop();
  EXPECT_TRUE(count.WaitFor(std::chrono::minutes(1)));
  EXPECT_TRUE(count.Join().stopped);
  // Stopped from outside, as Ctrl-C does.
  std::atomic<bool> asked{true};
  // The flag is set before the call, so the count has to notice a request that was there from the
  // start.
  EXPECT_TRUE(count_variant(16, loose, 2, &asked).stopped);
}
