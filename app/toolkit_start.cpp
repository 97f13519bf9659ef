#include "toolkit_start.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "display_text.h"

namespace {

QStringList& held() {
  static QStringList messages;
  return messages;
}

}  // namespace

ToolkitStart::ToolkitStart() : previous_(qInstallMessageHandler(&ToolkitStart::hold)) {}

ToolkitStart::~ToolkitStart() {
  Started();
}

void ToolkitStart::Started() {
  if (started_) return;
  started_ = true;
  qInstallMessageHandler(previous_);
  for (const QString& message : held()) std::fprintf(stderr, "%s\n", qPrintable(message));
  held().clear();
}

void ToolkitStart::hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) {
    // The toolkit would abort: no platform could start, for want of a display it can reach.
    std::fputs(unreachable_display_text().c_str(), stderr);
    std::_Exit(1);
  }
  held() << qFormatLogMessage(type, context, message);
}
