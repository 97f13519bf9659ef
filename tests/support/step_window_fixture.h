#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "main_window_test.h"
#include "picture_folder.h"
#include "step_board_view.h"
#include "step_window.h"
#include "walk_of.h"

// The main window with its step-by-step window opened from it, and what a user does there.
class StepWindowTest : public MainWindowTest<> {
 protected:
  StepWindow* open(int n) {
    StepWindow* window = form->OpenStepWindow(n);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // The size it opens at on a desktop's screen, larger than the offscreen one.
    window->resize(StepWindow::kPreferredSize);
    return window;
  }
  template <class Widget>
  Widget* child(const char* name) {
    Widget* widget = form->OpenedStepWindow()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  // A key as the user presses it, to whatever has the focus, or to the window.
  void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* window = form->OpenedStepWindow();
    QWidget* focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, Qt::Key(key), modifiers);
  }
  void press_times(int key, int times) {
    for (int k = 0; k < times; ++k) press(key);
  }
  std::string status() { return child<QLabel>("status")->text().toStdString(); }
  uint64_t node() { return steps_of(form->OpenedStepWindow()->Walk()).node(); }
  std::string message() { return child<QLabel>("message")->text().toStdString(); }
  void type_into(const char* field, const std::string& text) {
    auto* edit = child<QLineEdit>(field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Columns of the queens the board paints, row by row; 0 for a row without one. Looks at the
  // bottom left of each cell, where no mark is drawn, the cells placed from the picture's own
  // size rather than from the view's geometry: n whole squares, centred across, from the top.
  std::vector<int> queens_shown(int n) {
    return queens_in_picture(child<StepBoardView>("board")->grab().toImage(), n);
  }
  // The same in a picture of the board alone.
  static std::vector<int> queens_in_picture(const QImage& image, int n) {
    const int side = std::min(image.width(), image.height()) / n;
    const int left = (image.width() - side * n) / 2;
    std::vector<int> columns;
    for (int r = 1; r <= n; ++r) {
      int found = 0;
      for (int c = 1; c <= n; ++c) {
        const QRgb colour =
            image.pixel(left + (c - 1) * side + side / 6, r * side - 1 - side / 6) & 0xFFFFFF;
        if (colour == PictureFolder::kWhiteQueen || colour == PictureFolder::kGreyQueen) found = c;
      }
      columns.push_back(found);
    }
    return columns;
  }
};
