// Runs the widget tests on Qt's offscreen platform, with the application object in place.
#include <gtest/gtest.h>

#include "accessibility.h"
#include "polish_texts.h"
#include "t_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  TApplication application(argc, argv);
  InstallAccessibility();
  speak_in_tests("pl");
  application.SetTitle("Problem n-krolowych");
  return RUN_ALL_TESTS();
}
