/*
 * Throws different errors from event handlers run through DispatchEvent and checks the message box
 * each one leads to. The application's ErrorBoxShown hook copies the box's properties into a
 * vector while the box is at hand, and the tests then examine those copies. An error must end its
 * own handler without leaving DispatchEvent, so later events still run.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <new>
#include <stdexcept>

#include "event_dispatch.h"
#include "exceptions.h"
#include "t_application.h"

namespace {

struct Box {
  QString caption, text;
  QMessageBox::Icon icon;
  QList<QAbstractButton*>::size_type buttons;
  QMessageBox::StandardButtons standard;
};

class ErrorDisplay : public testing::Test {
 protected:
  void SetUp() override {
    Application->ErrorBoxShown = [this](QMessageBox& box) {
      boxes.push_back(
          {box.windowTitle(), box.text(), box.icon(), box.buttons().size(), box.standardButtons()});
    };
  }
  // The hook captures this fixture, which is destroyed after the test, so it must not stay set.
  void TearDown() override { Application->ErrorBoxShown = nullptr; }
  std::vector<Box> boxes;
};

TEST_F(ErrorDisplay, AnErrorEndsItsHandlerAndIsShown) {
  bool went_on = false;
  DispatchEvent(
      [&](TObject*) {
        throw EFOpenError("Cannot open file pole_szare.bmp");
        went_on = true;
      },
      nullptr);
  EXPECT_FALSE(went_on);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Problem n-krolowych");
  EXPECT_EQ(boxes[0].text, "Cannot open file pole_szare.bmp.");
  EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes[0].buttons, 1);
  EXPECT_EQ(boxes[0].standard, QMessageBox::Ok);

  // The next event is handled as usual.
  DispatchEvent([&](TObject*) { went_on = true; }, nullptr);
  EXPECT_TRUE(went_on);
  EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(ErrorDisplay, WhatEachKindOfErrorShows) {
  // A message gains a full stop unless its last character is a bracket, as here. A standard
  // exception shows an empty text, not its own message, except bad_alloc, which has a fixed one.
  const std::vector<std::pair<std::function<void()>, const char*>> cases = {
      {[] { throw EReadError(); }, "Stream read error."},
      {[] { throw EInvalidGraphic("Bitmap image is not valid"); }, "Bitmap image is not valid."},
      {[] { throw Exception("ends in a bracket (here)"); }, "ends in a bracket (here)"},
      {[] { throw Exception(""); }, ""},
      {[] { throw std::runtime_error("not one of ours"); }, ""},
      {[] { throw std::bad_alloc(); }, "Out of memory."},
  };
  for (const auto& [raise, text] : cases) {
    boxes.clear();
    DispatchEvent([&](TObject*) { raise(); }, nullptr);
    ASSERT_EQ(boxes.size(), 1u) << text;
    EXPECT_EQ(boxes[0].text, text);
  }
}

TEST_F(ErrorDisplay, AbortShowsNothing) {
  // The exception must also stay inside DispatchEvent; if it escaped, the test would fail before
  // the check.
  DispatchEvent([](TObject*) { throw EAbort(""); }, nullptr);
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
