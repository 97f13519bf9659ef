#include "write_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "translation.h"
#include "write_error_text.h"

namespace {

// What a file that is not a regular one is, in a sentence that names it.
std::string not_a_file(mode_t mode, const std::string& named) {
  if (S_ISDIR(mode))
    return i18n("%1 jest folderem, a nie zwykłym plikiem: program nie zapisuje w jego miejscu",
                named);
  if (S_ISCHR(mode))
    return i18n(
        "%1 jest urządzeniem znakowym, a nie zwykłym plikiem: program nie zapisuje w jego "
        "miejscu",
        named);
  if (S_ISBLK(mode))
    return i18n(
        "%1 jest urządzeniem blokowym, a nie zwykłym plikiem: program nie zapisuje w jego "
        "miejscu",
        named);
  if (S_ISFIFO(mode))
    return i18n(
        "%1 jest potokiem nazwanym, a nie zwykłym plikiem: program nie zapisuje w jego "
        "miejscu",
        named);
  if (S_ISSOCK(mode))
    return i18n("%1 jest gniazdem, a nie zwykłym plikiem: program nie zapisuje w jego miejscu",
                named);
  return i18n(
      "%1 jest plikiem specjalnym, a nie zwykłym plikiem: program nie zapisuje w jego "
      "miejscu",
      named);
}

std::string quoted(const std::string& name) {
  return i18n("„%1”", name);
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
  if (path.empty()) return i18n("nie podano nazwy pliku");
  const std::string end = link_end(path);
  const std::string named =
      end == path ? quoted(path) : i18n("„%1” (dowiązanie do „%2”)", path, end);
  struct stat file {};
  if (stat(end.c_str(), &file) == 0) {
    if (!S_ISREG(file.st_mode)) return not_a_file(file.st_mode, named);
  } else if (errno != ENOENT) {
    return i18n("nie można zapisać pliku %1: %2", named, write_error_text(errno));
  }
  // The new file is made beside the name (and renamed to it once whole): its folder must take it.
  const std::string folder = folder_of(end);
  struct stat place {};
  if (stat(folder.c_str(), &place) != 0)
    return i18n("nie można zapisać pliku %1: folder „%2” nie istnieje", named, folder);
  if (!S_ISDIR(place.st_mode))
    return i18n("nie można zapisać pliku %1: „%2” nie jest folderem", named, folder);
  if (access(folder.c_str(), W_OK | X_OK) != 0)
    return i18n("nie można zapisać pliku %1: brak uprawnień do zapisu w folderze „%2”", named,
                folder);
  return std::nullopt;
}
