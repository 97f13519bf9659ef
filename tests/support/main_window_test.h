#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "picture_folder.h"
#include "t_application.h"
#include "unit1.h"

// The main window shown among the four pictures, its error boxes captured rather than shown:
// their texts are in `errors`.
template <class Form = TForm1>
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->ErrorBoxShown = [this](QMessageBox& box) {
      errors.push_back(box.text().toStdString());
      on_error_box(box);
    };
    show_new_window();
  }
  void TearDown() override {
    form.reset();
    Application->ErrorBoxShown = nullptr;
  }

  // A new main window in place of the one shown, shown and exposed.
  void show_new_window() {
    form = std::make_unique<Form>(nullptr);
    before_showing(*form);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Widget()));
  }
  virtual void before_showing(Form&) {}
  virtual void on_error_box(QMessageBox&) {}

  PictureFolder pictures;
  std::unique_ptr<Form> form;
  std::vector<std::string> errors;
};
