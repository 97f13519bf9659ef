#pragma once

#include <QByteArray>
#include <QString>

// All of `bytes` or nothing: written to a temporary file beside `file_name` and renamed to it,
// unbuffered, so that a short write (a full disk) cancels it and leaves an existing file as it
// was. False where that fails.
bool write_whole_file(const QString& file_name, const QByteArray& bytes);
