#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "main_window_test.h"
#include "program_icon.h"
#include "t_button.h"
#include "t_combo_box.h"
#include "t_track_bar.h"
#include "window_driver.h"

namespace {

class WindowKeyboard : public MainWindowTest<> {
 protected:
  // The controls that take the focus, in the keyboard order, each with its widget.
  std::vector<std::pair<std::string, QWidget*>> order() const {
    return {{"button_kasuj", form->button_kasuj->Widget()},
            {"button_start", form->button_start->Widget()},
            {"suwak", form->suwak->Widget()},
            {"lista_rozw", form->lista_rozw->Widget()},
            {"button_metoda1", form->button_metoda1->Widget()}};
  }
  // The control that has the focus, by its name; "" where none has it, "? class" where another
  // widget has it.
  std::string focused() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return "";
    for (const auto& [name, widget] : order())
      if (focus == widget || focus == widget->focusProxy()) return name;
    return std::string("? ") + focus->metaObject()->className();
  }
  // The controls of the order that can take the focus now, from `from` on, round to it.
  std::vector<std::string> expected_from(const std::string& from) const {
    std::vector<std::string> names;
    const auto controls = order();
    size_t start = 0;
    while (start < controls.size() && controls[start].first != from) ++start;
    if (start == controls.size()) return {"a control of the order, not " + from};
    for (size_t k = 0; k < controls.size(); ++k) {
      const auto& [name, widget] = controls[(start + k) % controls.size()];
      if (widget->isVisibleTo(form->Widget()) && widget->isEnabled()) names.push_back(name);
    }
    return names;
  }
  // Tab from the focus round the window: the controls it stops at, the first included.
  std::vector<std::string> tab_round() {
    std::vector<std::string> visited = {focused()};
    for (size_t k = 1; k < expected_from(focused()).size() + 1; ++k) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited.push_back(focused());
    }
    visited.pop_back();
    return visited;
  }
  void press_on_focus(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

TEST_F(WindowKeyboard, TabVisitsTheControlsInTheirOrderInEveryState) {
  form->Widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form->Widget()));
  // At start, the first control of the order that can take the focus has it.
  EXPECT_EQ(focused(), "button_kasuj");
  EXPECT_EQ(tab_round(), expected_from("button_kasuj"));

  // "Rysuj szachownicę" from the keyboard: the slider is disabled, and Tab passes it by.
  for (int k = 0; k < 6 && focused() != "button_start"; ++k) press_on_focus(Qt::Key_Tab);
  ASSERT_EQ(focused(), "button_start");
  press_on_focus(Qt::Key_Space);
  ASSERT_FALSE(form->suwak->Widget()->isEnabled());
  EXPECT_EQ(focused(), "button_start");
  EXPECT_EQ(tab_round(), expected_from(focused()));

  // "Ustaw królowe" disables itself: the focus goes round to the next control of the order.
  for (int k = 0; k < 6 && focused() != "button_metoda1"; ++k) press_on_focus(Qt::Key_Tab);
  ASSERT_EQ(focused(), "button_metoda1");
  press_on_focus(Qt::Key_Space);
  ASSERT_FALSE(form->button_metoda1->Widget()->isEnabled());
  EXPECT_EQ(focused(), expected_from("button_metoda1").front());
  EXPECT_EQ(tab_round(), expected_from(focused()));
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowKeyboard, LettersWithAltCtrlOrMetaTypeNothingIntoTheList) {
  WindowDriver driver(*form);
  driver.draw(6);
  driver.solve();
  QLineEdit* edit = form->lista_rozw->Edit();
  edit->setFocus();
  const QString text = edit->text();
  const int64_t index = form->lista_rozw->ItemIndex();
  const std::vector<int> queens = driver.queens(6);
  for (Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier})
    for (Qt::Key key : {Qt::Key_S, Qt::Key_R, Qt::Key_K, Qt::Key_2, Qt::Key_9}) {
      QTest::keyClick(edit, key, modifier);
      EXPECT_EQ(edit->text(), text) << modifier << " " << key;
      EXPECT_EQ(form->lista_rozw->ItemIndex(), index);
      EXPECT_EQ(driver.queens(6), queens) << "the list's change ran";
    }
  // Plain digits still type and choose, and Ctrl+A still selects.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), text);
  driver.type("3");
  EXPECT_EQ(edit->text(), "3");
  EXPECT_EQ(form->lista_rozw->ItemIndex(), 2);
}

TEST_F(WindowKeyboard, TheSlidersThumbIs20PixelsLongOnAPlainChannel) {
  auto* slider = static_cast<QSlider*>(form->suwak->Widget());
  slider->setValue(12);  // the thumb midway, the channel on both sides of it
  for (bool enabled : {true, false}) {
    slider->setEnabled(enabled);
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = Qt::Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    option.tickPosition = slider->tickPosition();
    const QStyle* style = slider->style();
    const QRect thumb =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    const QRect groove =
        style->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    EXPECT_EQ(thumb.width(), 20);
    // The channel looks the same on either side of the thumb: no part of it is filled as a
    // selection would be.
    const QImage image = slider->grab().toImage();
    for (int y = groove.top(); y <= groove.bottom(); ++y) {
      std::set<QRgb> right;
      for (int x = thumb.right() + 3; x < groove.right() - 3; ++x) right.insert(image.pixel(x, y));
      for (int x = groove.left() + 3; x < thumb.left() - 3; ++x)
        ASSERT_TRUE(right.count(image.pixel(x, y)))
            << (enabled ? "enabled" : "disabled") << " at " << x << "," << y;
    }
  }
}

TEST(ProgramIcon, AWhiteRookOutlinedInBlackOnAGreySquareIn16Colours) {
  const QImage icon = program_icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(icon.size(), QSize(32, 32));
  std::set<QRgb> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) colours.insert(icon.pixel(x, y));
  EXPECT_LE(colours.size(), 16u);
  const QRgb grey = icon.pixel(0, 0);
  EXPECT_EQ(qRed(grey), qGreen(grey));
  EXPECT_EQ(qGreen(grey), qBlue(grey));
  EXPECT_GT(qGray(grey), 64);
  EXPECT_LT(qGray(grey), 224);
  for (int k = 0; k < 32; ++k)
    for (QPoint edge : {QPoint(k, 0), QPoint(k, 31), QPoint(0, k), QPoint(31, k)})
      EXPECT_EQ(icon.pixel(edge), grey) << edge.x() << "," << edge.y();
  // White inside; every white pixel is bordered, towards the grey, by black.
  EXPECT_EQ(icon.pixel(16, 16) & 0xFFFFFF, 0xFFFFFFu);
  for (int y = 1; y < 31; ++y)
    for (int x = 1; x < 31; ++x) {
      if ((icon.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) continue;
      for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
        EXPECT_NE(icon.pixel(QPoint(x, y) + d), grey) << x << "," << y;
    }
}

}  // namespace
