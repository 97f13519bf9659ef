// Starts an installed program the way its menu entry does, in its pictures' folder, draws the
// 4 x 4 board and checks that the installed pictures are painted, then closes the window.
//   installed_window PROGRAM FOLDER
#include <QGuiApplication>
#include <cstdio>

#include "x_session.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: installed_window PROGRAM FOLDER\n");
    return 2;
  }
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedChannels);
  const QString window = start_and_find_window(program, QString::fromLocal8Bit(argv[1]),
                                               QString::fromLocal8Bit(argv[2]), kMainTitle, 60);
  if (window.isEmpty()) {
    std::printf("FAILED: no window\n");
    return 1;
  }
  const QPoint origin = geometry_of(window).topLeft();
  // A person clicks once the window has painted itself: its face colour in the title panel.
  const bool shown = wait_until(
      [&] { return (screen().pixel(origin + QPoint(600, 100)) & 0xFFFFFF) == 0xF0F0F0; }, 60);
  std::printf("%s: the window paints itself\n", shown ? "ok" : "FAILED");
  click_at(origin + QPoint(596, 236));  // "Rysuj szachownicę" at 4 x 4: cells of 37 pixels
  // The project's grey and white squares, at the middle of cells (1, 1) and (1, 2).
  const auto painted = [&] {
    const QImage s = screen();
    return (s.pixel(origin + QPoint(10 + 37 + 18, 32 + 18)) & 0xFFFFFF) == 0x9A9AA2 &&
           (s.pixel(origin + QPoint(10 + 74 + 18, 32 + 18)) & 0xFFFFFF) == 0xEEEEE4;
  };
  const bool ok = wait_until(painted, 60);
  std::printf("%s: the installed pictures are painted\n", ok ? "ok" : "FAILED");
  const bool ended = close_and_wait(program, window, 30);
  if (!ended) program.kill();
  std::printf("%s: closing the window ends the program with 0\n",
              ended && program.exitCode() == 0 ? "ok" : "FAILED");
  return shown && ok && ended && program.exitCode() == 0 ? 0 : 1;
}
