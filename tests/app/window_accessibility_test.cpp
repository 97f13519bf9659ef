/*
 * Reads the main window and the step window through Qt's accessibility interfaces, as a screen
 * reader does, and checks the roles, names, values and places it would be given. The fixture turns
 * accessibility on and installs an event handler before the base class sets the form up, and
 * undoes both before the base class takes it down. The handler appends each event's type and name
 * to one static list, which outlives a single test. A test therefore empties the list just before
 * the action it is about and then searches it for the announcement. Content is found by walking
 * the interface tree from a window down and picking nodes by role and name.
 */
#include <QtGui/private/qguiapplication_p.h>
#include <gtest/gtest.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "main_window_test.h"
#include "picture_folder.h"
#include "plain_search.h"
#include "search_recorder.h"
#include "step_window.h"
#include "unit1.h"
#include "walk_of.h"
#include "window_driver.h"

namespace {

// The tree a screen reader walks, from the window down.
void walk(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& visit) {
  // An interface may report a child it cannot give, so null ends a branch quietly. Parents are
  // visited before their children, and searches that keep their first match rely on that order.
  if (!iface) return;
  visit(iface);
  for (int i = 0; i < iface->childCount(); ++i) walk(iface->child(i), visit);
}

// The fixture for both windows. The helpers without a window of their own start from the main
// form, and the step window's tests walk from that window instead.
class WindowAccessibility : public MainWindowTest<> {
 protected:
  void SetUp() override {
    // As a screen reader's arrival does: Qt sends its accessibility events only while active.
    platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    // Stopping here leaves the pointer null and the form not set up by the base class, which is
    // why the teardown tests the pointer before using it.
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    ASSERT_TRUE(QAccessible::isActive());
    // Qt takes a plain function pointer here, so the lambda can capture nothing and has to reach
    // the list through a static method.
    QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
      QAccessibleInterface* iface = event->accessibleInterface();
      // The name is copied while the event is handled, as the object may be renamed or gone by the
      // time a test looks. An event without an interface is kept with an empty name.
      events().push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString()});
    });
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    // The handler goes first, so nothing sent while the window is taken down is recorded.
    QAccessible::installUpdateHandler(nullptr);
    if (platform) platform->setActive(false);
    MainWindowTest::TearDown();
  }

  // One list for the whole process: what an earlier test recorded stays until somebody clears it.
  static std::vector<std::pair<QAccessible::Event, QString>>& events() {
    static std::vector<std::pair<QAccessible::Event, QString>> seen;
    return seen;
  }
  QAccessibleInterface* root() { return QAccessible::queryAccessibleInterface(form->Widget()); }
  // A set, so equal texts count once. It can show that a figure is present, but not how often or
  // beside which label.
  std::set<QString> texts() {
    std::set<QString> found;
    walk(root(), [&](QAccessibleInterface* i) {
      if (i->role() == QAccessible::StaticText) found.insert(i->text(QAccessible::Name).trimmed());
    });
    return found;
  }
  // The first match from the top, or null when there is none. The walk goes on to its end, and the
  // test of the earlier find keeps later matches from replacing it.
  QAccessibleInterface* find(QAccessible::Role role) {
    QAccessibleInterface* found = nullptr;
    walk(root(), [&](QAccessibleInterface* i) {
      if (!found && i->role() == role) found = i;
    });
    return found;
  }
  // The queens' columns row by row, as the board's cells name them.
  std::vector<int> queens() {
    QAccessibleInterface* board = find(QAccessible::Table);
    // No board gives an empty list, which differs from any solution of eight columns.
    if (!board) return {};
    QAccessibleTableInterface* table = board->tableInterface();
    std::vector<int> columns;
    for (int r = 0; r < table->rowCount(); ++r) {
      // Columns count from 1, so 0 stands for a row without a queen.
      int found = 0;
      for (int c = 0; c < table->columnCount(); ++c) {
        QAccessibleInterface* cell = table->cellAt(r, c);
        if (cell && cell->text(QAccessible::Name).endsWith(", królowa")) found = c + 1;
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
        // Every cell must name its own square, queen or not, so reading the queens also proves the
        // table's order of rows and columns.
        EXPECT_TRUE(cell->text(QAccessible::Name)
                        .startsWith(QString("Wiersz %1, kolumna %2").arg(r + 1).arg(c + 1)));
      }
      columns.push_back(found);
    }
    return columns;
  }
  // The expected queens come from a search run here and not from the window. The index counts from
  // 0, so the solution that the window calls 92 is index 91.
  std::vector<int> solution(int64_t index) {
    SearchRecorder<PlainSearch> search;
    search.n = 8;
    search.re_run(index);
    return search.queen_columns();
  }
  // The name must match whole, and neither the order nor the number of the announcements is looked
  // at.
  bool announced(QAccessible::Event type, const QString& name) {
    for (const auto& [t, n] : events())
      if (t == type && n == name) return true;
    return false;
  }

  // Qt's own object, kept so that the teardown can switch off what the setup switched on.
  QPlatformAccessibility* platform = nullptr;
};

TEST_F(WindowAccessibility, ASolvedBoardReadsAsTextsAndATable) {
  WindowDriver driver(*form);
  events().clear();
  driver.draw(8);
  EXPECT_TRUE(announced(QAccessible::ObjectReorder, "Szachownica")) << "a board drawn";
  // Cleared again, so the announcements checked below come from solving and not from drawing.
  events().clear();
  driver.solve();

  // The figures hang together: 19173961 is the whole tree, 1 + 8 + 8² and so on up to 8⁸. Of the
  // 15721 nodes checked 2057 are promising, which leaves 13664 that are not.
  const std::set<QString> found = texts();
  for (const char* text : {"Problem n-królowych", "Ilość wezłów sprawdzonych:", "Ilość rozwiązań:",
                           "Wybierz rozwiązanie:", "19173961", "15721", "2057", "13664", "92"})
    EXPECT_TRUE(found.count(QString::fromUtf8(text))) << text;
  // The time differs from run to run, so it is compared with the caption the form holds.
  EXPECT_TRUE(found.count(QString::fromStdString(form->czas_trwania->Caption())));

  QAccessibleInterface* slider = find(QAccessible::Slider);
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->text(QAccessible::Name), "Rozmiar szachownicy");
  EXPECT_EQ(slider->text(QAccessible::Value), "8 x 8");
  EXPECT_EQ(slider->valueInterface()->currentValue().toInt(), 8);
  EXPECT_TRUE(slider->state().disabled);
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form->lista_rozw->Edit());
  EXPECT_EQ(field->text(QAccessible::Name), QString::fromUtf8("Wybierz rozwiązanie:"));
  EXPECT_EQ(field->text(QAccessible::Value), "1");

  QAccessibleInterface* board = find(QAccessible::Table);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->tableInterface()->rowCount(), 8);
  EXPECT_EQ(board->tableInterface()->columnCount(), 8);
  EXPECT_EQ(board->childCount(), 64);
  EXPECT_EQ(queens(), solution(0));
  EXPECT_TRUE(announced(QAccessible::NameChanged, "92")) << "the figures are announced";
  EXPECT_TRUE(
      announced(QAccessible::NameChanged, QString::fromUtf8("Wiersz 1, kolumna 1, królowa")));

  // With the old number selected, the first key replaces it and the second completes 92.
  form->lista_rozw->Edit()->selectAll();
  for (char c : std::string("92")) QTest::keyClick(form->lista_rozw->Edit(), c);
  EXPECT_EQ(queens(), solution(91));
  EXPECT_EQ(field->text(QAccessible::Value), "92");

  events().clear();
  driver.click(form->button_kasuj);
  EXPECT_EQ(find(QAccessible::Table), nullptr) << "no board after clearing";
  EXPECT_FALSE(texts().count(QString::fromUtf8("Wybierz rozwiązanie:")))
      << "hidden panels are absent";
  // The hidden object has no name to give, so the recorder holds an empty string for it.
  EXPECT_TRUE(announced(QAccessible::ObjectHide, ""));
  EXPECT_TRUE(announced(QAccessible::ObjectReorder, "Szachownica")) << "a board cleared";
  EXPECT_TRUE(announced(QAccessible::NameChanged, "0"));
}

TEST_F(WindowAccessibility, LabelsStandWhereTheyArePainted) {
  QAccessibleInterface* heading = nullptr;
  // Any figure that still reads 0 will do, and the first one from the top is taken. Its rectangle
  // must have an area and lie inside the window's.
  walk(root(), [&](QAccessibleInterface* i) {
    if (i->role() == QAccessible::StaticText && i->text(QAccessible::Name) == "0" && !heading)
      heading = i;
  });
  ASSERT_NE(heading, nullptr);
  EXPECT_FALSE(heading->rect().isEmpty());
  EXPECT_TRUE(root()->rect().contains(heading->rect()));
  // The way up must agree with the way down: the parent has to find this child among its own,
  // where a stranger gives -1.
  EXPECT_EQ(heading->parent()->indexOfChild(heading) >= 0, true);
}

TEST_F(WindowAccessibility, TheStepWindowNamesItsControlsReadsItsBoardAndAnnouncesSteps) {
  StepWindow* window = form->OpenStepWindow(4);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
  EXPECT_EQ(top->text(QAccessible::Name), "Przeszukiwanie krok po kroku");
  QStringList unnamed;
  QAccessibleInterface* board = nullptr;
  walk(top, [&](QAccessibleInterface* i) {
    switch (i->role()) {
      case QAccessible::Table:
        // The window holds other tables too, such as the one of depths, so the board is told apart
        // by its name.
        if (i->text(QAccessible::Name) == "Szachownica") board = i;
        break;
      case QAccessible::Button:
      case QAccessible::CheckBox:
      case QAccessible::ComboBox:
      case QAccessible::Slider:
      case QAccessible::SpinBox:
      case QAccessible::EditableText:
      case QAccessible::List:
        // Controls that are not shown may lack a name. For the others the role's number and the
        // value are collected, so a failure says which control it was.
        if (i->text(QAccessible::Name).isEmpty() && !i->state().invisible)
          unnamed.push_back(QString::number(int(i->role())) + " " + i->text(QAccessible::Value));
        break;
      default:
        break;
    }
  });
  EXPECT_EQ(unnamed.size(), 0u) << unnamed.join(", ").toStdString();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->text(QAccessible::Name), "Szachownica");
  EXPECT_EQ(board->tableInterface()->rowCount(), 4);
  EXPECT_EQ(board->childCount(), 16);

  events().clear();
  // The walk starts at node 1, so 26 steps end at node 27, the first solution: columns 2, 4, 1, 3.
  // The 17 nodes 2 to 18 lie under column 1 and hold none.
  for (int k = 0; k < 26; ++k) QTest::keyClick(window, Qt::Key_Right);
  const auto* status = window->findChild<QLabel*>("status");
  const QString first_line =
      QString::fromUtf8("Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(const_cast<QLabel*>(status))->text(QAccessible::Name),
      first_line);
  const auto steps_announced = [&] {
    // Names that begin with the word for node are the status line's, so this counts steps and
    // leaves out the squares and counters announced with them.
    int count = 0;
    for (const auto& [type, name] : events())
      count += type == QAccessible::NameChanged && name.startsWith(QString::fromUtf8("Węzeł "));
    return count;
  };
  EXPECT_EQ(steps_announced(), 26) << "each step is announced";
  // Of the 27 nodes checked nine are promising: 1, 2, 5, 10, 12, 19, 23, 24 and 27, the solution
  // counted among them.
  for (const auto& [name, value] :
       {std::pair{"checked", "27"}, {"promising", "9"}, {"depth", "4"}}) {
    QLabel* label = window->findChild<QLabel*>(name);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), value) << name;
  }
  EXPECT_TRUE(announced(QAccessible::NameChanged, first_line));
  const QString solved =
      QString::fromUtf8("Wiersz 4, kolumna 3, królowa, sprawdzane pole: rozwiązanie");
  // The table counts from 0, so row 4, column 3 is asked for as 3, 2.
  EXPECT_EQ(board->tableInterface()->cellAt(3, 2)->text(QAccessible::Name), solved);
  EXPECT_TRUE(announced(QAccessible::NameChanged, solved)) << "the squares changed are announced";

  // Playing at top speed, twice a second at most.
  window->SetBoardSize(8);
  QSlider* speed = window->findChild<QSlider*>("speed");
  speed->setValue(StepPace::kTopPosition);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(speed)->text(QAccessible::Name),
            QString::fromUtf8("Szybkość odtwarzania: 10000 węzłów na sekundę"));
  events().clear();
  QElapsedTimer played;
  played.start();
  window->TogglePlay();
  // Two announcements, the second at least half a second after the first, however busy the
  // machine keeps the window's thread.
  EXPECT_TRUE(QTest::qWaitFor([&] { return steps_announced() >= 2; }, 60'000));
  window->TogglePlay();
  // Read after playing has stopped, so the time covers every announcement counted below.
  const qint64 elapsed = played.elapsed();
  // At least a hundred nodes walked for a handful of announcements shows that they are held back,
  // not sent for each node.
  EXPECT_GE(steps_of(window->Walk()).node(), 100u);
  EXPECT_GE(steps_announced(), 2);
  // Whole half seconds, plus two for the ends: 700 ms gives 700 / 500 + 2 = 3 at most.
  EXPECT_LE(steps_announced(), elapsed / 500 + 2);
}

// "Sprawdź się": the question when it comes, the feedback when it is answered and the score.
// The titles of the pages under the tree and in the side read as page tabs, as a tab bar's do:
// named, the shown one selected, and pressed to show their page.
TEST_F(WindowAccessibility, TheStepWindowsPagesReadAsPageTabs) {
  StepWindow* window = form->OpenStepWindow(8);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  window->resize(StepWindow::kPreferredSize);  // the side in a column of its own
  QTest::qWait(10);
  std::map<QString, QAccessibleInterface*> tabs;
  walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* i) {
    if (i->role() == QAccessible::PageTab) tabs[i->text(QAccessible::Name)] = i;
  });
  // Asserted before the map is indexed: looking up a missing name would insert a null pointer, and
  // the lines below would use it.
  for (const char* name :
       {"Głębokości", "Oszacowanie", "Porównanie metod", "Algorytm", "Symetria", "Przejdź"})
    ASSERT_TRUE(tabs.count(name)) << name;
  EXPECT_TRUE(tabs["Głębokości"]->state().selected);
  EXPECT_FALSE(tabs["Oszacowanie"]->state().selected);
  // Pressed through the accessibility action and not with the mouse, since that is the way a
  // screen reader has.
  tabs["Oszacowanie"]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(tabs["Oszacowanie"]->state().selected);
  // The same interfaces are asked again, so the state they give has to follow the window and not
  // the moment they were found.
  EXPECT_FALSE(tabs["Głębokości"]->state().selected);
  EXPECT_TRUE(window->findChild<QWidget*>("estimate_panel")->isVisible());
}

TEST_F(WindowAccessibility, TheQuizAnnouncesItsQuestionFeedbackAndScore) {
  StepWindow* window = form->OpenStepWindow(4);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // The quiz is switched on before the step, so the step to the first square raises a question
  // about it.
  window->findChild<QCheckBox*>("quiz")->click();
  window->findChild<QWidget*>("board")->setFocus();
  events().clear();
  QTest::keyClick(window, Qt::Key_Right);
  EXPECT_TRUE(announced(QAccessible::NameChanged,
                        QString::fromUtf8("Czy pole w wierszu 1, kolumnie 1 jest obiecujące?")));
  // T answers yes. That is right for row 1, column 1, since no queen stands before it to attack
  // it.
  QTest::keyClick(window, Qt::Key_T);
  EXPECT_TRUE(
      announced(QAccessible::NameChanged, QString::fromUtf8("Dobrze: to pole jest obiecujące.")));
  EXPECT_TRUE(announced(QAccessible::NameChanged, "Dobre odpowiedzi: 1 z 1"));
  // The name gives the total, and the description splits it by the kind of question.
  const auto* score = window->findChild<QLabel*>("quiz_score");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(score))
                ->text(QAccessible::Description),
            QString::fromUtf8("Pytania o obiecujące pole: 1 dobrze z 1."));
}

// The tree's item that stands for the current node, reached from the root along the path: at
// each level the one child that is on it (expanded, or the current node itself).
TEST_F(WindowAccessibility, TheStepWindowsTreeReadsAsATreeAndItsDepthsAsATable) {
  StepWindow* window = form->OpenStepWindow(4);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  events().clear();
  for (int k = 0; k < 26; ++k) QTest::keyClick(window, Qt::Key_Right);
  // Role and name together, since one role may occur several times in the window. The first match
  // wins, and null means there is none.
  const auto named = [&](QAccessible::Role role, const char* name) {
    QAccessibleInterface* found = nullptr;
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* i) {
      if (!found && i->role() == role && i->text(QAccessible::Name) == QString::fromUtf8(name))
        found = i;
    });
    return found;
  };
  QAccessibleInterface* tree = named(QAccessible::Tree, "Drzewo przeszukiwania");
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(announced(QAccessible::ObjectReorder, QString::fromUtf8("Drzewo przeszukiwania")));
  const auto path = [&] {
    QStringList names;
    // The tree must have exactly one item at the top, the root, or else the path comes out empty.
    QAccessibleInterface* item = tree->childCount() == 1 ? tree->child(0) : nullptr;
    while (item) {
      EXPECT_EQ(item->role(), QAccessible::TreeItem);
      names << item->text(QAccessible::Name);
      if (item->state().selected) break;
      QAccessibleInterface* next = nullptr;
      for (int c = 0; c < item->childCount(); ++c) {
        QAccessibleInterface* child = item->child(c);
        // Each child on the way must name this item as its parent and be found at its own index,
        // so the tree can be walked both ways.
        EXPECT_EQ(child->parent(), item);
        EXPECT_EQ(item->indexOfChild(child), c);
        if (child->state().expanded || child->state().selected) next = child;
      }
      // No child on the path leaves null here and ends the loop. The list then lacks the current
      // node, and the comparison below fails.
      item = next;
    }
    return names;
  };
  // The numbers follow the order of the walk: node 19 is column 2 of row 1, its four children are
  // 20 to 23, 24 is the first child of 23, and 27 the third child of 24.
  EXPECT_EQ(path().join(" / ").toStdString(),
            "Węzeł 1: korzeń / Węzeł 19: wiersz 1, kolumna 2, obiecujący / Węzeł 23: wiersz 2, "
            "kolumna 4, obiecujący / Węzeł 24: wiersz 3, kolumna 1, obiecujący / Węzeł 27: wiersz "
            "4, kolumna 3, rozwiązanie (bieżący)");

  QAccessibleInterface* depths = named(QAccessible::Table, "Węzły na każdej głębokości drzewa");
  ASSERT_NE(depths, nullptr);
  QAccessibleTableInterface* table = depths->tableInterface();
  ASSERT_EQ(table->rowCount(), 5);
  for (int d = 0; d <= 4; ++d) {
    // Each cell reads as a figure walked out of a whole. The first part, with the word after it,
    // is compared with the walk's own figures, so 1 cannot pass for 16.
    const DepthFigures& walked = steps_of(window->Walk()).walked_at(d);
    EXPECT_EQ(table->cellAt(d, 0)->text(QAccessible::Name), QString::number(d));
    EXPECT_TRUE(table->cellAt(d, 1)
                    ->text(QAccessible::Name)
                    .startsWith(QString("%1 z ").arg(walked.checked)));
    EXPECT_TRUE(table->cellAt(d, 2)
                    ->text(QAccessible::Name)
                    .startsWith(QString("%1 z ").arg(walked.promising)));
  }

  // A folded tree says what its folds hold.
  window->SetBoardSize(8);
  for (int k = 0; k < 40; ++k) QTest::keyClick(window, Qt::Key_Right);
  // Looked up again after the change of size. The path's lambda holds this variable by reference,
  // so it follows the new tree.
  tree = named(QAccessible::Tree, "Drzewo przeszukiwania");
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(path().last().endsWith("(bieżący)"));
  QStringList folds;
  walk(tree, [&](QAccessibleInterface* i) {
    if (i->text(QAccessible::Name).startsWith(QString::fromUtf8("Poniżej")))
      folds << i->text(QAccessible::Name);
  });
  ASSERT_FALSE(folds.empty());
  EXPECT_TRUE(folds.join("\n").contains(QString::fromUtf8("do sprawdzenia")))
      << folds.join("\n").toStdString();
  // Each fold is read under the path's node of the row above its own; only a promising node whose
  // children are not drawn is read as collapsed.
  int collapsed = 0;
  walk(tree, [&](QAccessibleInterface* i) {
    const QString name = i->text(QAccessible::Name);
    if (name.startsWith(QString::fromUtf8("Poniżej"))) {
      // Without a number in the name this gives 0, which fits no row above and so fails the check.
      const int row = QRegularExpression("wiersza (\\d+)").match(name).captured(1).toInt();
      const QString above = i->parent()->text(QAccessible::Name);
      // A fold of row 1 hangs under the root and one of row 5 under a node of row 4. The comma
      // after the number keeps row 1 from matching row 12.
      EXPECT_TRUE(row == 1 ? above.contains(QString::fromUtf8("korzeń"))
                           : above.contains(QString("wiersz %1,").arg(row - 1)))
          << name.toStdString() << " under " << above.toStdString();
    }
    if (i->role() != QAccessible::TreeItem || !i->state().collapsed) return;
    ++collapsed;
    // A solution, a refused node or the current one ends in other words, so none of them may read
    // as collapsed.
    EXPECT_TRUE(name.endsWith(QString::fromUtf8(", obiecujący")) && i->childCount() == 0)
        << name.toStdString();
  });
  // Without a single collapsed node the check inside the walk would have passed with nothing
  // tested.
  EXPECT_GT(collapsed, 0);
}

// The square a screen reader finds under the pointer is the one painted there: its row from the
// height, its column from the width, the cells placed from the board's own width.
TEST_F(WindowAccessibility, TheStepBoardsSquareUnderAPoint) {
  StepWindow* window = form->OpenStepWindow(5);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto* view = window->findChild<QWidget*>("board");
  ASSERT_NE(view, nullptr);
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(view);
  // The squares' side comes from the width alone, rounded down to whole pixels.
  const int side = view->width() / 5;
  // Row and column differ in each pair, and 1, 4 stands beside 4, 1, so a mix-up of the two cannot
  // pass.
  for (const auto& [row, column] : {std::pair{1, 4}, {4, 1}, {5, 2}}) {
    // The interface takes a point on the screen, so the centre is mapped from the board's own
    // coordinates first. Row and column count from 1, hence the subtraction.
    const QPoint centre =
        view->mapToGlobal(QPoint((column - 1) * side + side / 2, (row - 1) * side + side / 2));
    QAccessibleInterface* square = board->childAt(centre.x(), centre.y());
    ASSERT_NE(square, nullptr);
    EXPECT_TRUE(square->text(QAccessible::Name)
                    .startsWith(QString("Wiersz %1, kolumna %2").arg(row).arg(column)))
        << square->text(QAccessible::Name).toStdString();
  }
}

}  // namespace
