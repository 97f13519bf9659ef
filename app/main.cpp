#include <QLoggingCategory>

#include "exceptions.h"
#include "t_application.h"
#include "unit1.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  try {
    Application->Initialize();
    Application->SetTitle("Problem n-krolowych");
    Application->CreateForm(Form1);
    Application->Run();
  } catch (const Exception& error) {
    Application->ShowException(error);
  } catch (...) {
    Application->ShowException(Exception(""));
  }
  return 0;
}
