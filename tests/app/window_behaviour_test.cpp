/*
 * Drives the main window through simulated clicks, key presses and slider moves, then checks what
 * the user would see: captions, enabled and visible controls, the solution list and the pixels of
 * the board. The fixture's helpers pass gestures to a driver and read results back, so a typical
 * test draws a board, solves it and compares texts and queens. The button that solves appears only
 * after a board is drawn, so the order of those two steps matters. Several tests remove a picture
 * or replace the time source to pin down the state that a failure halfway leaves behind.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <memory>
#include <regex>

#include "colors.h"
#include "main_window_test.h"
#include "performance_counter.h"
#include "picture_folder.h"
#include "plain_search.h"
#include "search_recorder.h"
#include "t_application.h"
#include "t_image.h"
#include "unit1.h"
#include "window_driver.h"

namespace {

class WindowBehaviour : public MainWindowTest<> {
 protected:
  // overrideCursor() is null when no override is active, so this requires the busy cursor to be
  // gone before an error is shown, in every test that raises one.
  void on_error_box(QMessageBox&) override {
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the box under the busy cursor";
  }

  void click(TButton* button) { driver().click(button); }
  void slider_to(int n) { driver().slider_to(n); }
  void type(const std::string& text) { driver().type(text); }
  void solve(int n) {
    driver().draw(n);
    driver().solve();
  }
  // Cells count from 1, row i first and column j second, on a board of n by n.
  QRgb pixel(int n, int i, int j) { return driver().cell_pixel(n, i, j); }
  // Entry k, counted from 0, is the column of the queen in row k + 1; an empty row gives 0.
  std::vector<int> queens(int n) { return driver().queens(n); }
  // A new driver is built around the form for each call, so a helper must not rely on anything
  // stored in the driver by an earlier one.
  WindowDriver driver() { return WindowDriver(*form); }
  // The order matters to callers: total, checked, promising, unpromising, solutions, duration.
  // Tests pick out [3] and [5] by position and drop the duration with pop_back().
  std::vector<std::string> values() {
    return {form->calkowita_ilosc->Caption(), form->ile_sprawdz->Caption(),
            form->ile_obiec->Caption(),       form->ile_nieobiec->Caption(),
            form->ile_rozw->Caption(),        form->czas_trwania->Caption()};
  }
  // Finds the expected queens by running the search apart from the window. The index counts from
  // 0, so list entry "9" corresponds to index 8.
  std::vector<int> solution(int n, int64_t index) {
    SearchRecorder<PlainSearch> search;
    search.n = n;
    search.re_run(index);
    return search.queen_columns();
  }
  // The whole text must match: "0.015 sek." passes, while the plain "0" of a cleared window does
  // not.
  static bool is_duration(const std::string& text) {
    return std::regex_match(text, std::regex(R"(\d+\.\d{3} sek\.)"));
  }

  const std::vector<std::string> zeros = std::vector<std::string>(6, "0");
};

TEST_F(WindowBehaviour, SliderLabel) {
  QTest::keyClick(form->suwak->Widget(), Qt::Key_End);
  EXPECT_EQ(form->ile_suwak->Caption(), "19 x 19");
  QTest::keyClick(form->suwak->Widget(), Qt::Key_Home);
  EXPECT_EQ(form->ile_suwak->Caption(), "4 x 4");
}

TEST_F(WindowBehaviour, ClearingAtStartChangesNothing) {
  click(form->button_kasuj);
  EXPECT_EQ(values(), zeros);
  EXPECT_FALSE(form->Panel2->Visible());
  EXPECT_FALSE(form->Panel3->Visible());
  EXPECT_TRUE(form->suwak->Enabled());
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowBehaviour, DrawingAt8) {
  slider_to(8);
  EXPECT_EQ(form->ile_suwak->Caption(), "8 x 8");
  click(form->button_start);
  // The bound is one more than the board size: 8 + 1 = 9.
  EXPECT_EQ(form->granica, 9);
  // A square is grey when row + column is even: 8 + 8 = 16 is grey, 8 + 7 = 15 is white.
  EXPECT_EQ(pixel(8, 8, 8), PictureFolder::kGreySquare);
  EXPECT_EQ(pixel(8, 8, 7), PictureFolder::kWhiteSquare);
  EXPECT_FALSE(form->suwak->Enabled());
  EXPECT_TRUE(form->Panel3->Visible());
  EXPECT_TRUE(form->button_metoda1->Enabled());
  EXPECT_TRUE(form->button_start->Enabled());
  EXPECT_FALSE(form->Panel2->Visible());
}

TEST_F(WindowBehaviour, FullRunAndChoices) {
  solve(4);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(form->lista_rozw->Items().Count(), 2);
  EXPECT_EQ(form->lista_rozw->Items()[0], "1");
  EXPECT_EQ(form->lista_rozw->Items()[1], "2");
  EXPECT_EQ(form->lista_rozw->Text(), "1");
  EXPECT_EQ(form->lista_rozw->ItemIndex(), 0);
  EXPECT_TRUE(form->Panel2->Visible());
  EXPECT_FALSE(form->button_start->Enabled());
  EXPECT_FALSE(form->button_metoda1->Enabled());
  EXPECT_EQ(queens(4), (std::vector<int>{2, 4, 1, 3}));
  std::vector<std::string> texts = values();
  EXPECT_TRUE(is_duration(texts[5])) << texts[5];
  texts.pop_back();
  // The full tree for n = 4 has 1 + 4 + 16 + 64 + 256 = 341 nodes. Of the 61 checked, 17 are
  // promising, which leaves 61 - 17 = 44 unpromising.
  EXPECT_EQ(texts, (std::vector<std::string>{"341", "61", "17", "44", "2"}));

  // Choosing "2" rewrites only the duration, checked and promising texts.
  form->ile_nieobiec->SetCaption("kept");
  form->ile_sprawdz->SetCaption("old");
  // With the whole text selected, the typed digit replaces it instead of joining it.
  form->lista_rozw->Edit()->selectAll();
  type("2");
  EXPECT_EQ(form->lista_rozw->ItemIndex(), 1);
  EXPECT_EQ(queens(4), (std::vector<int>{3, 1, 4, 2}));
  EXPECT_EQ(form->ile_sprawdz->Caption(), "61");
  EXPECT_EQ(form->ile_obiec->Caption(), "17");
  EXPECT_EQ(form->ile_nieobiec->Caption(), "kept");
  EXPECT_EQ(form->ile_rozw->Caption(), "2");
  EXPECT_FALSE(form->suwak->Enabled());

  // A text that begins no entry, and Backspace: no solution chosen, only squares.
  for (auto act : {std::function<void()>([&] { type("x"); }), std::function<void()>([&] {
                     QTest::keyClick(form->lista_rozw->Edit(), Qt::Key_Backspace);
                   })}) {
    // Reset in each round, so that the 17 expected below must have been written by this action and
    // not left over from the previous one.
    form->ile_obiec->SetCaption("old");
    act();
    EXPECT_EQ(form->lista_rozw->ItemIndex(), -1);
    EXPECT_EQ(queens(4), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(form->ile_obiec->Caption(), "17");
    EXPECT_EQ(form->ile_sprawdz->Caption(), "61");
    EXPECT_TRUE(is_duration(form->czas_trwania->Caption()));
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowBehaviour, TypingCompletesSolutionNumbers) {
  solve(8);
  EXPECT_EQ(form->lista_rozw->Items().Count(), 92);
  EXPECT_EQ(values()[3], "13664");
  form->lista_rozw->Edit()->selectAll();
  type("9");
  EXPECT_EQ(form->lista_rozw->Text(), "9");
  EXPECT_EQ(queens(8), solution(8, 8));
  // Nothing is selected here on purpose: the digit extends "9" to "92", the last of the 92
  // solutions.
  type("2");
  EXPECT_EQ(form->lista_rozw->Text(), "92");
  EXPECT_EQ(queens(8), (std::vector<int>{8, 4, 1, 3, 6, 2, 7, 5}));
  // Up moves one entry back, from "92" to "91", which is index 90.
  QTest::keyClick(form->lista_rozw->Edit(), Qt::Key_Up);
  EXPECT_EQ(queens(8), solution(8, 90));
}

TEST_F(WindowBehaviour, TheListOfALargeBoard) {
  solve(16);
  EXPECT_EQ(form->lista_rozw->Items().Count(), 14772512);
  EXPECT_EQ(form->ile_rozw->Caption(), "14772512");
  form->lista_rozw->Edit()->selectAll();
  type("14772512");
  EXPECT_EQ(form->lista_rozw->ItemIndex(), 14772511);
  // This count exceeds the 32-bit limit of 4294967295, so the counter and its conversion to text
  // need 64 bits.
  EXPECT_EQ(form->ile_sprawdz->Caption(), "18022684657");
  std::vector<int> last = {1, 3, 5, 2, 13, 9, 14, 12, 15, 6, 16, 7, 4, 11, 8, 10};
  // Row 1 goes from column 1 to 16, row 2 from 3 to 14.
  for (int& column : last) column = 17 - column;  // the last solution mirrors the first
  EXPECT_EQ(queens(16), last);
}

TEST_F(WindowBehaviour, ClearingInSolved) {
  solve(6);
  click(form->button_kasuj);
  EXPECT_EQ(values(), zeros);
  EXPECT_TRUE(form->suwak->Enabled());
  // Clearing unlocks the slider but keeps the chosen size, so the label must still agree with it.
  EXPECT_EQ(form->suwak->Position(), 6);
  EXPECT_EQ(form->ile_suwak->Caption(), "6 x 6");
  EXPECT_EQ(form->lista_rozw->Items().Count(), 0);
  EXPECT_EQ(form->lista_rozw->Text(), "");
  EXPECT_FALSE(form->Panel2->Visible());
  EXPECT_FALSE(form->Panel3->Visible());
  EXPECT_TRUE(form->button_start->Enabled());
  // The mask drops the alpha byte, leaving red, green and blue to compare with the pixel.
  const QRgb background = clBtnFace.rgb() & 0xFFFFFF;
  EXPECT_EQ(pixel(6, 1, 1), background);
}

TEST_F(WindowBehaviour, TwoDrawingsThenClearing) {
  click(form->button_start);
  click(form->button_start);
  // One clearing uncovers the earlier board instead of emptying the window, yet it unlocks the
  // slider all the same.
  click(form->button_kasuj);
  EXPECT_EQ(pixel(4, 1, 1), PictureFolder::kGreySquare) << "the first board shows again";
  EXPECT_TRUE(form->suwak->Enabled());
}

TEST_F(WindowBehaviour, DrawingWithAMissingPicture) {
  pictures.remove("pole_szare.bmp");
  click(form->button_start);
  EXPECT_EQ(errors, (std::vector<std::string>{"Cannot open file pole_szare.bmp."}));
  EXPECT_TRUE(form->suwak->Enabled());
  EXPECT_FALSE(form->Panel3->Visible());
  // The slider stands at 4, so the bound 4 + 1 is already set when loading the picture fails; the
  // failure does not undo it.
  EXPECT_EQ(form->granica, 5);
}

TEST_F(WindowBehaviour, FullRunWithAMissingQueen) {
  pictures.remove("krolowa_szara.bmp");
  solve(4);
  EXPECT_EQ(errors, (std::vector<std::string>{"Cannot open file krolowa_szara.bmp."}));
  EXPECT_EQ(pixel(4, 1, 2), PictureFolder::kWhiteQueen) << "the queen put before remains";
  // The first solution is 2, 4, 1, 3. Its queen in row 1, column 2 is on white (sum 3) and gets
  // drawn; the next, in row 2, column 4, is on grey (sum 6) and needs the missing picture.
  EXPECT_EQ(pixel(4, 2, 4), clBtnFace.rgb() & 0xFFFFFF) << "the failing cell is empty";
  EXPECT_EQ(form->lista_rozw->Items().Count(), 0);
  EXPECT_EQ(values(), zeros);
  EXPECT_FALSE(form->Panel2->Visible());
  EXPECT_TRUE(form->button_start->Enabled());
  EXPECT_TRUE(form->button_metoda1->Enabled());

  pictures.write_solid("krolowa_szara.bmp", 8, 8, PictureFolder::kGreyQueen);
  // The failed run left this button enabled, so the search can be repeated without drawing the
  // board again.
  click(form->button_metoda1);
  EXPECT_EQ(form->lista_rozw->Items().Count(), 2);
  EXPECT_EQ(form->ile_rozw->Caption(), "2");
}

TEST_F(WindowBehaviour, ChoiceWithAMissingPicture) {
  solve(4);
  pictures.remove("krolowa_biala.bmp");
  type("2");  // the first queen of solution 2 stands on a white square
  EXPECT_EQ(errors, (std::vector<std::string>{"Cannot open file krolowa_biala.bmp."}));
  EXPECT_EQ(form->ile_obiec->Caption(), "0");
  EXPECT_EQ(form->ile_sprawdz->Caption(), "0");
  EXPECT_EQ(form->czas_trwania->Caption(), "0");
  EXPECT_EQ(form->ile_rozw->Caption(), "2");
  EXPECT_FALSE(form->suwak->Enabled());

  // Emptied so that the next comparison sees just the message from the second failure.
  errors.clear();
  pictures.remove("pole_biale.bmp");
  QTest::keyClick(form->lista_rozw->Edit(), Qt::Key_Up);
  EXPECT_EQ(errors, (std::vector<std::string>{"Cannot open file pole_biale.bmp."}));
  EXPECT_TRUE(form->suwak->Enabled()) << "the redrawing did not reach its end";
  EXPECT_TRUE(form->Panel2->Visible());
}

TEST_F(WindowBehaviour, CounterWithoutFrequency) {
  // The zero frequency makes the conversion of ticks to seconds fail, while the counter itself
  // keeps advancing.
  struct Broken : PerformanceCounterSource {
    int64_t frequency() override { return 0; }
    int64_t counter() override { return ++ticks; }
    int64_t ticks = 0;
  } broken;
  PerformanceCounterSource* previous = set_performance_counter_source(&broken);
  solve(4);
  // Put back before the checks, because the source is a local object and must not stay installed
  // after the test returns.
  set_performance_counter_source(previous);
  EXPECT_EQ(errors, (std::vector<std::string>{"Floating point division by zero."}));
  EXPECT_EQ(values(), zeros);
  EXPECT_EQ(queens(4), (std::vector<int>{2, 4, 1, 3})) << "the search itself ran";
  // The list and the board are filled by the time the duration fails, but the captions still hold
  // their zeros.
  EXPECT_EQ(form->lista_rozw->Items().Count(), 2);
}

}  // namespace
