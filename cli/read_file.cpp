/*
 * Reads a whole file into memory after checking its kind and size with stat. Exactly one of two
 * outcomes is meant by the result: an empty `problem` marks success, even for an empty file.
 */
#include "read_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "translation.h"
#include "write_error_text.h"

namespace {

std::string read_error_text(int error) {
  switch (error) {
    case ENOENT:
      return i18n("nie ma takiego pliku");
    case EACCES:
      return i18n("brak uprawnień do odczytu");
    default:
      return write_error_text(error);
  }
}

}  // namespace

ReadFile read_file(const std::string& name, off_t largest, const std::string& too_large) {
  struct stat status {};
  if (stat(name.c_str(), &status) != 0)
    return {"", i18n("nie można odczytać pliku: %1", read_error_text(errno))};
  if (S_ISDIR(status.st_mode)) return {"", i18n("to jest folder, a nie plik")};
  if (!S_ISREG(status.st_mode)) return {"", i18n("to nie jest zwykły plik")};
  if (status.st_size > largest) return {"", too_large};
  // Cleared so that an older error is not reported as this one's reason; where the stream fails
  // without setting errno, EIO stands in.
  errno = 0;
  std::ifstream file(name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (!file.is_open() || file.bad())
    return {"", i18n("nie można odczytać pliku: %1", read_error_text(errno ? errno : EIO))};
  return {std::move(bytes), ""};
}
