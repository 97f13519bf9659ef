#pragma once

#include <QApplication>
#include <functional>
#include <memory>
#include <string>

#include "exceptions.h"

class QMessageBox;
class TForm;

// The application: its title, its main window, the message loop and the error box.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  void Initialize();
  void SetTitle(const std::string& title) { title_ = title; }
  const std::string& Title() const { return title_; }

  // Creates a form; the first one is the main window. The application destroys it at the end.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = new Form(nullptr);
    if (!main_form_) main_form_.reset(reference);
  }
  TForm* MainForm() const { return main_form_.get(); }

  // Shows the main window, then takes and dispatches messages until it is closed.
  void Run();

  // Shows the error of a catch block: none for EAbort, else the box.
  void HandleException();
  void ShowException(const Exception& error);

  // Replaces the modal run of the error box, for tests that look at the box.
  std::function<void(QMessageBox& box)> ErrorBoxShown;

 private:
  std::unique_ptr<QApplication> own_qt_;
  std::string title_;
  std::unique_ptr<TForm> main_form_;
};

extern TApplication* Application;
