/*
 * Searches the board depth first, counting each node before testing it and trying all n columns
 * below a promising one.
 */
#include "plain_search.h"

void PlainSearch::krolowe(int32_t i) {
  liczba_sprawdzonych = liczba_sprawdzonych + 1;
  if (!obiecujacy(i)) return;
  ++liczba_obiecujacych;
  if (i == n) {
    for (int32_t r = 1; r <= n; ++r) {
      if (liczba_rozwiazan == wybrane_rozw) postaw_krolowa(r, kol[r]);
    }
    ++liczba_rozwiazan;
    if (dopisuj_liste) dopisz_do_listy(liczba_rozwiazan, 1);
    return;
  }
  for (int32_t j = 1; j <= n; ++j) {
    kol[i + 1] = j;
    krolowe(i + 1);
  }
}

bool PlainSearch::obiecujacy(int32_t i) const {
  for (int32_t k = 1; k < i; ++k) {
    const int32_t d = kol[i] - kol[k];
    // Queens at (1, 2) and (3, 4) give d = 2 = i - k, a shared diagonal.
    if (d == 0 || d == i - k || d == k - i) return false;
  }
  return true;
}
