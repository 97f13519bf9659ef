#pragma once

#include <cstdint>

// The state of one run of the n-queens search and the two ways it reaches the window.
// Rows and columns count from 1; kol[r] is the column of the queen in row r on the current path.
class QueensSearch {
 public:
  virtual ~QueensSearch() = default;

  int32_t n = 0;
  int32_t kol[20] = {};
  long double liczba_sprawdzonych = 0;  // checked nodes, held exactly below 2^64
  int64_t liczba_obiecujacych = 0;      // promising nodes, the root included
  int64_t liczba_rozwiazan = 0;         // solutions so far; the 0-based index of the next one
  int64_t wybrane_rozw = 0;             // index of the solution whose queens are put
  bool dopisuj_liste = false;           // append every solution's number to the list

  // A full run on a board of the given size: shows the first solution and lists them all.
  void prepare_full_run(int32_t size) {
    liczba_rozwiazan = 0;
    wybrane_rozw = 0;
    dopisuj_liste = true;
    liczba_obiecujacych = 0;
    liczba_sprawdzonych = 0;
    n = size;
  }
  // A re-run of the last size: shows the solution at `index` (-1: none), leaves the list alone.
  void prepare_re_run(int64_t index) {
    liczba_rozwiazan = 0;
    wybrane_rozw = index;
    dopisuj_liste = false;
    liczba_obiecujacych = 0;
    liczba_sprawdzonych = 0;
  }

 protected:
  // Puts the queen picture on cell (i, j).
  virtual void postaw_krolowa(int32_t i, int32_t j) = 0;
  // Appends the numbers first, first + 1, ..., first + count - 1 to the solution list.
  virtual void dopisz_do_listy(int64_t first, int64_t count) = 0;
};
