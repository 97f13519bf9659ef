#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Every text a user reads is looked up in the program's gettext catalog, "krolowe". The texts
// are written in Polish, the program's first language; a language of its own has a catalog in
// <folder>/<language>/LC_MESSAGES/krolowe.mo, Polish one too for its three plural forms.
//   i18n("Węzeł %1 z %2", a, b)   a whole sentence, its values put in place of %1, %2, ...
//   i18np("%1 węzeł", "%1 węzły", count)   the form the language gives the count, %1 the count
//   i18nc("context", "text")   a short text that reads otherwise in another place

// The language the environment asks for: the first of LANGUAGE's list, then of LC_ALL,
// LC_MESSAGES or LANG (the first set), that is offered ("en_GB.UTF-8" names "en"); Polish
// where none is.
std::string language_asked(const std::function<const char*(const char*)>& variable,
                           const std::function<bool(const std::string&)>& offered);

// Reads the catalog of the language the environment asks for (offered where the folder has a
// catalog of it) from a folder of catalogs. An empty folder means the program's own: share/locale
// beside the folder of the running program, or one or two folders above it.
void start_language(const std::string& catalogs = {});
// The same with the language given; a missing catalog leaves the Polish texts as written.
void start_language_named(const std::string& language, const std::string& catalogs = {});
// The languages the program's catalogs offer, Polish first.
std::vector<std::string> languages_offered();
// The texts in another language while it lives, for reading what was written in that language;
// not while other threads read texts.
class TextsIn {
 public:
  explicit TextsIn(const std::string& language);
  ~TextsIn();
  TextsIn(const TextsIn&) = delete;
  TextsIn& operator=(const TextsIn&) = delete;

 private:
  std::string previous_;
};
// "pl", "en", ...: the language the texts are in.
const std::string& program_language();
bool program_speaks_polish();
// How the language writes the decimal point: ',' in Polish, '.' in English.
char language_decimal_point();

// The translation of a text, the text itself where the catalog has none.
const char* translated(const char* text);
const char* translated_in_context(const char* context, const char* text);
// The catalog's form of a plural text for a count.
const char* translated_plural(const char* one, const char* many, uint64_t count);

// A text with %1 ... %9 replaced by the values given, in any order and as often as written.
std::string filled(std::string_view pattern, std::span<const std::string> values);

namespace translation_detail {
inline std::string as_text(std::string_view text) {
  return std::string(text);
}
template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
std::string as_text(Number number) {
  return std::to_string(number);
}
}  // namespace translation_detail

// A text marked for the catalog where it is written and looked up where it is shown.
#define I18N_NOOP(text) text

// A table of texts in the program's language: built by `build` once for each language asked
// for, kept for the program's life.
template <auto build>
const auto& in_program_language() {
  using Table = decltype(build());
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<const Table>> tables;
  const std::lock_guard lock(mutex);
  std::unique_ptr<const Table>& table = tables[program_language()];
  if (!table) table = std::make_unique<const Table>(build());
  return *table;
}

template <typename... Values>
std::string i18n(const char* text, const Values&... values) {
  const std::string texts[] = {std::string(), translation_detail::as_text(values)...};
  return filled(translated(text), std::span(texts).subspan(1));
}

template <typename... Values>
std::string i18nc(const char* context, const char* text, const Values&... values) {
  const std::string texts[] = {std::string(), translation_detail::as_text(values)...};
  return filled(translated_in_context(context, text), std::span(texts).subspan(1));
}

// The count written in %1, the values in %2...
template <typename... Values>
std::string i18np(const char* one, const char* many, uint64_t count, const Values&... values) {
  const std::string texts[] = {std::to_string(count), translation_detail::as_text(values)...};
  return filled(translated_plural(one, many, count), texts);
}

// The same with the count shown otherwise in %1 ("1 234 567", a count past 64 bits), `form` a
// number of the same plural form (plural_form_of).
template <typename... Values>
std::string i18np_shown(const char* one, const char* many, uint64_t form, const std::string& shown,
                        const Values&... values) {
  const std::string texts[] = {shown, translation_detail::as_text(values)...};
  return filled(translated_plural(one, many, form), texts);
}

// A number of 64 bits that takes the same plural form as `count` in every language's rule,
// which look at the last digits and at small numbers.
template <typename Count>
uint64_t plural_form_of(Count count) {
  return count <= Count(1'000'000) ? uint64_t(count) : 1'000'000 + uint64_t(count % 1'000'000);
}
