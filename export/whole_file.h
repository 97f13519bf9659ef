#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

// All of `bytes` or nothing: written to a temporary file beside `file_name` and renamed to it,
// unbuffered, so that a short write (a full disk) cancels it and leaves an existing file as it
// was. Only a regular file or a new name is written (write_target.h). Why it was not written, in
// Polish, or none where it was.
std::optional<std::string> write_whole_file(const QString& file_name, const QByteArray& bytes);

// Why the last call of the system failed, in Polish, for a file write that failed.
std::string last_write_error();
