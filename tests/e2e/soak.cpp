// Drives the real program with a seeded random sequence of clicks, keys and typed numbers for a
// bounded time, answering every error box and stopping every long run as a person would. Passes
// when the program never dies, no sanitizer reports, every error box has a text and closing the
// window ends the program with 0.
//   soak PROGRAM SECONDS SEED [broken]   ("broken": one picture missing, one damaged)
// SOAK_SECONDS and SOAK_SEED in the environment take the place of SECONDS and SEED.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <random>

#include "x_session.h"

namespace {

const char* const kKeys[] = {"Left",   "Right",     "Up",    "Down",      "Home",
                             "Prior",  "Next",      "Tab",   "shift+Tab", "Return",
                             "Escape", "BackSpace", "space", "Delete"};

// The error box's text is dark on the face colour, right of its icon and above its button.
int text_pixels(const QImage& image, const QRect& box) {
  int dark = 0;
  for (int y = box.top() + 8; y < box.bottom() - 48; ++y)
    for (int x = box.left() + 56; x < box.right() - 8; ++x) dark += qGray(image.pixel(x, y)) < 96;
  return dark;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: soak PROGRAM SECONDS SEED [broken]\n");
    return 2;
  }
  const QString program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  // SOAK_SECONDS and SOAK_SEED override the arguments: a longer run, a replay.
  const QByteArray seconds_set = qgetenv("SOAK_SECONDS"), seed_set = qgetenv("SOAK_SEED");
  const int seconds = std::atoi(seconds_set.isEmpty() ? argv[2] : seconds_set.constData());
  const unsigned seed =
      unsigned(std::strtoul(seed_set.isEmpty() ? argv[3] : seed_set.constData(), nullptr, 10));
  const bool broken = argc > 4 && std::string(argv[4]) == "broken";
  std::printf("soak: seed %u, %d s, %s pictures\n", seed, seconds, broken ? "broken" : "good");

  QTemporaryDir folder;
  write_picture(folder.path(), "pole_biale.bmp", 0xFFFF00);
  write_picture(folder.path(), "pole_szare.bmp", 0x00C0C0);
  write_picture(folder.path(), "krolowa_biala.bmp", 0xFF00FF);
  write_picture(folder.path(), "krolowa_szara.bmp", 0x0000FF);
  if (broken) {
    QFile::remove(folder.path() + "/krolowa_szara.bmp");
    std::ofstream(folder.filePath("pole_biale.bmp").toStdString(), std::ios::trunc)
        << "BM this is no bitmap at all, only its first two letters are right";
  }

  QProcess krolowe;
  krolowe.setProcessChannelMode(QProcess::SeparateChannels);
  const QString window = start_and_find_window(krolowe, program, folder.path(), 30);
  if (window.isEmpty()) {
    std::printf("FAILED: no window\n");
    return 1;
  }
  const QPoint origin = geometry_of(window).topLeft();

  std::mt19937 random(seed);
  const auto pick = [&](int n) { return int(random() % unsigned(n)); };
  const QPoint controls[] = {{596, 236}, {596, 276}, {596, 336}, {586, 422}, {648, 422},
                             {512, 170}, {540, 170}, {600, 170}, {630, 170}};
  int actions = 0, boxes = 0, stops = 0, failures = 0;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < seconds * 1000 && krolowe.state() == QProcess::Running) {
    const int kind = pick(100);
    if (kind < 30) {
      click_at(origin + controls[pick(std::size(controls))]);
    } else if (kind < 40) {
      click_at(origin + QPoint(pick(698), pick(562)));  // a cell, a label or an empty place
    } else if (kind < 85) {
      xdotool({"key", kKeys[pick(std::size(kKeys))]});
    } else {
      xdotool({"type", QString::number(1 + pick(150))});
    }
    ++actions;

    // Answer whatever came up in front of the window.
    for (const QString& other : windows_of(krolowe.processId())) {
      if (other == window || xdotool({"getwindowname", other}) != "Problem n-krolowych") continue;
      const QRect place = geometry_of(other);
      if (place.size() == QSize(360, 132)) {
        click_at(place.topLeft() + QPoint(180, 107));  // a long run: "Przerwij"
        ++stops;
        continue;
      }
      ++boxes;
      QThread::msleep(100);
      if (text_pixels(screen(), place) < 20) {
        std::printf("FAILED: an error box without a text (action %d)\n", actions);
        ++failures;
      }
      xdotool({"key", "Return"});  // OK
      for (int i = 0; i < 50 && windows_of(krolowe.processId()).contains(other); ++i)
        QThread::msleep(100);
    }
  }
  const bool alive = krolowe.state() == QProcess::Running;
  if (!alive) {
    std::printf("FAILED: the program died after action %d\n", actions);
    ++failures;
  }
  const bool ended = alive && close_and_wait(krolowe, window, 30);
  if (alive &&
      !(ended && krolowe.exitStatus() == QProcess::NormalExit && krolowe.exitCode() == 0)) {
    std::printf("FAILED: closing the window did not end the program with 0\n");
    ++failures;
  }
  if (!ended) krolowe.kill();
  krolowe.waitForFinished(5000);
  const QString errors = QString::fromLocal8Bit(krolowe.readAllStandardError());
  if (errors.contains("Sanitizer") || errors.contains("runtime error")) {
    std::printf("FAILED: a sanitizer reported:\n%s\n", qPrintable(errors));
    ++failures;
  }
  std::printf("soak: seed %u, %d actions in %lld s, %d error boxes answered, %d runs stopped\n",
              seed, actions, clock.elapsed() / 1000, boxes, stops);
  std::printf("%d passed, %d failed\n", failures ? 0 : 1, failures);
  return failures ? 1 : 0;
}
