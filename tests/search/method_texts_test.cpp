/*
 * Checks what is shown for one place of an exhaustive walk: its Polish texts, the folded tree, the
 * marks on the board and the pseudocode lines that ran. Most cases step a walk on the 4 × 4 board
 * to a numbered check and hand it to the function under test. Two places recur, check 155 of the
 * whole tree and check 11 of the arrangements, because both are the first solution, 2 4 1 3. Texts
 * are mostly compared whole, so a changed space or comma fails a case.
 */
#include "method_texts.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_marks.h"
#include "check_tree.h"
#include "method_pseudocode.h"
#include "tree_texts.h"

namespace {

// The no-break space, named because in a literal it would look like a plain one.
const std::string kSpace = "\u00A0";

// Stepped along from the first check, so that the solutions are known without the board's counts.
ExhaustiveWalk at(SearchMethod method, int n, BigCount check) {
  // The check must lie between 1 and the walk's total: Forward goes no further than the last
  // place, so a larger number would keep the loop running for ever. The cost grows with the
  // number, which suits small boards only.
  ExhaustiveWalk stepped(method, n);
  while (stepped.check() < check) stepped.Forward();
  return stepped;
}

TEST(MethodTexts, EachCheckInWords) {
  struct Case {
    SearchMethod method;
    BigCount check;
    const char* status;
    const char* counters;
    const char* explanation;
  };
  // Each case reaches a different wording. Checks 3 and 4 of the whole tree are 1 1 and 1 1 1: in
  // the first the new queen is itself attacked, in the second the text names the pair already
  // attacking above it. Checks 341 and 24 are the last of their walks and add a closing sentence.
  const Case cases[] = {
      {SearchMethod::WholeTree, 1, "Węzeł 1 z 341: korzeń", "Sprawdzone węzły: 1, rozwiązania: 0",
       "Korzeń drzewa: szachownica jest pusta. Bez powrotów odwiedzamy każdy węzeł drzewa i każdy "
       "liczymy jako sprawdzony, ale test ataku wykonujemy dopiero dla pełnych ustawień "
       "wszystkich 4 królowych."},
      {SearchMethod::WholeTree, 2,
       "Węzeł 2 z 341: wiersz 1, kolumna 1, bez testu (węzeł wewnętrzny)",
       "Sprawdzone węzły: 2, rozwiązania: 0",
       "Stawiamy królową w wierszu 1, kolumnie 1 i nie sprawdzamy, czy jest atakowana: "
       "sprawdzimy dopiero ustawienie wszystkich 4 królowych."},
      {SearchMethod::WholeTree, 3,
       "Węzeł 3 z 341: wiersz 2, kolumna 1, bez testu (węzeł wewnętrzny)",
       "Sprawdzone węzły: 3, rozwiązania: 0",
       "Stawiamy królową w wierszu 2, kolumnie 1, choć atakuje ją królowa z wiersza 1 (ta sama "
       "kolumna): bez powrotów nie porzucamy tego poddrzewa, lecz odwiedzamy je całe."},
      {SearchMethod::WholeTree, 4,
       "Węzeł 4 z 341: wiersz 3, kolumna 1, bez testu (węzeł wewnętrzny)",
       "Sprawdzone węzły: 4, rozwiązania: 0",
       "Stawiamy królową w wierszu 3, kolumnie 1, choć królowe z wierszy 1 i 2 już się atakują (ta "
       "sama kolumna): bez powrotów nie porzucamy tego poddrzewa, lecz odwiedzamy je całe."},
      {SearchMethod::WholeTree, 155, "Węzeł 155 z 341: wiersz 4, kolumna 3, rozwiązanie nr 1",
       "Sprawdzone węzły: 155, rozwiązania: 1",
       "Stawiamy ostatnią królową w wierszu 4, kolumnie 3. Żadne dwie królowe się nie atakują: to "
       "rozwiązanie nr 1."},
      {SearchMethod::WholeTree, 341, "Węzeł 341 z 341: wiersz 4, kolumna 4, nie jest rozwiązaniem",
       "Sprawdzone węzły: 341, rozwiązania: 2",
       "Stawiamy ostatnią królową w wierszu 4, kolumnie 4. Królowa z wiersza 2 stoi w tej samej "
       "kolumnie co królowa z wiersza 1: to ustawienie nie jest rozwiązaniem. To był ostatni "
       "węzeł drzewa."},
      {SearchMethod::Arrangements, 1, "Ustawienie 1 z 24: nie jest rozwiązaniem",
       "Sprawdzone ustawienia: 1, rozwiązania: 0",
       "W każdym wierszu i w każdej kolumnie stoi jedna królowa, więc sprawdzamy tylko przekątne. "
       "Królowa z wiersza 2 stoi na tej samej przekątnej co królowa z wiersza 1: to ustawienie "
       "nie jest rozwiązaniem."},
      {SearchMethod::Arrangements, 11, "Ustawienie 11 z 24: rozwiązanie nr 1",
       "Sprawdzone ustawienia: 11, rozwiązania: 1",
       "W każdym wierszu i w każdej kolumnie stoi jedna królowa, więc sprawdzamy tylko przekątne. "
       "Żadne dwie królowe nie stoją na jednej przekątnej: to rozwiązanie nr 1."},
      {SearchMethod::Arrangements, 24, "Ustawienie 24 z 24: nie jest rozwiązaniem",
       "Sprawdzone ustawienia: 24, rozwiązania: 2",
       "W każdym wierszu i w każdej kolumnie stoi jedna królowa, więc sprawdzamy tylko przekątne. "
       "Królowa z wiersza 2 stoi na tej samej przekątnej co królowa z wiersza 1: to ustawienie "
       "nie jest rozwiązaniem. To było ostatnie ustawienie."},
  };
  for (const Case& c : cases) {
    const ExhaustiveWalk walk = at(c.method, 4, c.check);
    EXPECT_EQ(check_text(walk), c.status);
    EXPECT_EQ(check_counters_text(walk), c.counters);
    EXPECT_EQ(check_explanation_text(walk), c.explanation);
  }
  ExhaustiveWalk unknown(SearchMethod::WholeTree, 19);
  // A jump without counts leaves the number of solutions unknown, yet the status can still refuse
  // this leaf, as all 19 queens stand in column 19.
  unknown.GoTo(unknown.total(), nullptr);
  EXPECT_EQ(check_text(unknown, Digits::Grouped),
            "Węzeł 2" + kSpace + "088" + kSpace + "331" + kSpace + "858" + kSpace + "752" + kSpace +
                "553" + kSpace + "232" + kSpace + "964" + kSpace + "200 z 2" + kSpace + "088" +
                kSpace + "331" + kSpace + "858" + kSpace + "752" + kSpace + "553" + kSpace + "232" +
                kSpace + "964" + kSpace + "200: wiersz 19, kolumna 19, nie jest rozwiązaniem");
}

TEST(MethodTexts, CountsAndTimesReadAtAGlance) {
  // Counts below a million are written whole, larger ones to three digits with a power of ten. 9
  // 995 000 is the carry: 9,995 rounds up to 10,00, which has to become 1,00 · 10⁷.
  const struct {
    BigCount count;
    std::string text;
  } counts[] = {{341, "341"},
                {999'999, "999" + kSpace + "999"},
                {19'173'961, "1,92" + kSpace + "·" + kSpace + "10⁷"},
                {9'995'000, "1,00" + kSpace + "·" + kSpace + "10⁷"},
                {full_tree_nodes(12, 12), "9,73" + kSpace + "·" + kSpace + "10¹²"},
                {full_tree_nodes(19, 19), "2,09" + kSpace + "·" + kSpace + "10²⁴"}};
  for (const auto& c : counts) EXPECT_EQ(readable_count(c.count), c.text);
  // The entries sit around the changes of unit: 47 hours are still hours, while 49 hours are 2
  // days. Years are counted in whole ones here, so 2000 days, about 5.48 years, read as 5.
  const struct {
    double seconds;
    const char* text;
  } times[] = {{0.0004, "poniżej 1 ms"},
               {0.25, "250 ms"},
               {12.34, "12,3 s"},
               {1500, "25 min"},
               {3 * 3600, "3 godz."},
               {30 * 3600, "30 godz."},
               {47 * 3600, "47 godz."},
               {49 * 3600, "2 dni"},
               {86400 * 5, "5 dni"},
               {86400 * 2000, "5 lat"},
               {3.4e6 * 365.25 * 86400, "3,4 mln lat"}};
  // At a million checks a second the count gives back the seconds of the entry. The last one needs
  // about 1.07 · 10²⁰ checks, more than 64 bits hold.
  for (const auto& t : times) EXPECT_EQ(time_of_checks(BigCount(t.seconds * 1e6), 1e6), t.text);
}

// The folded tree of each method: which nodes are drawn, how they are marked, what the folds hold.
TEST(CheckTree, TheFoldedTreeOfEachMethod) {
  const TreeScene tree = check_tree_scene(at(SearchMethod::WholeTree, 4, 155));
  // The root, then four nodes for each row of the path, so row r, column c is at index 1 + 4 · (r
  // - 1) + (c - 1); row 4, column 3 is 15.
  ASSERT_EQ(tree.nodes.size(), 1u + 4 * 4);
  EXPECT_EQ(tree.nodes[0].mark, TreeMark::Visited);
  EXPECT_EQ(tree.nodes[1].mark, TreeMark::Visited);        // row 1, column 1: walked
  EXPECT_EQ(tree.nodes[3].mark, TreeMark::ToCome);         // row 1, column 3
  EXPECT_EQ(tree.nodes[13].mark, TreeMark::NonPromising);  // row 4, column 1
  EXPECT_EQ(tree.nodes[15].mark, TreeMark::Solution);      // 2 4 1 3
  EXPECT_TRUE(tree.nodes[15].current);
  EXPECT_EQ(tree.nodes[15].number, 155u);
  EXPECT_EQ(tree.nodes[2].number, 87u);  // row 1, column 2
  // Each of the 341 nodes is either drawn or held in one fold: 17 drawn and 324 folded.
  BigCount folded = 0;
  for (const TreeFold& fold : tree.folds) folded += *fold.nodes;
  EXPECT_EQ(folded + tree.nodes.size(), 341u);

  const TreeScene arrangements = check_tree_scene(at(SearchMethod::Arrangements, 4, 11));
  // The columns left to each row: 4, 3, 2 and 1 of them.
  ASSERT_EQ(arrangements.nodes.size(), 1u + 4 + 3 + 2 + 1);
  // Before 2 4 1 3 come 6 arrangements starting with 1, 2 with 2 1 and 2 with 2 3, so 10 walked.
  // With the 13 to come and the one shown they make 24.
  BigCount walked = 0, to_come = 0;
  for (const TreeFold& fold : arrangements.folds) (fold.walked ? walked : to_come) += *fold.nodes;
  EXPECT_EQ(walked, 10u);   // the arrangements before 2 4 1 3
  EXPECT_EQ(to_come, 13u);  // and after it
  EXPECT_EQ(arrangements.nodes.back().number, 11u);
  // A fold of the arrangements counts arrangements.
  for (const TreeFold& fold : arrangements.folds)
    EXPECT_NE(tree_fold_text(fold).find("ustawie"), std::string::npos) << tree_fold_text(fold);

  // Under an inner node, the row of its children to come.
  const TreeScene inner = check_tree_scene(at(SearchMethod::WholeTree, 4, 3));  // 1 1
  int children = 0;
  for (const TreeNode& node : inner.nodes) children += node.depth == 3;
  EXPECT_EQ(children, 4);
}

TEST(CheckBoard, PlacedQueensMarkTheFirstPairThatAttacks) {
  const ExhaustiveWalk first = at(SearchMethod::Arrangements, 4, 1);  // 1 2 3 4
  const BoardMarks board = BoardMarks::Placed(4, first.columns(), first.depth());
  for (int32_t r = 1; r <= 4; ++r) EXPECT_TRUE(board.queen(r, r));
  // All four queens share a diagonal, but only the first attacking pair is marked, with the cross
  // on its lower queen; row 4 stays unmarked.
  EXPECT_EQ(board.mark(2, 2), BoardMarks::Mark::Cross);
  EXPECT_EQ(board.mark(4, 4), BoardMarks::Mark::None);
  ASSERT_TRUE(board.attack_line());
  EXPECT_EQ(board.attack_line()->first.row, 1);
  EXPECT_EQ(board.attack_line()->second.row, 2);
  const ExhaustiveWalk solution = at(SearchMethod::Arrangements, 4, 11);
  const BoardMarks solved = BoardMarks::Placed(4, solution.columns(), 4);
  EXPECT_EQ(solved.mark(4, 3), BoardMarks::Mark::Star);
  EXPECT_FALSE(solved.attack_line());
  // A node above the leaves with no attack yet marks nothing.
  const ExhaustiveWalk inner = at(SearchMethod::WholeTree, 4, 2);
  EXPECT_EQ(BoardMarks::Placed(4, inner.columns(), 1).mark(1, 1), BoardMarks::Mark::None);
}

TEST(MethodPseudocode, TheLinesACheckRan) {
  EXPECT_EQ(method_pseudocode_step(at(SearchMethod::WholeTree, 4, 1)).last, 4u);
  const PseudocodeStep leaf = method_pseudocode_step(at(SearchMethod::WholeTree, 4, 155));
  // Zero-based lines of the listing in the order they ran: the caller's loop first, then the
  // procedure from its head, which is why 0 follows 7.
  EXPECT_EQ(leaf.ran, (std::vector<size_t>{5, 6, 7, 0, 1, 2, 3}));
  EXPECT_EQ(leaf.last, 3u);
  // A leaf that is no solution stops at the test, not at the procedure's head.
  const PseudocodeStep refused = method_pseudocode_step(at(SearchMethod::WholeTree, 4, 5));
  EXPECT_EQ(refused.last, 2u);
  EXPECT_EQ(method_pseudocode_step(at(SearchMethod::Arrangements, 4, 2)).last, 4u);
  EXPECT_EQ(method_pseudocode_step(at(SearchMethod::Arrangements, 4, 11)).last, 5u);
}

}  // namespace
