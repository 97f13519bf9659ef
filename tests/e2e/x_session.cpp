/*
 * Lets a test act on and look at the windows of an X display. Input, window searches and geometry
 * go through xdotool, run as a separate process for each call, while window types and close
 * requests go over a short-lived xcb connection. A window is passed around as the decimal id that
 * xdotool prints, turned into a number only for xcb. Waiting for a window is done by polling with
 * wait_until.
 */
#include "x_session.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "bmp_encoder.h"

namespace {

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Asks the server and waits for its reply. The 0 for only_if_exists makes the server create a name
// it does not know yet, so a result of 0 means that the request failed. The reply belongs to the
// caller and has to be freed.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t value = reply ? reply->atom : 0;
  free(reply);
  return value;
}

}  // namespace

// done runs at least once, even with seconds at 0, and is never interrupted: if one call takes 3
// seconds, a limit of 10 can stretch to about 13. No event loop runs meanwhile.
bool wait_until(const std::function<bool()>& done, int seconds) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() >= seconds * 1000) return false;
    QThread::msleep(50);
  }
  return true;
}

// Blocks until the command ends, 30 seconds at most. The exit code is not looked at, so a failed
// command shows only as missing output.
QString xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList windows_of(qint64 pid) {
  // Without SkipEmptyParts, empty output would give a list of one empty id instead of an empty
  // list.
  return xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)})
      .split('\n', Qt::SkipEmptyParts);
}

QString title_of(const QString& window) {
  return xdotool({"getwindowname", window});
}

QString window_titled(qint64 pid, const QString& title) {
  for (const QString& window : windows_of(pid))
    if (title_of(window) == title) return window;
  return {};
}

QString wait_for_window(const QProcess& program, const QString& title, int seconds) {
  QString found;
  wait_until(
      [&] {
        found = window_titled(program.processId(), title);
        return !found.isEmpty() || program.state() != QProcess::Running;
      },
      seconds);
  return found;
}

// The property may hold several types, and one match is enough. A window without it is no dialog.
bool is_dialog(const QString& window) {
  const Connection connection(xcb_connect(nullptr, nullptr));
  const xcb_atom_t dialog = atom(connection.get(), "_NET_WM_WINDOW_TYPE_DIALOG");
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection.get(),
      xcb_get_property(connection.get(), 0, window.toUInt(),
                       atom(connection.get(), "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 16),
      nullptr);
  bool found = false;
  if (reply) {
    const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and an atom takes 4, so 8 bytes are two types.
    for (int k = 0; k < xcb_get_property_value_length(reply) / 4; ++k)
      found = found || types[k] == dialog;
  }
  free(reply);
  return found;
}

// From "Position: 10,20 (screen: 0)" and "Geometry: 640x480" it makes QRect(10, 20, 640, 480). For
// a window that is gone the texts are empty and all four numbers become 0.
QRect geometry_of(const QString& window) {
  const QString geometry = xdotool({"getwindowgeometry", window});
  const QString position = geometry.section("Position: ", 1).section(' ', 0, 0);
  const QString size = geometry.section("Geometry: ", 1).section('\n', 0, 0).trimmed();
  return QRect(position.section(',', 0, 0).toInt(), position.section(',', 1, 1).toInt(),
               size.section('x', 0, 0).toInt(), size.section('x', 1, 1).toInt());
}

QImage screen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void click_at(QPoint point) {
  // --sync waits for the pointer to move, so that the click does not land at its old place.
  xdotool({"mousemove", "--sync", QString::number(point.x()), QString::number(point.y())});
  xdotool({"click", "1"});
}

QString start_and_find_window(QProcess& program, const QString& path, const QString& folder,
                              const QString& title, int seconds, const QStringList& arguments) {
  program.setWorkingDirectory(folder);
  program.start(path, arguments);
  if (!program.waitForStarted(10000)) return {};
  return wait_for_window(program, title, seconds);
}

bool has_ended(QProcess& program, int milliseconds) {
  // waitForFinished answers false for a program whose end it has already seen.
  return program.state() == QProcess::NotRunning || program.waitForFinished(milliseconds);
}

// Asks the window to close as a window manager does. The program may refuse or put up a question
// first, so the window can still be there on return.
void close_window(const QString& window) {
  const Connection connection(xcb_connect(nullptr, nullptr));
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window.toUInt();
  event.type = atom(connection.get(), "WM_PROTOCOLS");
  event.data.data32[0] = atom(connection.get(), "WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // Checked, so that the request has reached the server before the connection goes: a request
  // only flushed can be dropped with the connection.
  free(xcb_request_check(
      connection.get(),
      xcb_send_event_checked(connection.get(), 0, event.window, XCB_EVENT_MASK_NO_EVENT,
                             reinterpret_cast<const char*>(&event))));
}

// Each round closes the dialogs if there are any, otherwise the window itself, then gives the
// program a second to end. Other windows of the program that are not dialogs are left alone.
bool close_and_wait(QProcess& program, const QString& window, int seconds) {
  QElapsedTimer clock;
  clock.start();
  while (!has_ended(program, 0)) {
    if (clock.elapsed() >= seconds * 1000) return false;
    // A dialog holds back the window's close: a person answers it first.
    QStringList dialogs = windows_of(program.processId());
    // The main window is taken out first, so that it is never closed as one of the dialogs.
    dialogs.removeAll(window);
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(),
                                 [](const QString& w) { return !is_dialog(w); }),
                  dialogs.end());
    for (const QString& dialog : dialogs) close_window(dialog);
    if (dialogs.isEmpty()) close_window(window);
    // On a starved machine the request can take its time; like a user, ask again now and then.
    if (has_ended(program, 1000)) return true;
  }
  return true;
}

void write_picture(const QString& folder, const char* name, uint32_t colour) {
  // The 256 colours are the 16 x 16 pixels, so the three numbers have to change together.
  const std::vector<uint8_t> bytes = encode_bmp24(16, 16, std::vector<uint32_t>(256, colour));
  std::ofstream out((folder + "/" + name).toStdString(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
