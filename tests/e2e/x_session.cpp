/*
 * Drives windows of an X display for the tests. Finding, measuring and clicking go through one
 * blocking xdotool run each, the pixels come from Qt's grab of the root window, and the close
 * request is an X event sent over its own xcb connection. Window ids stay the decimal text that
 * xdotool prints until a close turns them into numbers. Finding a window and closing a program are
 * loops that ask again until it happens or the tries run out.
 */
#include "x_session.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "bmp_encoder.h"

QString xdotool(const QStringList& args) {
  QProcess p;
  p.start("xdotool", args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList windows_of(qint64 pid) {
  // An empty output would otherwise split into one empty id, which start_and_find_window would
  // take for a window.
  return xdotool({"search", "--onlyvisible", "--pid", QString::number(pid)})
      .split('\n', Qt::SkipEmptyParts);
}

QRect geometry_of(const QString& window) {
  const QString geometry = xdotool({"getwindowgeometry", window});
  // From "Position: 10,20 (screen: 0)" this keeps "10,20"; text without the label ends as zeros.
  const QString position = geometry.section("Position: ", 1).section(' ', 0, 0);
  const QString size = geometry.section("Geometry: ", 1).section('\n', 0, 0).trimmed();
  return QRect(position.section(',', 0, 0).toInt(), position.section(',', 1, 1).toInt(),
               size.section('x', 0, 0).toInt(), size.section('x', 1, 1).toInt());
}

QImage screen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

void click_at(QPoint point) {
  xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
  xdotool({"click", "1"});
}

QString start_and_find_window(QProcess& program, const QString& path, const QString& folder,
                              int seconds, const QStringList& arguments) {
  program.setWorkingDirectory(folder);
  program.start(path, arguments);
  // An empty id stands for both failures, no start and no window; in the second the process still
  // runs.
  if (!program.waitForStarted(10000)) return {};
  for (int i = 0; i < seconds * 10; ++i) {
    const QStringList found = windows_of(program.processId());
    if (!found.isEmpty()) return found.front();
    QThread::msleep(100);
  }
  return {};
}

void close_window(uint32_t window) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const auto atom = [&](const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    // The reply is the caller's to free; no reply gives atom 0.
    const xcb_atom_t value = reply ? reply->atom : 0;
    free(reply);
    return value;
  };
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = atom("WM_PROTOCOLS");
  event.data.data32[0] = atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the X server delivers the event to the client that created the
  // window.
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&event));
  // Disconnecting does not send what is still buffered.
  xcb_flush(connection);
  xcb_disconnect(connection);
}

bool close_and_wait(QProcess& program, const QString& window, int seconds) {
  // On a starved machine the request can take its time; like a user, ask again now and then.
  for (int attempt = 0; attempt < seconds; ++attempt) {
    close_window(window.toUInt());
    if (program.waitForFinished(1000)) return true;
  }
  return false;
}

void write_picture(const QString& folder, const char* name, uint32_t colour) {
  const std::vector<uint8_t> bytes = encode_bmp24(16, 16, std::vector<uint32_t>(256, colour));
  std::ofstream out((folder + "/" + name).toStdString(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}
