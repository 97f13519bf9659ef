// Drives the real program with a seeded random sequence of clicks, keys and typed numbers for a
// bounded time, answering every error box and stopping every long run as a person would: with
// "Przerwij", Escape or by closing the progress window, at a random moment. Now and then, and
// once early on, it runs a long count on purpose, stops it, runs it again to its end and checks
// the figures that a screen reader reads against the known ones. Passes when the program never
// dies, no sanitizer reports, every error box has a text, every figure checked is right, closing
// the window ends the program with 0 and, with good pictures, a run was stopped and its figures
// checked. Now and then, and once early on, it drives the step-by-step window (soak_step_window.h).
//   soak PROGRAM CLI SECONDS SEED [broken]   ("broken": one picture missing, one damaged)
// SOAK_SECONDS and SOAK_SEED in the environment take the place of SECONDS and SEED. Needs the
// accessibility bus (with_accessibility_bus.sh).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fstream>
#include <random>
#include <set>

#include "board_on_screen.h"
#include "known_boards.h"
#include "soak_step_window.h"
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

bool is_progress_window(const QString& window) {
  return title_of(window) == kBoxTitle && geometry_of(window).size() == QSize(360, 132);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 5) {
    std::fprintf(stderr, "usage: soak PROGRAM CLI SECONDS SEED [broken]\n");
    return 2;
  }
  const QString program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const QString cli = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
  // SOAK_SECONDS and SOAK_SEED override the arguments: a longer run, a replay.
  const QByteArray seconds_set = qgetenv("SOAK_SECONDS"), seed_set = qgetenv("SOAK_SEED");
  const int seconds = std::atoi(seconds_set.isEmpty() ? argv[3] : seconds_set.constData());
  const unsigned seed =
      unsigned(std::strtoul(seed_set.isEmpty() ? argv[4] : seed_set.constData(), nullptr, 10));
  const bool broken = argc > 5 && std::string(argv[5]) == "broken";
  std::printf("soak: seed %u, %d s, %s pictures\n", seed, seconds, broken ? "broken" : "good");

  QTemporaryDir folder;
  write_test_pictures(folder.path());
  if (broken) {
    QFile::remove(folder.path() + "/krolowa_szara.bmp");
    std::ofstream(folder.filePath("pole_biale.bmp").toStdString(), std::ios::trunc)
        << "BM this is no bitmap at all, only its first two letters are right";
  }

  QProcess krolowe;
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");  // its figures read as a screen reader does
  // Two threads make a long count last seconds however many cores the machine has, so that a
  // stop a second into it comes while it is still going.
  qputenv("KROLOWE_THREADS", "2");
  krolowe.setProcessChannelMode(QProcess::SeparateChannels);
  const QString window = start_and_find_window(krolowe, program, folder.path(), kMainTitle, 60);
  if (window.isEmpty()) {
    std::printf("FAILED: no window\n");
    return 1;
  }
  const QPoint origin = geometry_of(window).topLeft();

  std::mt19937 random(seed);
  const auto pick = [&](int n) { return int(random() % unsigned(n)); };
  const auto others = [&] {
    QStringList found = windows_of(krolowe.processId());
    found.removeAll(window);
    return found;
  };
  // A long run stopped as a person would, at a random moment; false when it ended first.
  const auto stop = [&](const QString& progress) {
    QThread::msleep(unsigned(pick(700)));
    if (!others().contains(progress)) return false;
    const QRect place = geometry_of(progress);
    switch (pick(3)) {
      case 0:
        click_at(place.topLeft() + QPoint(180, 107));  // "Przerwij"
        break;
      case 1:
        xdotool({"windowactivate", "--sync", progress});
        xdotool({"key", "Escape"});
        break;
      default:
        close_window(progress);
    }
    wait_until([&] { return !others().contains(progress); }, 30);
    return true;
  };
  const QPoint controls[] = {{596, 236}, {596, 276}, {596, 336}, {586, 422}, {648, 422},
                             {512, 170}, {540, 170}, {600, 170}, {630, 170}};
  int actions = 0, boxes = 0, stops = 0, checked = 0, failures = 0;
  // A long count of n, stopped, then run to its end: the figures a screen reader reads then.
  // False when it was not stopped: no progress window came (a box in the way, or a size counted
  // already), or the count ended first.
  const auto long_run = [&](int n) {
    xdotool({"key", "Escape"});           // a list dropped down
    click_at(origin + QPoint(596, 276));  // "Skasuj szachownicę"
    click_at(origin + QPoint(512, 170));  // the slider, for the focus
    QStringList keys = {"key", "Home", "End"};
    for (int k = n; k < 19; ++k) keys << "Left";
    xdotool(keys);
    click_at(origin + QPoint(596, 236));  // "Rysuj szachownicę"
    click_at(origin + QPoint(596, 336));  // "Ustaw królowe"
    QString progress;
    wait_until(
        [&] {
          for (const QString& other : others())
            if (is_progress_window(other)) progress = other;
          return !progress.isEmpty();
        },
        10);
    if (progress.isEmpty()) return false;
    const bool stopped = stop(progress);
    stops += stopped;
    click_at(origin + QPoint(596, 336));  // "Ustaw królowe" again, to its end
    const KnownBoard& known = known_board(n);
    const QString solutions = QString::number(known.solutions);
    std::set<QString> shown;
    wait_until(
        [&] {
          shown = labels_of(krolowe.processId());
          return shown.count(solutions) > 0;
        },
        120);
    const bool right = shown.count(solutions) && shown.count(QString::number(known.promising)) &&
                       shown.count(QString::number(static_cast<int64_t>(known.checked())));
    if (!right) {
      std::printf("FAILED: the figures of n = %d after a stopped run (action %d)\n", n, actions);
      ++failures;
    }
    ++checked;
    return stopped;
  };
  // Whatever came up in front of the windows: error boxes answered, long runs stopped, and the
  // step window's file dialog, which the soak does not use, closed.
  const auto answer = [&] {
    for (const QString& other : windows_of(krolowe.processId())) {
      if (other == window) continue;
      const QRect place = geometry_of(other);
      if (place.size() == QSize(360, 132)) {
        stops += stop(other);  // a long run
        continue;
      }
      const QString name = title_of(other);
      if (name == kStepTitle) continue;
      const auto closed = [&] {
        return wait_until([&] { return !windows_of(krolowe.processId()).contains(other); }, 10);
      };
      if (name != kBoxTitle) {
        xdotool({"key", "Escape"});
        closed();
        continue;
      }
      ++boxes;
      // Its text, once the box has painted it.
      if (!wait_until([&] { return text_pixels(screen(), place) >= 20; }, 10)) {
        std::printf("FAILED: an error box without a text (action %d)\n", actions);
        ++failures;
      }
      xdotool({"key", "Return"});  // OK
      closed();
    }
  };
  StepWindowSoak steps(krolowe, window, cli, random, answer);
  // Once early on each, to be sure of a long run and of the step window in every soak.
  const int first_step_phase = 2 + pick(5);
  const int first_long_run = 5 + pick(20);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < seconds * 1000 && krolowe.state() == QProcess::Running) {
    const int kind = pick(100);
    if (!broken && actions == first_long_run) {
      for (int n : {17, 18})
        if (long_run(n)) break;
    } else if (!broken && kind == 99) {
      long_run(17 + pick(2));
    } else if (kind < 30) {
      click_at(origin + controls[pick(std::size(controls))]);
    } else if (kind < 40) {
      click_at(origin + QPoint(pick(698), pick(562)));  // a cell, a label or an empty place
    } else if (kind < 85) {
      xdotool({"key", kKeys[pick(std::size(kKeys))]});
    } else {
      xdotool({"type", QString::number(1 + pick(150))});
    }
    ++actions;

    answer();
    if (actions == first_step_phase || kind == 98) steps.Run(20 + pick(40));
  }
  answer();  // what the last action brought up, before the window is closed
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
  if (steps.opened == 0 || (!broken && steps.checked == 0)) {
    std::printf("FAILED: the step window was not opened, or its status line never checked\n");
    ++failures;
  }
  failures += steps.failures;
  if (!broken && (stops == 0 || checked == 0)) {
    std::printf("FAILED: no long run was stopped and checked\n");
    ++failures;
  }
  std::printf("%d passed, %d failed\n", failures ? 0 : 1, failures);
  std::printf(
      "soak: seed %u, %d actions in %lld s, %d error boxes answered, %d runs stopped, %d figures "
      "checked\n",
      seed, actions, clock.elapsed() / 1000, boxes, stops, checked);
  std::printf("soak: step window opened %d times, %d actions, %d status lines checked\n",
              steps.opened, steps.actions, steps.checked);
  return failures ? 1 : 0;
}
