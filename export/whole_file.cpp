/*
 * Saves through QSaveFile, so the target name is touched only by the final commit, once the full
 * length has been written.
 */
#include "whole_file.h"

#include <QSaveFile>

bool write_whole_file(const QString& file_name, const QByteArray& bytes) {
  QSaveFile file(file_name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}
