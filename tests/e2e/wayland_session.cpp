// Drives the real program on Wayland: Weston's X11 backend inside the test's own X server, the
// program a client of Weston, xdotool's clicks and keys passed on by Weston to it. Draws 8 x 8,
// solves it and checks the queens by the screen's pixels and the figures through the screen
// reader's bus, then stops an n = 18 run and closes the window.
//   wayland_session PROGRAM SCREENSHOT_FOLDER   (under run_under_xvfb.sh and
//                                                with_accessibility_bus.sh)
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board_on_screen.h"
#include "driver_checks.h"
#include "x_session.h"

namespace {

const QSize kClientArea(698, 562);
// Smaller than the X screen of 1024 x 768, which keeps a strip outside it.
const QSize kOutput(1000, 740);

QPoint origin;  // the program's window on the screen

uint32_t at(const QImage& image, QPoint p) {
  return image.pixel(origin + p) & 0xFFFFFF;
}

// Weston's X11 backend moves its pointer by the X pointer's motion, not to its place, and takes
// the place only when the pointer enters its window: every click enters it anew, from the strip
// of the screen that Weston's output leaves free.
void click_on_weston(QPoint point) {
  xdotool({"mousemove", "--sync", QString::number(kOutput.width() + 10),
           QString::number(kOutput.height() + 10)});
  click_at(point);
}

void click(int x, int y) {
  click_on_weston(origin + QPoint(x, y));
}

// Where the window stands: the extent of its face colour, which its client area shows along its
// edges and which neither the desktop nor the pointer has.
QRect window_on(const QImage& image) {
  QRect found;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == kFace) found |= QRect(x, y, 1, 1);
  return found;
}

// The top-left corner of a progress bar's filled part (the style's highlight, a column of it as
// high as the bar), or none.
QPoint progress_bar(const QImage& image) {
  const auto highlight = [&](int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) < 90 && qGreen(p) > 110 && qGreen(p) < 170 && qBlue(p) > 170;
  };
  for (int y = 0; y + 14 < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      int high = 0;
      while (high < 14 && highlight(x, y + high)) ++high;
      if (high == 14) return {x - 1, y - 1};
    }
  return {};
}

std::set<QString> wait_for_labels(qint64 pid,
                                  const std::function<bool(const std::set<QString>&)>& shows,
                                  int seconds = 60) {
  std::set<QString> labels;
  wait_until(
      [&] {
        labels = labels_of(pid);
        return shows(labels);
      },
      seconds);
  return labels;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const auto arguments =
      driver_arguments(argc, argv, "wayland_session PROGRAM SCREENSHOT_FOLDER", 2);
  if (!arguments) return 2;
  const QString program = (*arguments)[0], shots = (*arguments)[1];
  QTemporaryDir folder, runtime;
  QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  write_test_pictures(folder.path());
  QFile config(runtime.filePath("weston.ini"));
  config.open(QIODevice::WriteOnly);
  config.write(
      "[core]\nidle-time=0\n[shell]\nbackground-color=0xff203040\npanel-position=none\n"
      "locking=false\nanimation=none\nstartup-animation=none\n");
  config.close();

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  QProcess weston;
  weston.setProcessEnvironment(environment);
  weston.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  weston.start("weston",
               {"--backend=x11-backend.so", "--use-pixman", "--socket=krolowe-test",
                "--width=" + QString::number(kOutput.width()),
                "--height=" + QString::number(kOutput.height()), "--config=" + config.fileName()});
  const bool listening = wait_until(
                             [&] {
                               return QFileInfo::exists(runtime.filePath("krolowe-test")) ||
                                      weston.state() == QProcess::NotRunning;
                             },
                             30) &&
                         weston.state() != QProcess::NotRunning;
  check(listening, "Weston runs and takes clients");
  if (!listening) return 1;

  environment.insert("WAYLAND_DISPLAY", "krolowe-test");
  environment.insert("QT_QPA_PLATFORM", "wayland");
  environment.insert("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  // The count of n = 18 lasts seconds however many cores the machine has: still going when its
  // progress window is found and stopped.
  environment.insert("KROLOWE_THREADS", "2");
  environment.remove("DISPLAY");
  QProcess krolowe;
  krolowe.setProcessEnvironment(environment);
  krolowe.setProcessChannelMode(QProcess::ForwardedChannels);
  krolowe.setWorkingDirectory(folder.path());
  krolowe.start(program, {});
  QImage image =
      wait_for_screen([](const QImage& s) { return window_on(s).size() == kClientArea; }, 60);
  image.save(shots + "/wayland-start.png");
  const QRect placed = window_on(image);
  check(placed.size() == kClientArea, "the window shows on Weston with its client area");
  if (placed.size() != kClientArea) {
    krolowe.kill();
    weston.kill();
    return 1;
  }
  origin = placed.topLeft();

  const qint64 pid = krolowe.processId();
  click(512, 170);  // the slider's thumb, for the focus; 4, then four steps right: 8
  bool sized = true;
  for (int size = 5; size <= 8; ++size) sized = sized && key_to_size(pid, "Right", size);
  check(sized, "the slider takes four steps right, one a press: 8 x 8");
  click(596, 236);  // "Rysuj szachownicę"
  image = wait_for_screen(
      [](const QImage& s) { return at(s, cell_centre(8, 8, 8)) == kGreySquare; }, 30);
  check(at(image, cell_centre(8, 1, 1)) == kGreySquare &&
            at(image, cell_centre(8, 1, 2)) == kWhiteSquare,
        "an 8 x 8 board is drawn");
  click(596, 336);  // "Ustaw królowe"
  const std::vector<int> first = {1, 5, 8, 6, 3, 7, 2, 4};
  image = wait_for_screen([&](const QImage& s) { return queens_on(s, origin, 8) == first; }, 30);
  image.save(shots + "/wayland-solved.png");
  check(queens_on(image, origin, 8) == first,
        "the queens of the first solution stand on the board");
  const std::set<QString> figures = wait_for_labels(
      krolowe.processId(), [](const std::set<QString>& l) { return l.count("92"); });
  check(figures.count("15721") && figures.count("2057") && figures.count("13664") &&
            figures.count("92") && figures.count("19173961"),
        "the figures of 8 x 8 are read through the screen reader's bus");

  // A long run: its progress window comes, Escape stops it, the window is left as drawn.
  click(596, 276);  // "Skasuj szachownicę"
  click(512, 170);
  check(key_to_size(pid, "End", 19) && key_to_size(pid, "Left", 18),
        "End and Left on the slider: 18 x 18");
  click(596, 236);
  image = wait_for_screen(
      [](const QImage& s) { return at(s, cell_centre(18, 18, 18)) == kGreySquare; }, 30);
  check(at(image, cell_centre(18, 18, 18)) == kGreySquare, "an 18 x 18 board is drawn");
  click(596, 336);
  // Weston places the progress window where it likes: found by its bar, which fills.
  QPoint bar;
  image = wait_for_screen([&](const QImage& s) { return !(bar = progress_bar(s)).isNull(); }, 30);
  image.save(shots + "/wayland-progress.png");
  check(!bar.isNull(), "an n = 18 run brings up its progress window, whose bar fills");
  click_on_weston(bar - QPoint(12, 36) + QPoint(180, 107));  // "Przerwij"
  image = wait_for_screen([](const QImage& s) { return progress_bar(s).isNull(); }, 30);
  check(progress_bar(image).isNull(), "\"Przerwij\" closes it");
  const std::set<QString> after = labels_of(krolowe.processId());
  check(after.count("0") && !after.count("666090624"), "and the run stopped before its end");
  check(queens_on(image, origin, 18) ==
            std::vector<int>({1, 3, 5, 2, 8, 15, 12, 16, 13, 17, 6, 18, 7, 4, 11, 9, 14, 10}),
        "the board stays drawn with the queens put");

  krolowe.terminate();
  check(has_ended(krolowe, 30000), "the program ends when asked to");
  krolowe.kill();
  weston.terminate();
  weston.waitForFinished(10000);
  return tally();
}
