#include "write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "write_error_text.h"

namespace {

// What a file that is not a regular one is, in the words of the sentence that names it.
const char* kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "folderem";
  if (S_ISCHR(mode)) return "urządzeniem znakowym";
  if (S_ISBLK(mode)) return "urządzeniem blokowym";
  if (S_ISFIFO(mode)) return "potokiem nazwanym";
  if (S_ISSOCK(mode)) return "gniazdem";
  return "plikiem specjalnym";
}

std::string quoted(const std::string& name) {
  return "„" + name + "”";
}

// The folder a new file of that name would be made in.
std::string folder_of(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where a link leads, followed to its end, for a link whose end may not exist yet.
std::string link_end(const std::string& path) {
  std::string at = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat link {};
    if (lstat(at.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return at;
    char target[PATH_MAX];
    const ssize_t length = readlink(at.c_str(), target, sizeof target - 1);
    if (length < 0) return at;
    const std::string next(target, size_t(length));
    at = next.front() == '/' ? next : folder_of(at).append("/").append(next);
  }
  return at;
}

}  // namespace

std::string as_sentence(std::string words) {
  // Every refusal begins with a quotation mark or an ASCII letter.
  if (!words.empty() && words.front() >= 'a' && words.front() <= 'z') words.front() -= 'a' - 'A';
  return words + ".";
}

std::optional<std::string> write_target_refusal(const std::string& path) {
  if (path.empty()) return "nie podano nazwy pliku";
  const std::string end = link_end(path);
  const std::string named =
      end == path ? quoted(path) : quoted(path) + " (dowiązanie do " + quoted(end) + ")";
  struct stat file {};
  if (stat(end.c_str(), &file) == 0) {
    if (!S_ISREG(file.st_mode))
      return named + " jest " + kind_of(file.st_mode) +
             ", a nie zwykłym plikiem: program nie zapisuje w jego miejscu";
  } else if (errno != ENOENT) {
    return "nie można zapisać pliku " + named + ": " + write_error_text(errno);
  }
  // The new file is made beside the name (and renamed to it once whole): its folder must take it.
  const std::string folder = folder_of(end);
  struct stat place {};
  if (stat(folder.c_str(), &place) != 0)
    return "nie można zapisać pliku " + named + ": folder " + quoted(folder) + " nie istnieje";
  if (!S_ISDIR(place.st_mode))
    return "nie można zapisać pliku " + named + ": " + quoted(folder) + " nie jest folderem";
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return "nie można zapisać pliku " + named + ": brak uprawnień do zapisu w folderze " +
           quoted(folder);
  return std::nullopt;
}
