/*
 * Sends synthetic keys and mouse clicks to a slider and a combo box on a shown form, then compares
 * each control's state with the change events it raised. The fixture's handlers append the
 * slider's position or the combo box's entry index to a vector at the moment the event arrives, so
 * a vector shows both how often and with what value a control reported. Tests clear the vectors
 * between steps. Changes made by the program must leave them empty, while changes made by the user
 * must fill them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <memory>

#include "combo_popup.h"
#include "t_combo_box.h"
#include "t_form.h"
#include "t_track_bar.h"

namespace {

class ControlEvents : public testing::Test {
 protected:
  // The range 4 to 19 and page size 2 fix the numbers the slider tests expect. The handlers
  // capture this and read the control again when called. Key and mouse input needs a shown window,
  // so a form that is not exposed in time fails here and the test body is skipped.
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 300);
    bar = new TTrackBar(form.get());
    bar->SetParent(form.get());
    bar->SetBounds(16, 20, 129, 37);
    bar->SetMin(4);
    bar->SetMax(19);
    bar->SetPosition(4);
    bar->SetPageSize(2);
    bar->OnChange = [this](TObject*) { bar_events.push_back(bar->Position()); };
    combo = new TComboBox(form.get());
    combo->SetParent(form.get());
    combo->SetBounds(40, 100, 113, 21);
    combo->OnChange = [this](TObject*) { combo_events.push_back(combo->ItemIndex()); };
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
  }

  // Entry i then reads i + 1, which is why the tests expect index 8 for "9" and 91 for "92".
  void fill_numbers(int64_t count) { combo->Items().AddNumbers(1, count); }

  std::unique_ptr<TForm> form;
  TTrackBar* bar = nullptr;
  TComboBox* combo = nullptr;
  std::vector<int> bar_events;
  std::vector<int64_t> combo_events;
};

TEST_F(ControlEvents, SliderKeysMoveAsTheTrackBarDoes) {
  // Left, Up and Page Up go towards the minimum, as a click left of the thumb does; every key the
  // slider acts on raises the event, even at an end, and no other key raises one.
  struct Case {
    Qt::Key key;
    int position;
    bool event;
  };
  // The rows are one continuous walk, each starting where the previous one ended, so they can't be
  // reordered or removed singly: 4, page down to 6, down to 7, right to 8, up to 7, page down to
  // 9.
  const Case keys[] = {
      {Qt::Key_Home, 4, true},       {Qt::Key_PageDown, 6, true}, {Qt::Key_Down, 7, true},
      {Qt::Key_Right, 8, true},      {Qt::Key_Up, 7, true},       {Qt::Key_PageDown, 9, true},
      {Qt::Key_PageUp, 7, true},     {Qt::Key_Left, 6, true},     {Qt::Key_End, 19, true},
      {Qt::Key_Right, 19, true},     {Qt::Key_Down, 19, true},    {Qt::Key_PageDown, 19, true},
      {Qt::Key_PageUp, 17, true},    {Qt::Key_Home, 4, true},     {Qt::Key_Up, 4, true},
      {Qt::Key_PageUp, 4, true},     {Qt::Key_Left, 4, true},     {Qt::Key_A, 4, false},
      {Qt::Key_Escape, 4, false},    {Qt::Key_Return, 4, false},  {Qt::Key_Enter, 4, false},
      {Qt::Key_Backspace, 4, false},
  };
  for (Case c : keys) {
    SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << int(c.key));
    bar_events.clear();
    QTest::keyClick(bar->Widget(), c.key);
    EXPECT_EQ(bar->Position(), c.position);
    // Comparing whole vectors also catches a key that raises its event twice.
    EXPECT_EQ(bar_events, c.event ? std::vector<int>{c.position} : std::vector<int>{});
  }
}

TEST_F(ControlEvents, SliderMouseClickOnTheChannelAndDrag) {
  QWidget* slider = bar->Widget();
  const int channel = 14;  // the channel lies above the tick marks
  // The thumb stands at the minimum, so a click near the right edge falls beyond it and pages from
  // 4 to 4 + 2 = 6. Just the first event is checked, which leaves room for more from the same
  // click.
  QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 4, channel));
  ASSERT_FALSE(bar_events.empty());
  EXPECT_EQ(bar_events.front(), 6) << "a click on the channel pages by 2";

  bar_events.clear();
  bar->SetPosition(4);
  EXPECT_TRUE(bar_events.empty()) << "the program's change raises nothing";
  // Setting the position back to 4 has returned the thumb to the left end, where x = 5 hits it;
  // without that the press would land on the channel and page instead of dragging.
  const QPoint thumb(5, channel);
  QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
  for (int x = 20; x <= 60; x += 20) QTest::mouseMove(slider, QPoint(x, thumb.y()));
  QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(60, thumb.y()));
  ASSERT_GE(bar_events.size(), 2u);
  EXPECT_GT(bar_events.back(), 4);
  EXPECT_EQ(bar_events.back(), bar->Position()) << "again when the thumb is let go";
}

TEST_F(ControlEvents, DisabledSliderRaisesNothing) {
  bar->SetEnabled(false);
  QTest::keyClick(bar->Widget(), Qt::Key_Right);
  QTest::mouseClick(bar->Widget(), Qt::LeftButton, {}, QPoint(100, 10));
  EXPECT_TRUE(bar_events.empty());
  // Checked besides the events, since a position could also change silently.
  EXPECT_EQ(bar->Position(), 4);
}

TEST_F(ControlEvents, TypingCompletesAndSelects) {
  fill_numbers(92);
  combo->SetItemIndex(0);
  EXPECT_TRUE(combo_events.empty()) << "selecting as the program raises nothing";
  // Marking the whole text makes the next key replace the "1" instead of adding to it.
  combo->Edit()->selectAll();
  QTest::keyClick(combo->Edit(), Qt::Key_9);
  EXPECT_EQ(combo->Text(), "9");
  EXPECT_EQ(combo->ItemIndex(), 8);
  // Nothing is marked after "9", as that entry is complete, so this digit is appended and gives
  // "92".
  QTest::keyClick(combo->Edit(), Qt::Key_2);
  EXPECT_EQ(combo->Text(), "92");
  EXPECT_EQ(combo->ItemIndex(), 91);
  EXPECT_EQ(combo_events, (std::vector<int64_t>{8, 91}));

  // "1" completes to "1" and marks nothing; "10" then marks nothing either.
  combo_events.clear();
  combo->Edit()->selectAll();
  QTest::keyClick(combo->Edit(), Qt::Key_1);
  EXPECT_EQ(combo->ItemIndex(), 0);
  QTest::keyClick(combo->Edit(), Qt::Key_0);
  EXPECT_EQ(combo->ItemIndex(), 9);
  EXPECT_EQ(combo_events, (std::vector<int64_t>{0, 9}));
}

TEST_F(ControlEvents, CompletionMarksTheCompletedPart) {
  combo->Items().Add("123");
  combo->Items().Add("456");
  QTest::keyClick(combo->Edit(), Qt::Key_1);
  EXPECT_EQ(combo->Text(), "123");
  EXPECT_EQ(combo->Edit()->selectedText(), "23");
  EXPECT_EQ(combo->ItemIndex(), 0);
  // The key replaces the marked "23", leaving "12", which completes to "123" again with just "3"
  // marked. The index stays 0, hence the single event.
  QTest::keyClick(combo->Edit(), Qt::Key_2);
  EXPECT_EQ(combo->Edit()->selectedText(), "3");
  EXPECT_EQ(combo_events, (std::vector<int64_t>{0})) << "the same entry again raises nothing";
}

TEST_F(ControlEvents, EditsLeaveNoSelection) {
  fill_numbers(92);
  struct Case {
    const char* name;
    std::function<void()> act;
    std::string text;
  };
  const Case cases[] = {
      {"a character that begins no entry", [&] { QTest::keyClick(combo->Edit(), Qt::Key_X); }, "x"},
      {"Backspace over the marked text", [&] { QTest::keyClick(combo->Edit(), Qt::Key_Backspace); },
       ""},
      {"Delete",
       [&] {
         // Moving the cursor drops the marking, so Delete takes just the "4" of "47". The
         // remaining "7" is itself an entry, yet deleting doesn't select it.
         combo->Edit()->setCursorPosition(0);
         QTest::keyClick(combo->Edit(), Qt::Key_Delete);
       },
       "7"},
      {"paste",
       [&] {
         // "5" is an entry too, but pasted text is not matched against the list as typed text is.
         QApplication::clipboard()->setText("5");
         combo->Edit()->selectAll();
         QTest::keyClick(combo->Edit(), Qt::Key_V, Qt::ControlModifier);
       },
       "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combo->SetItemIndex(46);  // "47", all of it marked
    combo_events.clear();
    c.act();
    EXPECT_EQ(combo->Text(), c.text);
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo_events, (std::vector<int64_t>{-1}));
  }
}

TEST_F(ControlEvents, ArrowsMoveTheSelectionOpenOrClosed) {
  fill_numbers(3);
  // Nothing is selected at first, so the first Down goes from -1 to entry 0.
  QTest::keyClick(combo->Edit(), Qt::Key_Down);
  QTest::keyClick(combo->Edit(), Qt::Key_Down);
  QTest::keyClick(combo->Edit(), Qt::Key_Down);
  QTest::keyClick(combo->Edit(), Qt::Key_Down);  // at the last entry: no change, no event
  QTest::keyClick(combo->Edit(), Qt::Key_Up);
  EXPECT_EQ(combo_events, (std::vector<int64_t>{0, 1, 2, 1}));
  EXPECT_EQ(combo->Text(), "2");

  combo_events.clear();
  combo->SetDroppedDown(true);
  ASSERT_TRUE(combo->DroppedDown());
  QTest::keyClick(combo->Popup(), Qt::Key_Down);
  EXPECT_EQ(combo_events, (std::vector<int64_t>{2}));
  EXPECT_EQ(combo->Text(), "3");
  // Down has already selected entry 2, so Return just closes the list and the event count stays at
  // 1.
  QTest::keyClick(combo->Popup(), Qt::Key_Return);
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo_events.size(), 1u);
}

TEST_F(ControlEvents, ChoosingInTheDroppedDownList) {
  fill_numbers(20);
  combo->SetDroppedDown(true);
  ComboPopup* popup = combo->Popup();
  EXPECT_EQ(popup->VisibleRows(), 8);
  // Rows are 13 pixels high below a 1 pixel edge: 1 + 39 + 6 = 46 lies in the middle of the fourth
  // row, which is index 3 while the list is scrolled to its top.
  QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(10, 1 + 13 * 3 + 6));
  EXPECT_FALSE(combo->DroppedDown());
  EXPECT_EQ(combo->ItemIndex(), 3);
  EXPECT_EQ(combo->Text(), "4");
  EXPECT_EQ(combo_events, (std::vector<int64_t>{3}));
}

TEST_F(ControlEvents, ProgramChangesRaiseNothing) {
  fill_numbers(5);
  combo->Items().Add("6");
  combo->SetItemIndex(2);
  combo->Clear();
  EXPECT_EQ(combo->Items().Count(), 0);
  EXPECT_EQ(combo->Text(), "");
  EXPECT_EQ(combo->ItemIndex(), -1);
  EXPECT_TRUE(combo_events.empty());
}

TEST_F(ControlEvents, EveryEntryOfTheLargestListIsReachable) {
  // Above the 32-bit range, so an index or count narrowed to 32 bits anywhere on the way would
  // fail here.
  const int64_t count = 4968057848;
  fill_numbers(count);
  // Each prefix, "4", "49", "496" and so on, is an entry itself. It therefore completes with
  // nothing marked and the next digit is appended.
  for (char digit : std::string("4968057848")) QTest::keyClick(combo->Edit(), digit);
  EXPECT_EQ(combo->ItemIndex(), count - 1);
  EXPECT_EQ(combo->Text(), "4968057848");

  // The dropped-down list scrolls to the end and shows the last entries.
  combo->SetDroppedDown(true);
  EXPECT_EQ(combo->Popup()->TopIndex(), count - 8);
  // The eighth visible row, at y = 98, is the top index plus 7: count - 8 + 7 = count - 1.
  EXPECT_EQ(combo->Popup()->IndexAt(QPoint(10, 1 + 13 * 7 + 6)), count - 1);
  QTest::keyClick(combo->Popup(), Qt::Key_Up);
  EXPECT_EQ(combo->Text(), "4968057847");
  combo->SetDroppedDown(false);
}

}  // namespace
