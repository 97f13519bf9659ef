/*
 * Reads the program's state from outside, by the colour at cell centres in screenshots and by
 * label texts from a helper script. Cell positions come from board_geometry, so they follow the
 * board's layout for each size.
 */
#include "board_on_screen.h"

#include <QProcess>

#include "board_geometry.h"
#include "x_session.h"

void write_test_pictures(const QString& folder) {
  write_picture(folder, "pole_biale.bmp", kWhiteSquare);
  write_picture(folder, "pole_szare.bmp", kGreySquare);
  write_picture(folder, "krolowa_biala.bmp", kWhiteQueen);
  write_picture(folder, "krolowa_szara.bmp", kGreyQueen);
}

QImage wait_for_screen(const std::function<bool(const QImage&)>& shows, int seconds) {
  QImage image;
  // The result of the wait is dropped: after a timeout the last screenshot comes back all the
  // same, so the caller must check it again.
  wait_until(
      [&] {
        image = screen();
        return shows(image);
      },
      seconds);
  return image;
}

QPoint cell_centre(int n, int i, int j) {
  const int half = board_geometry::side(n) / 2;
  return QPoint(board_geometry::cell_left(n, j) + half, board_geometry::cell_top(n, i) + half);
}

std::vector<int> queens_on(const QImage& image, QPoint origin, int n, const QRect& covered) {
  std::vector<int> columns;
  for (int i = 1; i <= n; ++i) {
    int found = 0;
    for (int j = 1; j <= n; ++j) {
      // One hidden centre makes the whole row -1, even if a queen was already found further left.
      if (covered.contains(cell_centre(n, i, j))) found = -1;
      if (found < 0) break;
      const uint32_t p = image.pixel(origin + cell_centre(n, i, j)) & 0xFFFFFF;
      if (p == kWhiteQueen || p == kGreyQueen) found = j;
    }
    columns.push_back(found);
  }
  return columns;
}

std::set<QString> labels_of(qint64 pid) {
  QProcess reader;
  // The helper is a process of its own, given 30 seconds to finish.
  reader.start("/usr/bin/python3", {READ_LABELS, QString::number(pid)});  // the one with pyatspi
  reader.waitForFinished(30000);
  const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split('\n');
  return {lines.begin(), lines.end()};
}

bool key_to_size(qint64 pid, const char* key, int size) {
  xdotool({"key", key});
  const QString shown = QString("%1 x %1").arg(size);
  return wait_until([&] { return labels_of(pid).count(shown) > 0; }, 30);
}
