/*
 * Keeps a counter for each exercise and student in an INI file; beginning reads it, adds one and
 * writes it back.
 */
#include "exercise_attempts.h"

#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

#include "sha256.h"

namespace {

QString attempt_key(const ExerciseSetup& setup) {
  // The two check boxes are left out, so changing them does not restart the count.
  const std::array<uint8_t, 32> digest =
      sha256(std::to_string(setup.n) + " " + std::to_string(setup.seed) + " " +
             std::to_string(setup.count) + " " + setup.student);
  QByteArray bytes(reinterpret_cast<const char*>(digest.data()), 12);
  return "proby/" + QString::fromLatin1(bytes.toHex());
}

QString attempts_file() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/krolowe/cwiczenia.conf";
}

}  // namespace

int32_t NextAttempt(const ExerciseSetup& setup) {
  const int last =
      QSettings(attempts_file(), QSettings::IniFormat).value(attempt_key(setup), 0).toInt();
  // Nothing stored gives 1, a stored 3 gives 4; at the limit the number stays there.
  return std::clamp(last + 1, 1, int(kMostAttempts));
}

int32_t BeginAttempt(const ExerciseSetup& setup) {
  const int32_t attempt = NextAttempt(setup);
  QSettings settings(attempts_file(), QSettings::IniFormat);
  settings.setValue(attempt_key(setup), attempt);
  settings.sync();
  return attempt;
}
