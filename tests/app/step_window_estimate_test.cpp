#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "estimate_panel.h"
#include "estimate_plot.h"
#include "probe_texts.h"
#include "probes_table.h"
#include "section_stack.h"
#include "step_board_view.h"
#include "step_model.h"
#include "step_tree_view.h"
#include "step_window.h"
#include "step_window_fixture.h"
#include "table_export.h"
#include "write_target.h"

namespace {

// The probes' paths as a class redoes them by hand (seed 1 of 4 × 4), the probe being stepped in
// its own row from the root, and the table taken out as CSV and to the clipboard.
TEST_F(StepWindowTest, TheProbesTableHoldsEachPathAndGoesToASpreadsheet) {
  StepWindow* window = open(4);
  child<SectionStack>("tree_tabs")->SetCurrentIndex(1);
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->minimum());
  child<QLineEdit>("probes")->setText("3");
  child<QLineEdit>("seed")->setText("1");
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  auto* table = window->findChild<ProbesTable*>();
  ASSERT_EQ(table->rowCount(), 1) << "the probe stepped, at the root";
  EXPECT_EQ(child<QLabel>("probe_path")->text(), "Ścieżka próby 1: korzeń");
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->maximum());
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 30'000);
  ASSERT_EQ(table->rowCount(), 3);
  // Each path to the row where the probe ended, m = 0 there, or to a solution.
  const char* const paths[] = {"1: 1 z 4 · 2: 3 z 2 · 3: brak (m = 0)",
                               "1: 3 z 4 · 2: 1 z 1 · 3: 4 z 1 · 4: 2 z 1",
                               "1: 1 z 4 · 2: 4 z 2 · 3: 2 z 1 · 4: brak (m = 0)"};
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(table->Path(row), QString("Ścieżka próby %1: %2").arg(row + 1).arg(paths[row]));
  EXPECT_EQ(child<QLabel>("probe_path")->text(), table->Path(2)) << "the newest";
  table->selectRow(0);
  EXPECT_EQ(child<QLabel>("probe_path")->text(), table->Path(0)) << "the one chosen";
  EXPECT_EQ(table->horizontalHeaderItem(3)->text(), "Sprawdz.");
  EXPECT_EQ(table->item(2, 3)->toolTip(),
            "wiersz 1: kolumna 1 z 4 obiecujących, w = 4; wiersz 2: kolumna 4 z 2 obiecujących, "
            "w = 8; wiersz 3: kolumna 2 z 1 obiecujących, w = 8; wiersz 4: żadnego obiecującego "
            "pola, m = 0: próba się kończy");
  EXPECT_EQ(table->item(2, 0)->data(Qt::AccessibleDescriptionRole), table->item(2, 3)->toolTip());
  EXPECT_EQ(table->item(2, 3)->text(), "85");

  QTemporaryDir folder;
  auto* exported = window->findChild<TableExport*>("proby_export");
  ASSERT_TRUE(exported->SaveTo(folder.filePath("proby.csv")));
  QFile file(folder.filePath("proby.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll().toStdString(),
            "próba,głębokość,kolumny,m,w,sprawdzone,obiecujące,rozwiązania,ręcznie\n"
            "1,2,1 3,4 2 0,8,53,13,0,nie\n2,4,3 1 4 2,4 1 1 1,4,53,17,4,nie\n"
            "3,3,1 4 2,4 2 1 0,8,85,21,0,nie\n");
  EXPECT_NE(child<QLabel>("estimate_message")->text().indexOf("Zapisano"), -1);
  EXPECT_FALSE(exported->SaveTo(folder.filePath("brak/proby.csv")));
  EXPECT_EQ(child<QLabel>("estimate_message")->text().toStdString(),
            as_sentence(*write_target_refusal(folder.filePath("brak/proby.csv").toStdString())));
  exported->Copy();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("próba\tgłębokość\tkolumny\tm\tw"));
}

// The depths and the comparison go out as CSV too: the walk so far beside the whole walk, and
// each method's exact checks, backtracking's to its first solution at node 27.
TEST_F(StepWindowTest, TheDepthsAndTheComparisonGoToASpreadsheet) {
  StepWindow* window = open(4);
  window->GoToTypedNode("27");
  QTemporaryDir folder;
  const auto saved = [&](const char* name) {
    auto* exported = window->findChild<TableExport*>(QString(name) + "_export");
    EXPECT_TRUE(exported && exported->SaveTo(folder.filePath(name)));
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  };
  EXPECT_EQ(saved("glebokosci"),
            "głębokość,sprawdzone dotąd,obiecujące dotąd,sprawdzone w całym drzewie,obiecujące w "
            "całym drzewie\n0,1,1,1,1\n1,2,2,4,4\n2,8,3,16,6\n3,9,2,24,4\n4,7,1,16,2\n");
  EXPECT_EQ(saved("porownanie"),
            "metoda,sprawdzone,obiecujące,sprawdzone do pierwszego rozwiązania\n"
            "Bez powrotów,341,,155\nPermutacje,24,,11\nZ powrotami,61,17,27\n");
  EXPECT_EQ(
      message(),
      "Zapisano " + QDir::toNativeSeparators(folder.filePath("porownanie")).toStdString() + ".");
}

// "Próba ręczna" at 4 × 4, the first promising square chosen each time: once by a click on the
// board, once by its number typed. A square that is not promising is refused with a hint, and the
// probe is added as a random one would be: 53 checked.
TEST_F(StepWindowTest, AProbeByHandTakesTheSquaresClickedAndTyped) {
  StepWindow* window = open(4);
  child<SectionStack>("tree_tabs")->SetCurrentIndex(1);
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->maximum());
  child<QLineEdit>("seed")->setText("1");
  QTest::mouseClick(child<QPushButton>("hand_probe"), Qt::LeftButton);
  EXPECT_EQ(status(), "Próba ręczna: korzeń, waga w = 1");
  StepModel& model = window->Model();
  QTRY_VERIFY_WITH_TIMEOUT(model.ProbeWaitsForHand(), 10'000);
  EXPECT_NE(child<QLabel>("explanation")->text().indexOf("wpisz jego numer od lewej, od 1 do 4"),
            -1);
  auto* board = child<StepBoardView>("board");
  QTest::mouseClick(board, Qt::LeftButton, {}, board->CellRect(2, 1).center());
  EXPECT_EQ(message(), "Kliknij jedno z obiecujących pól wiersza 1 (z kółkiem).");
  EXPECT_TRUE(model.ProbeWaitsForHand()) << "nothing chosen";
  QTest::mouseClick(board, Qt::LeftButton, {}, board->CellRect(1, 1).center());
  EXPECT_EQ(status(), "Próba ręczna: wiersz 1, kolumna 1, waga w = 4");
  QTRY_VERIFY_WITH_TIMEOUT(model.ProbeWaitsForHand(), 10'000);
  auto* typed = child<QLineEdit>("hand_choice");
  ASSERT_TRUE(typed->isEnabled());
  typed->setText("3");
  QTest::keyClick(typed, Qt::Key_Return);
  EXPECT_EQ(child<QLabel>("estimate_message")->text(),
            "Wpisz numer obiecującego pola od 1 do 2, licząc od lewej.");
  typed->setText("1");
  QTest::keyClick(typed, Qt::Key_Return);
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 10'000);
  EXPECT_FALSE(typed->isEnabled());
  auto* table = window->findChild<ProbesTable*>();
  ASSERT_EQ(table->rowCount(), 1);
  EXPECT_EQ(table->item(0, 0)->text(), "1*");
  EXPECT_EQ(table->Path(0), "Ścieżka próby 1 (ręcznej): 1: 1 z 4 · 2: 3 z 2 · 3: brak (m = 0)");
  EXPECT_EQ(child<QLabel>("estimate_figures")->text(),
            "Próby: 1, ziarno: 1\nSprawdzone: 53\nObiecujące: 13\nRozwiązania: 0");
  EXPECT_EQ(child<QListWidget>("pseudocode")->item(11)->text().trimmed(),
            "węzeł := wybrane ręcznie z obiecujących dzieci");
}

TEST_F(StepWindowTest, TheEstimateShowsAProbeStepByStepAndEndsWithTheCommandLinesFigures) {
  StepWindow* window = open(8);
  child<SectionStack>("tree_tabs")->SetCurrentIndex(1);
  child<QSlider>("speed")->setValue(100);  // 10 steps a second
  child<QLineEdit>("probes")->setText("1");
  child<QLineEdit>("seed")->setText("5");
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  EXPECT_EQ(status(), "Próba losowa: korzeń, waga w = 1");
  EXPECT_TRUE(child<StepTreeView>("tree")->Scene().probe);
  // Once the probe has gone into a child, the board shows the queens of its path.
  QTRY_VERIFY_WITH_TIMEOUT(status().starts_with("Próba losowa: wiersz"), 10'000);
  const TreeProbe& probe = window->findChild<EstimatePanel*>()->Run()->shown();
  std::vector<int> path(probe.columns() + 1, probe.columns() + 1 + probe.depth());
  path.resize(8, 0);
  EXPECT_EQ(queens_shown(8), path);
  const auto plain = [](uint64_t probes, uint64_t seed) {
    ProbeRandom random(seed);
    TreeEstimate estimate;
    for (uint64_t k = 0; k < probes; ++k) estimate.Add(probe_tree(8, random));
    return QString::fromStdString(estimate_text(estimate, probes, seed, Digits::Grouped)).trimmed();
  };
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 30'000);
  EXPECT_EQ(child<QLabel>("estimate_figures")->text(), plain(1, 5));
  EXPECT_NE(child<QLabel>("explanation")->text().indexOf("Oszacowanie z tej próby"), -1);
  EXPECT_NE(child<QLabel>("exact_figures")->text().indexOf("15\u00A0721"), -1);
  // While a probe is shown, the walk's counters are greyed and the listing is the probe's.
  EXPECT_FALSE(child<QLabel>("checked")->isEnabled());
  EXPECT_EQ(child<QListWidget>("pseudocode")->item(0)->text(), "próba(n):");

  // One more probe, watched and added: the figures of two probes, and both in the table.
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->maximum());
  QTest::mouseClick(child<QPushButton>("another_probe"), Qt::LeftButton);
  EXPECT_EQ(status(), "Próba losowa: korzeń, waga w = 1");
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 30'000);
  EXPECT_EQ(child<QLabel>("estimate_figures")->text(), plain(2, 5));
  EXPECT_EQ(child<QTableWidget>("probes_table")->rowCount(), 2);
  // Pressed again while a probe is watched, it takes that one whole and watches the next.
  QTest::mouseClick(child<QPushButton>("another_probe"), Qt::LeftButton);
  QTest::mouseClick(child<QPushButton>("another_probe"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 30'000);
  EXPECT_EQ(child<QLabel>("estimate_figures")->text(), plain(4, 5));
  EXPECT_EQ(child<QTableWidget>("probes_table")->rowCount(), 4);

  // Many probes: the watched one, then the others; a step of the walk takes the board back.
  child<QLineEdit>("probes")->setText("20000");
  child<QLineEdit>("seed")->setText("1");
  child<QSlider>("speed")->setValue(child<QSlider>("speed")->maximum());
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<EstimatePanel*>()->Running(), 60'000);
  EXPECT_EQ(child<QLabel>("estimate_figures")->text(), plain(20000, 1));
  auto* plot = window->findChild<EstimatePlot*>();
  EXPECT_EQ(plot->Curve().back().probes, 20000u);
  // The plot of each figure, against its exact count.
  child<QComboBox>("plotted_figure")->setCurrentIndex(2);
  EXPECT_EQ(plot->accessibleName(), "Wykres oszacowania liczby rozwiązań");
  EXPECT_TRUE(plot->accessibleDescription().endsWith("wartość dokładna: 92"))
      << plot->accessibleDescription().toStdString();
  ProbeRandom random(1);
  TreeEstimate again;
  for (int k = 0; k < 20000; ++k) again.Add(probe_tree(8, random));
  EXPECT_EQ(plot->Curve().back().mean, again.solutions.mean());
  child<SectionStack>("tree_tabs")->SetCurrentIndex(1);  // laid out once in view
  QTRY_VERIFY(plot->width() > 300);
  const QImage drawn = plot->grab().toImage();
  ASSERT_TRUE(plot->ExactY());
  int green = 0;  // pixels of the exact count's dashed line, 92, along its row
  for (int y = *plot->ExactY() - 1; y <= *plot->ExactY() + 1; ++y)
    for (int x = 0; x < drawn.width(); ++x) {
      const QColor c(drawn.pixel(x, y));
      green += std::abs(c.red() - 0x1b) < 40 && std::abs(c.green() - 0x7a) < 40 &&
               std::abs(c.blue() - 0x2e) < 40;
    }
  EXPECT_GT(green, 50);
  press(Qt::Key_Right);
  EXPECT_EQ(status(), "Węzeł 2 z 15\u00A0721: wiersz 1, kolumna 1, obiecujący");
  EXPECT_TRUE(child<QLabel>("checked")->isEnabled());
  EXPECT_EQ(child<QListWidget>("pseudocode")->item(0)->text(), "królowe(i):");

  child<QLineEdit>("probes")->setText("0");
  QTest::mouseClick(child<QPushButton>("estimate"), Qt::LeftButton);
  EXPECT_EQ(child<QLabel>("estimate_message")->text(),
            "Liczba 0 jest poza zakresem. Wpisz liczbę prób od 1 do 10000000.");
  EXPECT_FALSE(window->findChild<EstimatePanel*>()->Running());
}

}  // namespace
