// Drives the real program in a real X server: starts it in a folder of test pictures, sets the
// size with the keyboard, draws, solves, types a solution number, clears, stops a long run and
// runs it again, and closes the window, checking screenshots on the way and the slider through
// the accessibility bus.
//   end_to_end PROGRAM SCREENSHOT_FOLDER   (under run_under_xvfb.sh and with_accessibility_bus.sh)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "board_on_screen.h"
#include "driver_checks.h"
#include "x_session.h"

namespace {

QPoint origin;  // the window's client area on the screen

uint32_t at(const QImage& image, int x, int y) {
  return image.pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF;
}

void click(int x, int y) {
  click_at(origin + QPoint(x, y));
}

QImage wait_for(const std::function<bool(const QImage&)>& shows, int seconds = 20) {
  return wait_for_screen(shows, seconds);
}

QPoint cell(int n, int i, int j) {
  return cell_centre(n, i, j);
}

std::vector<int> queens(const QImage& image, int n = 8, const QRect& covered = {}) {
  return queens_on(image, origin, n, covered);
}

bool board_is_empty(const QImage& image) {
  for (int i = 1; i <= 8; ++i)
    for (int j = 1; j <= 8; ++j)
      if (at(image, cell(8, i, j).x(), cell(8, i, j).y()) != kFace) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const auto arguments = driver_arguments(argc, argv, "end_to_end PROGRAM SCREENSHOT_FOLDER", 2);
  if (!arguments) return 2;
  const QString program = (*arguments)[0], shots = (*arguments)[1];
  QTemporaryDir folder;
  write_test_pictures(folder.path());

  QProcess krolowe;
  // Two threads make the count of n = 18 last seconds however many cores the machine has, so that
  // it is still going when its progress window is looked at and stopped.
  qputenv("KROLOWE_THREADS", "2");
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");  // its slider read as a screen reader does
  krolowe.setProcessChannelMode(QProcess::ForwardedChannels);
  const QString window = start_and_find_window(krolowe, program, folder.path(), kMainTitle, 30);
  check(!window.isEmpty(), "the program starts and its window \"Problem n-królowych\" appears");
  if (window.isEmpty()) return 1;
  const QRect placed = geometry_of(window);
  origin = placed.topLeft();
  check(origin == QPoint(223, 118), "the window stands at 223, 118");
  check(placed.size() == QSize(698, 562), "its client area is 698 x 562");

  QImage image = wait_for([](const QImage& s) { return at(s, 600, 100) == kFace; });
  image.save(shots + "/e2e-start.png");
  check(at(image, 600, 100) == kFace, "the title panel shows the face colour");
  int heading = 0;
  for (int y = 19; y < 39; ++y)
    for (int x = 516; x < 686; ++x) {
      const QRgb p = image.pixel(origin.x() + x, origin.y() + y);
      heading += qBlue(p) > qRed(p) + 80;
    }
  check(heading > 50, "the heading is written in its blue");
  check(board_is_empty(image), "no board at start");

  click(512, 170);  // the slider's thumb, to give it the focus
  // 4, then 7; Page Down and Down go towards 19, Page Up towards 4: 9, 7, 8. Each press waits
  // for the size it gives.
  const qint64 pid = krolowe.processId();
  check(key_to_size(pid, "Right", 5) && key_to_size(pid, "Right", 6) &&
            key_to_size(pid, "Right", 7) && key_to_size(pid, "Next", 9) &&
            key_to_size(pid, "Prior", 7) && key_to_size(pid, "Down", 8),
        "the slider's keys give 5, 6, 7, 9, 7 and 8 x 8");
  click(596, 236);  // "Rysuj szachownicę"
  image = wait_for(
      [](const QImage& s) { return at(s, cell(8, 8, 8).x(), cell(8, 8, 8).y()) == kGreySquare; });
  check(at(image, cell(8, 1, 1).x(), cell(8, 1, 1).y()) == kGreySquare &&
            at(image, cell(8, 1, 2).x(), cell(8, 1, 2).y()) == kWhiteSquare,
        "an 8 x 8 board of squares is drawn");

  click(596, 336);  // "Ustaw królowe"
  const std::vector<int> first = {1, 5, 8, 6, 3, 7, 2, 4};
  image = wait_for([&](const QImage& s) { return queens(s) == first; });
  image.save(shots + "/e2e-solved.png");
  check(queens(image) == first, "the queens of the first solution stand on the board");

  click(586, 422);  // the solution list's field
  xdotool({"key", "ctrl+a"});
  xdotool({"type", "92"});
  const std::vector<int> last = {8, 4, 1, 3, 6, 2, 7, 5};
  image = wait_for([&](const QImage& s) { return queens(s) == last; });
  image.save(shots + "/e2e-solution-92.png");
  check(queens(image) == last, "typing 92 shows the last solution");

  click(596, 276);  // "Skasuj szachownicę"
  image = wait_for(board_is_empty);
  image.save(shots + "/e2e-cleared.png");
  check(board_is_empty(image), "clearing leaves no square and no queen");

  // A long run: the progress window over a painted board, stopped, then run to its end.
  click(512, 170);
  check(key_to_size(pid, "End", 19) && key_to_size(pid, "Left", 18),
        "End and Left on the slider: 18 x 18");
  click(596, 236);  // "Rysuj szachownicę"
  image = wait_for([](const QImage& s) {
    return at(s, cell(18, 18, 18).x(), cell(18, 18, 18).y()) == kGreySquare;
  });
  check(at(image, cell(18, 18, 18).x(), cell(18, 18, 18).y()) == kGreySquare,
        "an 18 x 18 board is drawn");
  click(596, 336);  // "Ustaw królowe"
  const QString progress = wait_for_window(krolowe, kBoxTitle, 30);
  check(!progress.isEmpty(), "an n = 18 run brings up a progress window \"Problem n-krolowych\"");
  if (progress.isEmpty()) return 1;
  const QRect dialog = geometry_of(progress);
  const QRect covered = dialog.translated(-origin);
  const std::vector<int> first18 = {1, 3, 5, 2, 8, 15, 12, 16, 13, 17, 6, 18, 7, 4, 11, 9, 14, 10};
  std::vector<int> visible18 = first18;
  for (size_t r = 0; r < visible18.size(); ++r)
    if (queens(screen(), 18, covered)[r] < 0) visible18[r] = -1;
  // The bar fills with the highlight colour as the count goes on.
  const auto bar_filled = [&](const QImage& s) {
    const QRgb p = s.pixel(dialog.x() + 16, dialog.y() + 46);
    return qBlue(p) > qRed(p) + 60;
  };
  image = wait_for(
      [&](const QImage& s) { return bar_filled(s) && queens(s, 18, covered) == visible18; });
  image.save(shots + "/e2e-progress.png");
  check(queens(image, 18, covered) == visible18,
        "behind it the main window shows the board with the first solution's queens");
  check(bar_filled(image), "its progress bar fills");

  QElapsedTimer stopping;
  stopping.start();
  click_at(dialog.topLeft() + QPoint(180, 107));  // "Przerwij"
  const bool gone =
      wait_until([&] { return !windows_of(krolowe.processId()).contains(progress); }, 30);
  check(gone, "\"Przerwij\" closes the progress window");
  std::printf("from \"Przerwij\" to the progress window gone: %lld ms\n",
              static_cast<long long>(stopping.elapsed()));
  const auto list_shown = [](const QImage& s) { return at(s, 586, 422) == 0xFFFFFF; };
  image = wait_for([&](const QImage& s) { return queens(s, 18) == first18; });
  image.save(shots + "/e2e-stopped.png");
  check(queens(image, 18) == first18 && !list_shown(image),
        "after the stop the board stays drawn with its queens, and no list");

  click(596, 336);  // "Ustaw królowe" again: the count goes on from where it stopped
  image = wait_for(list_shown, 120);
  image.save(shots + "/e2e-solved-18.png");
  check(list_shown(image) && queens(image, 18) == first18,
        "\"Ustaw królowe\" works again and ends with the list");

  const bool ended = close_and_wait(krolowe, window, 30);
  check(ended && krolowe.exitStatus() == QProcess::NormalExit && krolowe.exitCode() == 0,
        "closing the window ends the program with 0");
  if (!ended) krolowe.kill();

  return tally();
}
