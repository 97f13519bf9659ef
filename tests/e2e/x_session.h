#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

// Driving a real program in a real X server, as a user would: xdotool for the mouse and the
// keys, the screen's pixels for what it shows.

// Runs xdotool and gives its output.
QString xdotool(const QStringList& args);
// The program's visible windows, found by its process rather than by a caption that would need
// the caller's locale to match.
QStringList windows_of(qint64 pid);
QRect geometry_of(const QString& window);
QImage screen();
void click_at(QPoint point);
// Starts a program in a folder and gives its first window, or none when it shows none within
// `seconds`.
QString start_and_find_window(QProcess& program, const QString& path, const QString& folder,
                              int seconds, const QStringList& arguments = {});
// Asks a window to close, as a window manager's close button does.
void close_window(uint32_t window);
// Asks a window to close now and then until the program ends, for at most `seconds`.
bool close_and_wait(QProcess& program, const QString& window, int seconds);
// Writes a 16 x 16 picture of one colour.
void write_picture(const QString& folder, const char* name, uint32_t colour);
