/*
 * Looks the separator up on first use and keeps it in one file-level variable, where zero means
 * not read yet. The lookup builds a temporary locale object, so the process's own locale stays as
 * it was.
 */
#include "decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

const char* user_numeric_locale() {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* value = std::getenv(name);
    // A variable set to an empty string counts as unset, and the next one is tried.
    if (value && *value) return value;
  }
  return "C";
}

char current = 0;

}  // namespace

char locale_decimal_separator(const char* locale_name) {
  locale_t locale = newlocale(LC_NUMERIC_MASK, locale_name, static_cast<locale_t>(nullptr));
  if (!locale) return '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, locale);
  const char separator = radix && std::strlen(radix) == 1 ? radix[0] : '.';
  freelocale(locale);
  return separator;
}

char decimal_separator() {
  if (!current) reread_decimal_separator();
  return current;
}

void reread_decimal_separator() {
  current = locale_decimal_separator(user_numeric_locale());
}
