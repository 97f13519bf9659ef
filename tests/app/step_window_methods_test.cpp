/*
 * Drives an opened step window through its widgets and checks what follows the choice of a search
 * method: 0 is backtracking, 1 the whole tree without it, 2 all permutations. The tests open a
 * board size, choose a method by keys, then step or type a number and read the labels back.
 * Choosing another method restarts the walk at its first place, so the numbers checked afterwards
 * count from there.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "section_stack.h"
#include "step_board_view.h"
#include "step_window.h"
#include "step_window_fixture.h"

namespace {

const QString kSpace = QString(QChar(0x00A0));

class StepWindowMethodsTest : public StepWindowTest {
 protected:
  // The method chosen from the keyboard, as a user does; the walk's keys then go to the board.
  void choose_method(int index) {
    auto* chooser = child<QComboBox>("method");
    chooser->setFocus();
    // A pass moves the chooser one entry towards index, so index has to be an existing entry; any
    // other would keep the loop running.
    while (chooser->currentIndex() != index)
      QTest::keyClick(chooser, chooser->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    child<StepBoardView>("board")->setFocus();
  }
  QTemporaryDir folder;
  QString cell(int row, int column) {
    return child<QTableWidget>("comparison")->item(row, column)->text();
  }
};

TEST_F(StepWindowMethodsTest, EachMethodKeepsTheSizeStartsAtItsFirstCheckAndStepsBothWays) {
  open(4);
  // Moves off the root first, so that the status below shows the choice of a method going back to
  // node 1.
  press_times(Qt::Key_Right, 5);
  choose_method(1);
  // 1 + 4 + 16 + 64 + 256 = 341 nodes, as a node is entered even under an attacked square.
  EXPECT_EQ(status(), "Węzeł 1 z 341: korzeń");
  EXPECT_EQ(child<QLabel>("tree_title")->text(), "Całe drzewo przestrzeni stanów");
  EXPECT_FALSE(child<SectionStack>("tree_tabs")->IsSectionEnabled(0));
  press(Qt::Key_Right);
  EXPECT_EQ(status(), "Węzeł 2 z 341: wiersz 1, kolumna 1, bez testu (węzeł wewnętrzny)");
  EXPECT_EQ(queens_shown(4), (std::vector<int>{1, 0, 0, 0}));
  press(Qt::Key_PageDown);
  // Nodes are numbered in preorder. The subtrees of rows 1 to 4 hold 85, 21, 5 and 1 nodes, so
  // columns 2, 4, 1, 3 lead through nodes 87, 151, 152 and 155.
  EXPECT_EQ(status(), "Węzeł 155 z 341: wiersz 4, kolumna 3, rozwiązanie nr 1");
  EXPECT_EQ(queens_shown(4), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_EQ(child<QLabel>("solutions")->text(), "1");
  press(Qt::Key_Left);
  EXPECT_EQ(status(), "Węzeł 154 z 341: wiersz 4, kolumna 2, nie jest rozwiązaniem");
  // Stepping back over a solution takes it out of the counter again.
  EXPECT_EQ(child<QLabel>("solutions")->text(), "0");
  press(Qt::Key_End);
  EXPECT_EQ(status(), "Węzeł 341 z 341: wiersz 4, kolumna 4, nie jest rozwiązaniem");
  EXPECT_EQ(child<QLabel>("solutions")->text(), "2");
  EXPECT_FALSE(child<QPushButton>("forward")->isEnabled());
  press(Qt::Key_PageUp);
  EXPECT_EQ(status(), "Węzeł 191 z 341: wiersz 4, kolumna 2, rozwiązanie nr 2");
  type_into("node_field", "342");
  EXPECT_EQ(message(),
            "Drzewo ma 341 węzłów, więc nie ma węzła o numerze 342. "
            "Wpisz numer od 1 do 341.");
  // Gives the keys back to the board; a line edit would take Home as a move of its own cursor.
  child<StepBoardView>("board")->setFocus();
  press(Qt::Key_Home);
  EXPECT_EQ(status(), "Węzeł 1 z 341: korzeń");

  choose_method(2);
  EXPECT_EQ(status(), "Ustawienie 1 z 24: nie jest rozwiązaniem");
  EXPECT_EQ(child<QLabel>("promising")->text(), "nie dotyczy");
  type_into("solution_field", "2");
  // In lexicographic order 12 arrangements start with 1 or 2; then 3, 1, 2, 4 is the 13th and 3,
  // 1, 4, 2 the 14th.
  EXPECT_EQ(status(), "Ustawienie 14 z 24: rozwiązanie nr 2");
  type_into("node_field", "11");
  EXPECT_EQ(status(), "Ustawienie 11 z 24: rozwiązanie nr 1");
  EXPECT_EQ(queens_shown(4), (std::vector<int>{2, 4, 1, 3}));

  // A new size keeps the method; the walk comes back at its root.
  child<QSpinBox>("size")->setValue(5);
  EXPECT_EQ(status(), "Ustawienie 1 z 120: nie jest rozwiązaniem");
  choose_method(0);
  EXPECT_EQ(status(), "Węzeł 1 z 221: korzeń");
  EXPECT_TRUE(child<SectionStack>("tree_tabs")->IsSectionEnabled(0));
}

TEST_F(StepWindowMethodsTest, TheComparisonTabSetsTheThreeMethodsSideBySide) {
  open(8);
  auto* table = child<QTableWidget>("comparison");
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "Bez\npowrotów");
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Permutacje");
  EXPECT_EQ(table->horizontalHeaderItem(2)->text(), "Z\npowrotami");
  // (8⁹ − 1) / 7 = 19 173 961 nodes, shown rounded to three digits, while 8! = 40 320 is written
  // out.
  EXPECT_EQ(cell(0, 0), "1,92" + kSpace + "·" + kSpace + "10⁷");
  EXPECT_EQ(cell(0, 1), "40" + kSpace + "320");
  EXPECT_EQ(cell(0, 2), "15" + kSpace + "721");
  // This row holds the place of the first solution, 1 5 8 6 3 7 2 4. Among permutations 3·720 +
  // 5·120 + 3·24 + 1·6 + 2·2 = 2842 come before it, so it is the 2843rd.
  EXPECT_EQ(cell(1, 0), "1,49" + kSpace + "·" + kSpace + "10⁶");
  EXPECT_EQ(cell(1, 1), "2843");
  EXPECT_EQ(cell(1, 2), "877");
  EXPECT_EQ(cell(2, 0), "—");
  EXPECT_EQ(table->item(2, 0)->data(Qt::AccessibleTextRole).toString(), "nie dotyczy");
  EXPECT_EQ(cell(2, 2), "2057");
  EXPECT_FALSE(cell(3, 0).isEmpty());

  // A size not counted yet: backtracking's figures wait for its count, offered beside them.
  child<QSpinBox>("size")->setValue(14);
  EXPECT_EQ(cell(0, 2), "znane po policzeniu drzewa");
  // The first solution's place does not depend on the whole tree, so it is shown before the count.
  EXPECT_EQ(cell(1, 2), "26" + kSpace + "496");
  auto* count = child<QPushButton>("comparison_count");
  // isVisible holds only when the button's ancestors are shown too, so its section is opened
  // first.
  child<SectionStack>("tree_tabs")->SetCurrentIndex(2);
  ASSERT_TRUE(count->isVisible());
  count->click();
  // Read with no wait after click(), so the count has to be finished when click() returns.
  EXPECT_EQ(cell(0, 2), "3,78" + kSpace + "·" + kSpace + "10⁸");
  EXPECT_EQ(cell(2, 2), "2,74" + kSpace + "·" + kSpace + "10⁷");
  EXPECT_FALSE(count->isVisible());
}

// What a screen reader finds: the chooser's name, each method's listing and its counters.
TEST_F(StepWindowMethodsTest, TheScreenReadersNamesFollowTheMethod) {
  open(4);
  EXPECT_EQ(child<QComboBox>("method")->accessibleName(), "Metoda przeszukiwania");
  // Method 0 comes last, so the loop also checks that its words return after the other two.
  const struct {
    int index;
    const char* listing;
    const char* node_field;
  } methods[] = {{1, "Przeszukanie całego drzewa bez powrotów w pseudokodzie", "Do węzła"},
                 {2, "Sprawdzanie wszystkich permutacji w pseudokodzie", "Do ustawienia"},
                 {0, "Algorytm z powrotami w pseudokodzie", "Do węzła"}};
  for (const auto& method : methods) {
    choose_method(method.index);
    press(Qt::Key_Right);
    EXPECT_EQ(child<QListWidget>("pseudocode")->accessibleName(), method.listing);
    EXPECT_EQ(child<QLineEdit>("node_field")->accessibleName(), method.node_field);
    EXPECT_EQ(child<QLabel>("status")->accessibleName().toStdString(), status());
    EXPECT_EQ(child<QLabel>("checked")->accessibleName(), "2");
  }
}

// Among the arrangements a step and the speed count arrangements; a number typed, a message
// shown, belong to the size, method and save they were typed or said for.
TEST_F(StepWindowMethodsTest, WordsOfTheirMomentOnly) {
  StepWindow* window = open(5);
  auto* step = child<QComboBox>("step_size");
  auto* speed = child<QLabel>("speed_label");
  EXPECT_EQ(step->itemText(0), "jeden węzeł");
  EXPECT_TRUE(speed->text().endsWith("/s") && speed->text().contains(QString::fromUtf8("węzł")));
  choose_method(2);
  EXPECT_EQ(step->itemText(0), "jedno ustawienie");
  EXPECT_TRUE(speed->text().contains("ustawie")) << speed->text().toStdString();
  EXPECT_FALSE(speed->text().contains(QString::fromUtf8("węzł")));
  choose_method(0);
  EXPECT_EQ(step->itemText(0), "jeden węzeł");

  auto* node_field = child<QLineEdit>("node_field");
  type_into("node_field", "100");
  child<QSpinBox>("size")->setValue(6);
  EXPECT_TRUE(node_field->text().isEmpty()) << "a new size";
  type_into("node_field", "100");
  choose_method(1);
  EXPECT_TRUE(node_field->text().isEmpty()) << "a new method";

  // The folder "brak" was not created, so this save fails and leaves the message that the next one
  // has to clear.
  EXPECT_FALSE(window->SaveImage(folder.filePath("brak/obraz.png")));
  EXPECT_FALSE(message().empty());
  EXPECT_TRUE(window->SaveImage(folder.filePath("obraz.png")));
  EXPECT_EQ(message(), "") << "a save that succeeds leaves no error of an earlier one";
}

}  // namespace
