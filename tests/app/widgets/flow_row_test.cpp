#include "flow_row.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace {

// Five buttons of 100 pixels laid out at `width`: their lines, top to bottom, and each
// button's place.
struct Laid {
  std::vector<int> per_line;
  std::vector<QRect> places;
};

Laid lay_out(int width, bool filled) {
  QWidget holder;
  auto* row = new FlowRow(&holder, 10);
  row->SetFilled(filled);
  std::vector<QPushButton*> buttons;
  for (int k = 0; k < 5; ++k) {
    buttons.push_back(new QPushButton(&holder));
    buttons.back()->setMinimumSize(100, 30);
    row->addWidget(buttons.back());
  }
  row->setGeometry(QRect(0, 0, width, row->heightForWidth(width)));
  Laid laid;
  std::map<int, int> lines;
  for (QPushButton* button : buttons) {
    laid.places.push_back(button->geometry());
    ++lines[button->y()];
  }
  for (const auto& [y, count] : lines) laid.per_line.push_back(count);
  return laid;
}

// The buttons go on to another line where the width runs out, none narrower than it asks and
// none out of the width; filled, the lines are as even as they can be and reach across.
TEST(FlowRow, ButtonsWrapWholeAndFilledLinesAreEven) {
  struct Case {
    int width;
    bool filled;
    std::vector<int> per_line;
  };
  for (const Case& c : {Case{600, false, {5}}, Case{450, false, {4, 1}}, Case{450, true, {3, 2}},
                        Case{250, true, {2, 2, 1}}, Case{90, false, {1, 1, 1, 1, 1}}}) {
    SCOPED_TRACE(std::to_string(c.width) + (c.filled ? " filled" : ""));
    const Laid laid = lay_out(c.width, c.filled);
    EXPECT_EQ(laid.per_line, c.per_line);
    for (const QRect& place : laid.places) {
      EXPECT_GE(place.width(), 100);
      if (c.width >= 100) {
        EXPECT_LE(place.right(), c.width - 1);
      }
    }
    if (c.filled) {
      EXPECT_EQ(laid.places[0].left(), 0);
      EXPECT_EQ(laid.places[size_t(c.per_line[0]) - 1].right(), c.width - 1);
    }
  }
}

}  // namespace
