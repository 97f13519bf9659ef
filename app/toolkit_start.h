#pragma once

#include <QString>
#include <QtGlobal>

// Holds the toolkit's messages while it starts: where it cannot reach a display it ends with a
// fatal message in English, so the program says why in Polish instead and exits with 1. A start
// that succeeds passes the messages held on, as the toolkit would have printed them.
class ToolkitStart {
 public:
  ToolkitStart();
  ~ToolkitStart();
  ToolkitStart(const ToolkitStart&) = delete;
  ToolkitStart& operator=(const ToolkitStart&) = delete;

  // The toolkit is up: the messages held are printed and later ones go through.
  void Started();

 private:
  static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message);

  QtMessageHandler previous_ = nullptr;
  bool started_ = false;
};
