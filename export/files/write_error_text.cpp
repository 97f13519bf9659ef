#include "write_error_text.h"

#include <cerrno>

std::string write_error_text(int error) {
  switch (error) {
    case ENOSPC:
      return "brak miejsca na urządzeniu";
    case EDQUOT:
      return "przekroczony przydział miejsca na dysku";
    case EFBIG:
      return "plik jest za duży";
    case EBADF:
      return "standardowe wyjście jest zamknięte";
    case EIO:
      return "błąd wejścia-wyjścia";
    case EROFS:
      return "system plików jest tylko do odczytu";
    case EACCES:
    case EPERM:
      return "brak uprawnień";
    case ENOENT:
      return "nie ma takiego folderu";
    case ENOTDIR:
      return "część ścieżki nie jest folderem";
    case ENAMETOOLONG:
      return "nazwa pliku jest za długa";
    default:
      return "błąd zapisu (kod " + std::to_string(error) + ")";
  }
}
