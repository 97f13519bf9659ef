/*
 * Picks the program's language, loads its catalog and looks texts up in it, giving back the
 * caller's own text where there is no translation. One shared Language record holds the choice,
 * and load() alone writes it. The first call of used() chooses from the environment, unless
 * start_language() or start_language_named() has done so before. load() takes no lock, so the
 * language may change only while no other thread asks for texts.
 */
#include "translation.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "message_catalog.h"

namespace {

constexpr const char* kDomain = "krolowe";
// Catalogs are a few hundred KiB; a file far larger is no catalog of ours.
constexpr std::streamoff kLargestCatalog = 16 << 20;

// A null catalog is a valid state: texts then appear as the code writes them.
struct Language {
  std::string name = "pl";
  std::string folder;  // of the catalogs
  const MessageCatalog* catalog = nullptr;
};

// Set at start, before any thread reads it, and by tests between their cases.
Language& language() {
  static Language current;
  return current;
}

std::once_flag& started() {
  static std::once_flag flag;
  return flag;
}

// "en_GB.UTF-8@euro" names "en"; "C" and "POSIX" name no language.
std::string language_of(std::string_view locale) {
  // Without any of these marks the whole name is kept. "C" therefore comes out as "C" and is
  // passed over later, unless a catalog of that name is offered.
  const size_t end = locale.find_first_of("_.@");
  return std::string(locale.substr(0, end));
}

std::string folder_of_program() {
  std::string path(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  // readlink cuts a long path silently and adds no zero byte, so a result that fills the buffer
  // may be incomplete and is refused.
  if (length <= 0 || size_t(length) >= path.size()) return {};
  path.resize(size_t(length));
  return path.substr(0, path.rfind('/'));
}

std::string catalog_path(const std::string& folder, const std::string& name) {
  return folder + "/" + name + "/LC_MESSAGES/" + kDomain + ".mo";
}

std::optional<MessageCatalog> read_catalog(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  // A failed tellg gives -1, which the first test catches before the size is used for an
  // allocation.
  if (size < 0 || size > kLargestCatalog) return std::nullopt;
  file.seekg(0);
  std::string bytes(size_t(size), '\0');
  if (!file.read(bytes.data(), size)) return std::nullopt;
  return MessageCatalog::read(std::move(bytes));
}

// The folder of catalogs: share/locale beside the program's folder (bin/ when installed, a
// folder of the build), or one or two folders further up (the tests' folders of the build).
std::string program_catalogs() {
  std::string folder = folder_of_program();
  for (int up = 0; up < 3 && !folder.empty(); ++up) {
    // For a program in /usr/bin the first round tries /usr/share/locale. The Polish catalog serves
    // as the mark of the right folder, so a folder without it is not found.
    folder = folder.substr(0, folder.rfind('/'));
    std::string catalogs = folder + "/share/locale";
    if (std::ifstream(catalog_path(catalogs, "pl"))) return catalogs;
  }
  return {};
}

// Catalogs stay read for the program's life, so that the texts they gave stay valid after a
// change of language.
const MessageCatalog* catalog_at(const std::string& path) {
  static std::map<std::string, std::unique_ptr<const MessageCatalog>> read;
  // This makes an empty slot even when reading then fails; the slot stays empty, so a later call
  // tries the file again.
  auto& catalog = read[path];
  if (!catalog)
    if (std::optional<MessageCatalog> found = read_catalog(path))
      catalog = std::make_unique<const MessageCatalog>(std::move(*found));
  return catalog.get();
}

void load(const std::string& name, const std::string& catalogs) {
  Language& current = language();
  current.name = name;
  current.folder = catalogs;
  // The name is kept even when its catalog cannot be read, so program_language() can name a
  // language whose texts come out untranslated.
  current.catalog = catalog_at(catalog_path(catalogs, name));
}

void choose(const std::string& catalogs) {
  const std::string folder = catalogs.empty() ? program_catalogs() : catalogs;
  const auto variable = [](const char* name) -> const char* { return std::getenv(name); };
  const auto offered = [&](const std::string& name) {
    // Polish needs no catalog to be offered, so the fallback of language_asked() holds without any
    // files.
    return name == "pl" || bool(std::ifstream(catalog_path(folder, name)));
  };
  load(language_asked(variable, offered), folder);
}

const Language& used() {
  // Threads that arrive together wait here until one of them has finished choosing.
  std::call_once(started(), [] { choose({}); });
  return language();
}

}  // namespace

// The LANGUAGE list goes first, in its order: "de:en_GB" with only "en" offered gives "en".
std::string language_asked(const std::function<const char*(const char*)>& variable,
                           const std::function<bool(const std::string&)>& offered) {
  std::vector<std::string> asked;
  if (const char* list = variable("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const size_t end = rest.find(':');
      asked.push_back(language_of(rest.substr(0, end)));
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    // An empty variable counts as unset. Only the first one set is asked, even if its language is
    // not offered: LC_ALL=de hides LANG=en, and the answer may then be "pl".
    if (value && *value) {
      asked.push_back(language_of(value));
      break;
    }
  }
  for (const std::string& name : asked)
    if (!name.empty() && offered(name)) return name;
  return "pl";
}

void start_language(const std::string& catalogs) {
  // An empty call uses up the flag, so that a later used() does not replace this choice with one
  // from the environment.
  std::call_once(started(), [] {});
  choose(catalogs);
}

void start_language_named(const std::string& name, const std::string& catalogs) {
  std::call_once(started(), [] {});
  load(name, catalogs.empty() ? program_catalogs() : catalogs);
}

std::vector<std::string> languages_offered() {
  std::vector<std::string> languages = {"pl"};
  const std::string& folder = used().folder;
  std::error_code error;
  // With the error code, a folder that is missing or cannot be opened gives an empty walk instead
  // of an exception, leaving just "pl".
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name != "pl" && std::ifstream(catalog_path(folder, name))) languages.push_back(name);
  }
  // Sorting starts after the first entry to keep "pl" at the head.
  std::sort(languages.begin() + 1, languages.end());
  return languages;
}

// The initialiser takes the old name before load() overwrites it. The folder passed is the
// record's own string, so load() assigns it to itself and it stays unchanged.
TextsIn::TextsIn(const std::string& language) : previous_(program_language()) {
  load(language, used().folder);
}

// Objects that overlap must end in the reverse order of their making, or the last to end brings
// back the language of another one.
TextsIn::~TextsIn() {
  load(previous_, used().folder);
}

// The reference is to the shared record, so what it shows changes with the next load(); copy the
// name to keep it.
const std::string& program_language() {
  return used().name;
}

bool program_speaks_polish() {
  return program_language() == "pl";
}

char language_decimal_point() {
  return program_speaks_polish() ? ',' : '.';
}

const char* translated(const char* text) {
  const Language& current = used();
  if (!current.catalog) return text;
  const auto found = current.catalog->find(text);
  // The catalog's text ends with a zero byte within the catalog's own bytes.
  return found ? found->data() : text;
}

const char* translated_in_context(const char* context, const char* text) {
  const Language& current = used();
  if (!current.catalog) return text;
  // The context only takes part in the key, so one word can have a translation per context; the
  // fallback is the bare text.
  const std::string key = std::string(context) + '\x04' + text;
  const auto found = current.catalog->find(key);
  return found ? found->data() : text;
}

const char* translated_plural(const char* one, const char* many, uint64_t count) {
  const Language& current = used();
  // The singular alone is the key; the plural text serves only the fallback below, which picks as
  // the default plural rule does.
  if (current.catalog)
    if (const auto found = current.catalog->find_plural(one, count)) return found->data();
  return count == 1 ? one : many;
}

std::string filled(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  text.reserve(pattern.size());
  for (size_t k = 0; k < pattern.size(); ++k) {
    const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
    // "%2 / %1" with the values "3" and "8" gives "8 / 3". A "%3" without a third value, or a "%"
    // at the end, stays as written. One digit is read, so "%12" is the first value followed by
    // "2".
    if (pattern[k] == '%' && next >= '1' && next <= '9' && size_t(next - '1') < values.size()) {
      // Inserted values are not scanned again, so a "%1" within a value is kept literally.
      text += values[size_t(next - '1')];
      ++k;
    } else {
      text += pattern[k];
    }
  }
  return text;
}
