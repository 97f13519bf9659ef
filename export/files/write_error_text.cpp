/*
 * Maps the errno of a failed write to a short Polish reason without a capital or full stop, so
 * that callers can set it after a colon in a longer message.
 */
#include "write_error_text.h"

#include <cerrno>

#include "translation.h"

std::string write_error_text(int error) {
  switch (error) {
    case ENOSPC:
      return i18n("brak miejsca na urządzeniu");
    case EDQUOT:
      return i18n("przekroczony przydział miejsca na dysku");
    case EFBIG:
      return i18n("plik jest za duży");
    case EBADF:
      return i18n("standardowe wyjście jest zamknięte");
    case EIO:
      return i18n("błąd wejścia-wyjścia");
    case EROFS:
      return i18n("system plików jest tylko do odczytu");
    case EACCES:
    case EPERM:
      return i18n("brak uprawnień");
    case ENOENT:
      return i18n("nie ma takiego folderu");
    case ENOTDIR:
      return i18n("część ścieżki nie jest folderem");
    case ENAMETOOLONG:
      return i18n("nazwa pliku jest za długa");
    // An error not listed above, 0 included, still shows its number.
    default:
      return i18n("błąd zapisu (kod %1)", error);
  }
}
