/*
 * Counts passed and failed checks in file-wide totals, which tally() turns into the exit code, so
 * it belongs after the last check.
 */
#include "driver_checks.h"

#include <QFileInfo>
#include <cstdio>

namespace {

int failures = 0, passes = 0;

}  // namespace

void check(bool ok, const std::string& what) {
  std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
  ok ? ++passes : ++failures;
}

int tally() {
  std::printf("%d passed, %d failed\n", passes, failures);
  return failures ? 1 : 0;
}

std::optional<QStringList> driver_arguments(int argc, char** argv, const char* usage, int names) {
  if (argc != names + 1) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return std::nullopt;
  }
  QStringList arguments;
  for (int k = 1; k < argc; ++k) arguments << QString::fromLocal8Bit(argv[k]);
  // Indexing the first argument requires names to be at least 1.
  arguments[0] = QFileInfo(arguments[0]).absoluteFilePath();
  return arguments;
}
