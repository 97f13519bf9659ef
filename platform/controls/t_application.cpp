/*
 * Ties together the Qt application, the main form and the handling of errors. The constructor
 * installs HandleException as the event error handler, so an exception leaving a handler run by
 * DispatchEvent ends up in the error box.
 */
#include "t_application.h"

#include <QMessageBox>
#include <QWidget>
#include <new>

#include "error_text.h"
#include "event_dispatch.h"
#include "t_form.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) {
  // An existing QApplication is used as it is and not destroyed here.
  if (!QApplication::instance()) own_qt_ = std::make_unique<QApplication>(argc, argv);
  Application = this;
  SetEventErrorHandler([this] { HandleException(); });
}

TApplication::~TApplication() {
  // Destroyed first, while Application and the error handler are still in place for its teardown.
  main_form_.reset();
  if (Application == this) {
    Application = nullptr;
    SetEventErrorHandler(nullptr);
  }
}

// Qt is set up by the constructor; the program adds no start-up hooks of its own.
void TApplication::Initialize() {}

void TApplication::Run() {
  if (!main_form_) return;
  main_form_->Show();
  QApplication::exec();
}

void TApplication::HandleException() {
  try {
    // Rethrows the current exception to sort it by type; outside a catch block this would end the
    // program.
    throw;
  } catch (const EAbort&) {
  } catch (const Exception& error) {
    ShowException(error);
  } catch (const std::bad_alloc&) {
    ShowException(EOutOfMemory());
  } catch (...) {
    ShowException(Exception(""));
  }
}

void TApplication::ShowException(const Exception& error) {
  if (dynamic_cast<const EAbort*>(&error)) return;
  // A widget still grabbing the mouse would keep clicks from reaching the box.
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(error_box_text(error.Message)), QMessageBox::Ok,
                  main_form_ ? main_form_->Widget() : nullptr);
  if (ErrorBoxShown) {
    ErrorBoxShown(box);
  } else {
    box.exec();
  }
}
