/*
 * Replaces a file through QSaveFile, turning a failed open, write or commit into text from errno.
 */
#include "whole_file.h"

#include <QSaveFile>
#include <cerrno>

#include "translation.h"
#include "write_error_text.h"
#include "write_target.h"

std::string last_write_error() {
  return errno ? write_error_text(errno) : i18n("błąd zapisu");
}

std::optional<std::string> write_whole_file(const QString& file_name, const QByteArray& bytes) {
  if (std::optional<std::string> refusal = write_target_refusal(file_name.toStdString()))
    return refusal;
  QSaveFile file(file_name);
  // Cleared so that a failure setting no errno gives the general message.
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return last_write_error();
  if (file.write(bytes) != bytes.size()) {
    // Taken before cancelWriting, whose own system calls may change errno.
    const std::string why = last_write_error();
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return last_write_error();
  return std::nullopt;
}
