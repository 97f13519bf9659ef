// "Zmień algorytm": the student sets a variant of the search and sees its figures beside the
// standard search's.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>

#include "presentation_view.h"
#include "section_stack.h"
#include "step_tree_view.h"
#include "step_window_fixture.h"

namespace {

// These tests drive the step window through its own widgets, looked up by object name, and read
// results back from the texts they show. A fresh lookup in each helper means no test keeps a
// pointer to a table item that a later recount may have replaced.
class StepWindowVariantTest : public StepWindowTest {
 protected:
  StepWindow* open_variant(int n) {
    StepWindow* window = open(n);
    auto* tabs = child<SectionStack>("tree_tabs");
    // With the variant page in front, a later check that its table is hidden speaks of the table
    // itself and not of a page behind another.
    tabs->SetCurrentWidget(child<QWidget>("variant_page"));
    return window;
  }
  // Column 0 holds the standard search's figure and column 1 the variant's. A place without an
  // item reads as an empty string, so a missing row fails a comparison instead of ending the run
  // on a null pointer.
  QString cell(int row, int column) {
    QTableWidgetItem* item = child<QTableWidget>("variant_table")->item(row, column);
    return item ? item->text() : QString();
  }
  QString heading(int row) {
    QTableWidgetItem* item = child<QTableWidget>("variant_table")->verticalHeaderItem(row);
    return item ? item->text() : QString();
  }
};

// The standard figures check themselves: of 2057 promising nodes 92 are solutions, the other 1965
// have 8 children each, and 8 · 1965 + 1 for the root is 15721. Forward checking cuts branches
// that hold no solution, so its counts of nodes fall while the 92 solutions stay.
TEST_F(StepWindowVariantTest, ForwardCheckingIsCountedBesideTheStandardSearch) {
  open_variant(8);
  EXPECT_FALSE(child<QTableWidget>("variant_table")->isVisibleTo(form->OpenedStepWindow()));
  EXPECT_FALSE(child<QCheckBox>("variant_fewest")->isEnabled()) << "only with forward checking";
  child<QCheckBox>("variant_forward")->click();
  EXPECT_TRUE(child<QCheckBox>("variant_fewest")->isEnabled());
  QTest::mouseClick(child<QPushButton>("variant_count"), Qt::LeftButton);
  // An assertion and not an expectation, since the loop below reads four rows.
  ASSERT_EQ(child<QTableWidget>("variant_table")->rowCount(), 4);
  // Each row holds the heading, then the standard figure, then the variant's.
  const std::vector<std::array<QString, 3>> rows = {
      {"Sprawdzone węzły", "15 721", "1725"},
      {"Węzły obiecujące", "2057", "1165"},
      {"Rozwiązania", "92", "92"},
      {"Sprawdzone do pierwszego rozwiązania", "877", "89"},
  };
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(heading(row), rows[size_t(row)][0]);
    // Grouped as the window groups counts, whatever the separator.
    EXPECT_EQ(cell(row, 0).remove(QChar(0x2009)).remove(QChar(0xA0)).remove(' '),
              QString(rows[size_t(row)][1]).remove(' '));
    // The expected figures of this column are written without a separator, so stripping the cell's
    // text is enough.
    EXPECT_EQ(cell(row, 1).remove(QChar(0x2009)).remove(QChar(0xA0)).remove(' '),
              rows[size_t(row)][2]);
  }
  EXPECT_FALSE(child<QPushButton>("variant_count")->isEnabled()) << "counted already";
  EXPECT_EQ(child<QLabel>("variant_note")->text(), "Wariant: sprawdzanie w przód.");
  // Another variant, or another board, waits for "Policz" again.
  child<QComboBox>("variant_order")->setCurrentIndex(1);
  // The figures belonged to the variant just left, so a changed setting takes them away and offers
  // the count again.
  EXPECT_EQ(child<QTableWidget>("variant_table")->rowCount(), 0);
  EXPECT_TRUE(child<QPushButton>("variant_count")->isEnabled());
}

// A looser test may pass arrangements whose queens attack each other, so the table gains a fifth
// row, at index 3, for the solutions that are true ones. Every true arrangement passes the looser
// test as well, so both columns show the 4 solutions of n = 6.
TEST_F(StepWindowVariantTest, ATestWithoutAPartNamesItsTrueSolutions) {
  open_variant(6);
  child<QCheckBox>("variant_rising")->click();
  QTest::mouseClick(child<QPushButton>("variant_count"), Qt::LeftButton);
  ASSERT_EQ(child<QTableWidget>("variant_table")->rowCount(), 5);
  EXPECT_EQ(heading(3), "w tym prawdziwe");
  EXPECT_EQ(cell(3, 0), "4");
  EXPECT_EQ(cell(3, 1), "4");
}

TEST_F(StepWindowVariantTest, QueensPlacedBeforehandAreCheckedAsTyped) {
  open_variant(8);
  auto* fixed = child<QLineEdit>("variant_fixed");
  // Selecting the old text first makes the keys replace it, and Return hands the entry in.
  const auto type = [&](const char* text) {
    fixed->setFocus();
    fixed->selectAll();
    QTest::keyClicks(fixed, text);
    QTest::keyClick(fixed, Qt::Key_Return);
  };
  // A hyphen in place of the colon: refused for its form, before any square is considered.
  type("1-3");
  EXPECT_EQ(child<QLabel>("variant_refusal")->text(),
            "Podaj wiersz i kolumnę każdej królowej jako W:K, po przecinku, na przykład 1:3, 4:2.");
  // Two rows and two columns apart, so on one diagonal. With 3:2 below, the queens stand two rows
  // but one column apart and do not attack.
  type("1:1, 3:3");
  EXPECT_EQ(child<QLabel>("variant_refusal")->text(),
            "Ustawione królowe 1:1 i 3:3 atakują się na tej samej przekątnej.");
  EXPECT_FALSE(child<QPushButton>("variant_count")->isEnabled());
  type("1:1, 3:2");
  EXPECT_TRUE(child<QLabel>("variant_refusal")->text().isEmpty());
  QTest::mouseClick(child<QPushButton>("variant_count"), Qt::LeftButton);
  // Four rows, not five: the test of attacks is whole here, so no row for true solutions is
  // needed.
  EXPECT_EQ(child<QTableWidget>("variant_table")->rowCount(), 4);
}

TEST_F(StepWindowVariantTest, ALongCountIsAskedAboutFirst) {
  open_variant(16);
  // Two parts of the test unticked on a board of 16 leave so much to search that the window asks
  // before it counts.
  child<QCheckBox>("variant_column")->click();
  child<QCheckBox>("variant_falling")->click();
  QString asked;
  // The timer has to be set before the click: the message box holds the click until it is closed,
  // and the timer fires inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // This leaves the lambda alone, not the test. The text asked then stays empty, and the checks
    // after the click fail.
    ASSERT_NE(box, nullptr);
    asked = box->text();
    box->button(QMessageBox::Cancel)->click();
  });
  QTest::mouseClick(child<QPushButton>("variant_count"), Qt::LeftButton);
  EXPECT_TRUE(asked.startsWith("Według oszacowania metodą Monte Carlo liczenie potrwa około "))
      << asked.toStdString();
  EXPECT_TRUE(asked.endsWith("Liczyć mimo to?"));
  EXPECT_EQ(child<QTableWidget>("variant_table")->rowCount(), 0) << "nothing counted";
}

// The window walks the variant set: the status, the listing, the board and the tree follow
// each setting, and the standard walk comes back with the standard search.
TEST_F(StepWindowVariantTest, EachSettingChangesTheWalkBesideIt) {
  open_variant(4);
  auto* listing = child<QListWidget>("pseudocode");
  const auto step = [&] { child<QPushButton>("forward")->click(); };
  // The standard tree of n = 4 has 15 nodes that are tried further, each with 4 children: 15 · 4 +
  // 1 = 61.
  EXPECT_EQ(status(), "Węzeł 1 z 61: korzeń");
  EXPECT_EQ(listing->item(0)->text(), "królowe(i):");
  child<QCheckBox>("variant_forward")->click();
  // Squares already struck out are no longer nodes. Starting in column 1 gives 4 nodes: itself,
  // columns 3 and 4 in row 2, and column 2 in row 3. Starting in column 2 gives 4 more, down to
  // the solution. The other half mirrors these: 1 + 2 · (4 + 4) = 17.
  EXPECT_EQ(status(), "Węzeł 1 z 17: korzeń");
  EXPECT_EQ(listing->item(0)->text(), "królowe():");
  EXPECT_EQ(child<QLabel>("variant_walk")->text(),
            "Okno przechodzi teraz zmieniony algorytm: plansza, drzewo, liczniki i pseudokod "
            "pokazują wariant.");
  step();
  step();
  // Queens at 1:1 and 2:3 leave row 3 with no square, as the first strikes columns 1 and 3 and the
  // second 2, 3 and 4. So this node is refused although its two queens do not attack.
  EXPECT_EQ(status(), "Węzeł 3 z 17: wiersz 2, kolumna 3, nieobiecujący");
  const BoardMarks& board = child<StepBoardView>("board")->Board();
  EXPECT_EQ(board.square_text(3, 1, true), "Wiersz 3, kolumna 1, skreślone");
  EXPECT_EQ(board.mark(2, 3), BoardMarks::Mark::Cross);
  const TreeScene& tree = child<StepTreeView>("tree")->Scene();
  ASSERT_FALSE(tree.nodes.empty());
  EXPECT_EQ(tree.nodes.back().mark, TreeMark::NonPromising);
  EXPECT_EQ(tree.nodes.size(), 3u) << "the whole tree as walked: the root and two nodes";
  // Off the diagonals, the first arrangement passes and is marked false.
  child<QCheckBox>("variant_forward")->click();
  // With columns alone tested, 1 + 4 + 12 + 24 = 41 nodes are tried further, which gives 41 · 4 +
  // 1 = 165. The first arrangement to pass is 1, 2, 3, 4, all on one diagonal, reached at node 11.
  child<QCheckBox>("variant_falling")->click();
  child<QCheckBox>("variant_rising")->click();
  child<StepBoardView>("board")->setFocus();
  press(Qt::Key_PageDown);
  EXPECT_EQ(status(),
            "Węzeł 11 z 165: wiersz 4, kolumna 4, rozwiązanie wariantu nr 1, w którym "
            "królowe się atakują");
  EXPECT_EQ(child<StepTreeView>("tree")->Scene().nodes.back().mark, TreeMark::FalseSolution);
  child<QCheckBox>("variant_falling")->click();
  child<QCheckBox>("variant_rising")->click();
  EXPECT_EQ(status(), "Węzeł 1 z 61: korzeń");
  EXPECT_EQ(listing->item(0)->text(), "królowe(i):");
}

TEST_F(StepWindowVariantTest, SquaresClickedPlaceQueensBeforehand) {
  open_variant(6);
  child<QCheckBox>("variant_placing")->click();
  auto* board = child<StepBoardView>("board");
  const auto click = [&](int row, int column) {
    QTest::mouseClick(board, Qt::LeftButton, {}, board->CellRect(row, column).center());
  };
  click(2, 3);
  EXPECT_EQ(child<QLineEdit>("variant_fixed")->text(), "2:3");
  // Row by row the tree holds 1, 6, 6, 18, 36, 42 and 36 nodes, 145 together. Row 1 still tries
  // all six squares, and under each of them row 2 tries column 3 alone.
  EXPECT_EQ(status(), "Węzeł 1 z 145: korzeń") << "row 2 has one square to try";
  // A second square in row 2 moves that row's queen there, while a click on a queen's own square,
  // as further down, takes it off.
  click(2, 4);
  click(5, 1);
  EXPECT_EQ(child<QLineEdit>("variant_fixed")->text(), "2:4, 5:1");
  click(2, 4);
  EXPECT_EQ(child<QLineEdit>("variant_fixed")->text(), "5:1");
  // Unticked, a click is the board's again, and places nothing.
  child<QCheckBox>("variant_placing")->click();
  click(3, 3);
  EXPECT_EQ(child<QLineEdit>("variant_fixed")->text(), "5:1");
}

TEST_F(StepWindowVariantTest, TheStandardTreeStandsBesideTheVariantsWhenAsked) {
  open_variant(6);
  auto* standard = child<QWidget>("standard_beside");
  child<QCheckBox>("variant_forward")->click();
  EXPECT_FALSE(standard->isVisibleTo(form->OpenedStepWindow()));
  child<QComboBox>("variant_beside")->setCurrentIndex(1);
  EXPECT_TRUE(standard->isVisibleTo(form->OpenedStepWindow()));
  // One press moves both walks, so each stands on its second node. The variant's total is cut from
  // the comparison below.
  child<QPushButton>("forward")->click();
  EXPECT_EQ(child<QLabel>("standard_status")->text(),
            "Standardowe. Węzeł 2 z 895: wiersz 1, kolumna 1, obiecujący");
  EXPECT_EQ(child<QLabel>("variant_status")->text().left(19), "Wariant. Węzeł 2 z ");
  EXPECT_FALSE(child<StepTreeView>("standard_tree")->Scene().nodes.empty());
  child<QComboBox>("variant_beside")->setCurrentIndex(0);
  EXPECT_FALSE(standard->isVisibleTo(form->OpenedStepWindow()));
}

TEST_F(StepWindowVariantTest, AnotherMethodWalksAsEver) {
  open_variant(5);
  child<QCheckBox>("variant_forward")->click();
  // One key press moves the choice by one entry, so this works between the neighbouring entries 0
  // and 1.
  const auto choose = [&](int index) {
    auto* chooser = child<QComboBox>("method");
    chooser->setFocus();
    QTest::keyClick(chooser, index ? Qt::Key_Down : Qt::Key_Up);
  };
  choose(1);
  EXPECT_EQ(child<QLabel>("variant_walk")->text(),
            "Zmiany dotyczą metody z powrotami: wybierz ją, a okno przejdzie zmieniony algorytm "
            "krok po kroku.");
  EXPECT_TRUE(form->OpenedStepWindow()->Walk().board_tree());
  choose(0);
  EXPECT_FALSE(form->OpenedStepWindow()->Walk().board_tree());
}

// The presentation walks the variant as the window does, its listing the variant's, and its
// board places queens beforehand where the page asks for it.
TEST_F(StepWindowVariantTest, ThePresentationWalksTheVariant) {
  StepWindow* window = open_variant(6);
  child<QCheckBox>("variant_forward")->click();
  child<QCheckBox>("variant_placing")->click();
  child<StepBoardView>("board")->setFocus();
  press(Qt::Key_F5);
  PresentationView* presentation = window->Presentation();
  ASSERT_NE(presentation, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(presentation));
  const auto* status = presentation->findChild<QLabel*>("presentation_status");
  presentation->findChild<QPushButton*>("presentation_forward")->click();
  // The local label hides the fixture's method of the same name, hence the explicit this.
  EXPECT_EQ(status->text().toStdString(), this->status());
  // The total begins with 1, unlike the standard 895 for n = 6, so the walk shown is the
  // variant's.
  EXPECT_EQ(status->text().left(11), "Węzeł 2 z 1");
  EXPECT_EQ(presentation->findChild<QLabel*>("presentation_variant")->accessibleName(),
            "Zmieniony algorytm: sprawdzanie w przód");
  presentation->findChild<QCheckBox*>("presentation_code")->click();
  EXPECT_EQ(presentation->findChild<QListWidget*>("pseudocode")->item(0)->text(), "królowe():");
  auto* board = presentation->findChild<StepBoardView*>("presentation_board");
  QTest::mouseClick(board, Qt::LeftButton, {}, board->CellRect(1, 2).center());
  // The click on the presentation's board lands in the window's own field: both show one variant.
  EXPECT_EQ(child<QLineEdit>("variant_fixed")->text(), "1:2");
  EXPECT_EQ(status->text().left(10), "Węzeł 1 z ") << "the new variant from its first node";
}

}  // namespace
