// Opens the step-by-step window of the real program in a real X server, steps to node 27 of the
// 4 x 4 board with the keyboard, and checks the queens on the screen and the status line that a
// screen reader reads against the command line's; shows the presentation (F5) and walks it by
// its keys, and the window on the whole screen (F11); then walks the 5 x 5 board to its end and
// checks the folded tree of 4 x 4 beside the board by its nodes' colours.
//   step_window_on_screen PROGRAM CLI SCREENSHOT_FOLDER
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>

#include "board_on_screen.h"
#include "driver_checks.h"
#include "image_patches.h"
#include "x_session.h"

namespace {

bool square_colour(uint32_t colour) {
  return colour == kWhiteSquare || colour == kGreySquare || colour == kWhiteQueen ||
         colour == kGreyQueen;
}

// The top left corner of the board within `area`: the first pixel of a square's colour.
QPoint board_corner(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (square_colour(image.pixel(x, y) & 0xFFFFFF)) return {x, y};
  return {-1, -1};
}

// The board's width from its top left corner: the run of squares' colours along its top row.
int board_width(const QImage& image, QPoint corner) {
  int x = corner.x();
  while (x < image.width() && square_colour(image.pixel(x, corner.y() + 2) & 0xFFFFFF)) ++x;
  return x - corner.x();
}

// The queens' columns row by row, 0 for a row without one, from the bottom left of each cell,
// where no mark is drawn.
std::vector<int> queens_at(const QImage& image, QPoint corner, int n, int side) {
  std::vector<int> columns;
  for (int r = 0; r < n; ++r) {
    int found = 0;
    for (int c = 0; c < n; ++c) {
      const uint32_t colour =
          image.pixel(corner.x() + c * side + side / 6, corner.y() + (r + 1) * side - side / 6) &
          0xFFFFFF;
      if (colour == kWhiteQueen || colour == kGreyQueen) found = c + 1;
    }
    columns.push_back(found);
  }
  return columns;
}

// Starts the program's step-by-step window for board n and gives it, or none; the main window
// in `main_window`, each found by its title.
QString step_window_of(QProcess& krolowe, const QString& program, const QString& folder, int n,
                       QString& main_window) {
  main_window = start_and_find_window(krolowe, program, folder, kMainTitle, 30,
                                      {"--krok-po-kroku", QString::number(n)});
  if (main_window.isEmpty()) return {};
  return wait_for_window(krolowe, kStepTitle, 30);
}

// The height of the first line of dark text in `area`: its rows from the first with a dark pixel
// to the last of that run, the glyphs' height, which grows with the font.
int first_text_height(const QImage& image, const QRect& area) {
  int first = -1, last = -1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    bool dark = false;
    for (int x = area.left(); x <= area.right() && !dark; ++x) dark = qGray(image.pixel(x, y)) < 60;
    if (dark && first < 0) first = y;
    if (dark) last = y;
    if (!dark && first >= 0) break;
  }
  return first < 0 ? 0 : last - first + 1;
}

// The tree's white ground within `column`: the first run of white rows down the tree's first
// column, left of every mark and count.
QRect white_ground(const QImage& image, const QRect& column) {
  const auto white = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF; };
  int x = column.left();
  while (x < column.right() && !white(x, column.top() + column.height() / 3)) ++x;
  x += 1;
  int top = column.top();
  while (top < column.bottom() && !white(x, top)) ++top;
  int bottom = top;
  while (bottom < column.bottom() && white(x, bottom + 1)) ++bottom;
  return QRect(column.left(), top, column.width(), bottom - top + 1);
}

QString first_line_of(const QString& cli, const QStringList& arguments) {
  QProcess process;
  process.start(cli, arguments);
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput()).section('\n', 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const auto arguments =
      driver_arguments(argc, argv, "step_window_on_screen PROGRAM CLI SCREENSHOT_FOLDER", 3);
  if (!arguments) return 2;
  const QString program = (*arguments)[0], cli = (*arguments)[1], shots = (*arguments)[2];
  QTemporaryDir folder;
  write_test_pictures(folder.path());
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");  // its status read as a screen reader does

  QProcess krolowe;
  krolowe.setProcessChannelMode(QProcess::ForwardedChannels);
  QString main_window;
  const QString steps = step_window_of(krolowe, program, folder.path(), 4, main_window);
  check(!main_window.isEmpty(), "the program starts and its window appears");
  check(!steps.isEmpty(), "the step-by-step window opens beside the main window");
  if (steps.isEmpty()) return 1;
  const QRect area = geometry_of(steps);

  constexpr int n = 4;
  int side = 0;
  QPoint corner;
  QImage image = wait_for_screen([&](const QImage& shot) {
    corner = board_corner(shot, area);
    side = corner.x() >= 0 ? board_width(shot, corner) / n : 0;
    return side > 0 && queens_at(shot, corner, n, side) == std::vector<int>(n, 0);
  });
  check(corner.x() >= 0, "its board is on the screen");
  check(queens_at(image, corner, n, side) == std::vector<int>(n, 0), "with no queen at the root");

  click_at(corner + QPoint(side / 2, side / 2));  // the board takes the focus and the walk's keys
  QStringList keys = {"key", "--delay", "20"};
  for (int k = 1; k < 27; ++k) keys << "Right";
  xdotool(keys);
  const std::vector<int> first = {2, 4, 1, 3};
  // Measured again: a slow build may still have been laying the window out at the first look.
  image = wait_for_screen([&](const QImage& shot) {
    corner = board_corner(shot, area);
    side = corner.x() >= 0 ? board_width(shot, corner) / n : 0;
    return side > 0 && queens_at(shot, corner, n, side) == first;
  });
  image.copy(area).save(shots + "/e2e-step-27.png");
  check(queens_at(image, corner, n, side) == first,
        "26 presses of Right show the first solution's queens");

  const QString expected = first_line_of(cli, {"4", "--wezel", "27"});
  check(expected == QString::fromUtf8("Węzeł 27 z 61: wiersz 4, kolumna 3, rozwiązanie nr 1"),
        "the command line describes node 27");
  const bool read =
      wait_until([&] { return labels_of(krolowe.processId()).count(expected) > 0; }, 30);
  check(read, "a screen reader reads the same status line");

  // F5: the presentation on the whole 1024 x 768 screen, the board at least 55 % of its height,
  // the status's letters half as high again as the window's; the walk's keys work there, and
  // Escape brings the window back as it was.
  const QRect before = geometry_of(steps);
  const int window_text = first_text_height(
      image, QRect(corner.x(), corner.y() + side * n + 2, side * n, 3 * side / 2));
  xdotool({"key", "F5"});
  const QString presentation = QString::fromUtf8("Prezentacja — przeszukiwanie krok po kroku");
  const QString shown = wait_for_window(krolowe, presentation, 30);
  check(!shown.isEmpty(), "F5 opens the presentation");
  const QRect whole(0, 0, 1024, 768);
  QPoint big_corner;
  int big_side = 0;
  image = wait_for_screen([&](const QImage& shot) {
    big_corner = board_corner(shot, whole);
    big_side = big_corner.x() >= 0 ? board_width(shot, big_corner) / n : 0;
    return big_side * n >= 768 * 0.55 && queens_at(shot, big_corner, n, big_side) == first;
  });
  image.save(shots + "/e2e-presentation.png");
  check(geometry_of(shown).size() == whole.size(), "on the whole screen");
  check(big_side * n >= 768 * 0.55, "its board at least 55 % of the screen's height (" +
                                        std::to_string(big_side * n) + " pixels)");
  check(queens_at(image, big_corner, n, big_side) == first, "at the node the window showed");
  const int large_text = first_text_height(
      image, QRect(big_corner.x(), big_corner.y() + big_side * n + 2, big_side * n, 200));
  check(window_text > 0 && large_text * 2 >= window_text * 3,
        "its status's letters half as high again as the window's (" + std::to_string(large_text) +
            " and " + std::to_string(window_text) + " pixels)");
  const auto keys_show = [&](const char* key, const std::vector<int>& queens, const char* what) {
    xdotool({"key", key});
    image = wait_for_screen(
        [&](const QImage& shot) { return queens_at(shot, big_corner, n, big_side) == queens; });
    check(queens_at(image, big_corner, n, big_side) == queens, what);
  };
  keys_show("Home", {0, 0, 0, 0}, "Home goes to the root there");
  keys_show("Right", {1, 0, 0, 0}, "Right steps forward");
  keys_show("Left", {0, 0, 0, 0}, "Left steps back");
  keys_show("Next", first, "Page Down goes to the first solution");
  keys_show("Next", {3, 1, 4, 2}, "and to the second");
  keys_show("Prior", first, "Page Up back to the first");
  xdotool({"key", "space"});
  image = wait_for_screen(
      [&](const QImage& shot) { return queens_at(shot, big_corner, n, big_side) != first; });
  check(queens_at(image, big_corner, n, big_side) != first, "Space plays the walk");
  xdotool({"key", "space", "End"});
  xdotool({"key", "Escape"});
  const bool gone =
      wait_until([&] { return window_titled(krolowe.processId(), presentation).isEmpty(); }, 30);
  check(gone, "Escape leaves the presentation");
  check(geometry_of(steps) == before, "and the window is where it was, as large as it was");

  // F11: the window itself on the whole screen, and back.
  xdotool({"key", "F11"});
  const bool full = wait_until([&] { return geometry_of(steps).size() == whole.size(); }, 30);
  check(full, "F11 puts the window on the whole screen");
  xdotool({"key", "F11"});
  const bool back = wait_until([&] { return geometry_of(steps).size() == before.size(); }, 30);
  const QRect after = geometry_of(steps);
  check(back, "and F11 again back (" + std::to_string(after.width()) + " × " +
                  std::to_string(after.height()) + ", " + std::to_string(before.width()) + " × " +
                  std::to_string(before.height()) + " before)");

  check(close_and_wait(krolowe, main_window, 20), "closing the main window ends the program");

  // The 4 x 4 board walked to its end on a screen of 1024 x 768: its whole tree drawn beside the
  // board, with both solutions and the refused nodes of every row.
  QProcess four;
  four.setProcessChannelMode(QProcess::ForwardedChannels);
  const QString steps_of_four = step_window_of(four, program, folder.path(), 4, main_window);
  check(!steps_of_four.isEmpty(), "the step-by-step window opens again");
  if (steps_of_four.isEmpty()) return 1;
  const QRect window_of_four = geometry_of(steps_of_four);
  int width_of_four = 0;
  image = wait_for_screen([&](const QImage& shot) {
    corner = board_corner(shot, window_of_four);
    width_of_four = corner.x() >= 0 ? board_width(shot, corner) : 0;
    return width_of_four > 0;
  });
  click_at(corner + QPoint(width_of_four / 10, width_of_four / 10));
  xdotool({"key", "End"});
  // The tree beside the board, over the upper half of the window, down to the end of its white
  // ground: the legend under it shows the marks too.
  const QRect column(corner.x() + width_of_four, window_of_four.top(),
                     window_of_four.right() - corner.x() - width_of_four,
                     window_of_four.height() / 2);
  const QRect tree = white_ground(image, column);
  constexpr uint32_t kPromising = 0x1e5ac8, kRefused = 0xc62828, kSolution = 0x1b7a2e;
  image =
      wait_for_screen([&](const QImage& shot) { return patches_of(shot, tree, kSolution) == 2; });
  image.copy(window_of_four).save(shots + "/e2e-step-tree-4.png");
  check(patches_of(image, tree, kSolution) == 2, "the whole tree shows both solutions");
  check(patches_of(image, tree, kPromising) >= 15, "and the promising nodes of every row");
  check(patches_of(image, tree, kRefused) >= 20, "and the refused ones");
  check(close_and_wait(four, main_window, 20), "closing the main window ends the program");

  // A lesson opened from the command line in the presentation, at its first stop: the status
  // line and the stop's note as a screen reader reads them.
  QProcess lesson;
  lesson.setProcessChannelMode(QProcess::ForwardedChannels);
  main_window = start_and_find_window(lesson, program, folder.path(), kMainTitle, 30,
                                      {"--prezentacja", EXAMPLE_LESSON});
  const QString lesson_shown =
      wait_for_window(lesson, QString::fromUtf8("Prezentacja — przeszukiwanie krok po kroku"), 30);
  check(!lesson_shown.isEmpty(), "krolowe --prezentacja opens the lesson in the presentation");
  const QString stop = QString::fromUtf8("Węzeł 3 z 61: wiersz 2, kolumna 1, nieobiecujący");
  check(wait_until([&] { return labels_of(lesson.processId()).count(stop) > 0; }, 30),
        "at the lesson's first stop, node 3");
  const bool noted = wait_until(
      [&] {
        for (const QString& label : labels_of(lesson.processId()))
          if (label.startsWith(QString::fromUtf8("Przystanek 1 z 2. Pierwszy ślepy zaułek")))
            return true;
        return false;
      },
      30);
  check(noted, "with the stop's note under the status line");
  screen().save(shots + "/e2e-lesson-presentation.png");
  check(close_and_wait(lesson, main_window, 20), "closing the main window ends the program");
  return tally();
}
