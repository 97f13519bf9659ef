#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Driving a real program in a real X server, as a user would: xdotool for the mouse and the
// keys, the screen's pixels for what it shows. Every step waits for the effect of the one
// before, never for a fixed time.

// The program's own window titles.
inline const QString kMainTitle = QString::fromUtf8("Problem n-królowych");
inline const QString kStepTitle = QString::fromUtf8("Przeszukiwanie krok po kroku");
// The caption of the progress window and of the error box, in the letters of the old program.
inline const QString kBoxTitle = QStringLiteral("Problem n-krolowych");

// Asks `done` every 50 ms until it holds, for `seconds` at most; whether it held.
bool wait_until(const std::function<bool()>& done, int seconds);

// Runs xdotool and gives its output.
QString xdotool(const QStringList& args);
// The program's visible windows, found by its process rather than by a caption that would need
// the caller's locale to match.
QStringList windows_of(qint64 pid);
QString title_of(const QString& window);
// The program's visible window with this title, or none.
QString window_titled(qint64 pid, const QString& title);
// Waits for the program's window with this title while the program runs; none when it does
// not show within `seconds`.
QString wait_for_window(const QProcess& program, const QString& title, int seconds);
// Whether the window is a dialog, which a person answers before closing the program.
bool is_dialog(const QString& window);
QRect geometry_of(const QString& window);
QImage screen();
void click_at(QPoint point);
// Starts a program in a folder and gives its window with this title, or none when it shows
// none within `seconds`.
QString start_and_find_window(QProcess& program, const QString& path, const QString& folder,
                              const QString& title, int seconds, const QStringList& arguments = {});
// Whether the program has ended, waiting at most `milliseconds`: true for one that ended before.
bool has_ended(QProcess& program, int milliseconds);
// Asks a window to close, as a window manager's close button does, and returns once the X
// server has taken the request.
void close_window(const QString& window);
// Closes the program's open dialogs, then asks `window` to close, again now and then until the
// program ends, for at most `seconds`; whether it ended.
bool close_and_wait(QProcess& program, const QString& window, int seconds);
// Writes a 16 x 16 picture of one colour.
void write_picture(const QString& folder, const char* name, uint32_t colour);
