#include <cstdio>
#include <cstring>

#include "accessibility.h"
#include "exceptions.h"
#include "t_application.h"
#include "unit1.h"

int main(int argc, char** argv) {
  // Answered before the toolkit starts, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("krolowe %s\n", KROLOWE_VERSION);
    return 0;
  }
  TApplication application(argc, argv);
  InstallAccessibility();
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
