#pragma once

#include <cstdint>

class TForm;
class TImage;
class TLabel;
class TTrackBar;

// The n x n board of picture cells on the main window.
class Chessboard {
 public:
  // The window's controls the board uses; set once the window's layout exists. The board names
  // its grid on the form for a screen reader.
  struct Controls {
    TForm* form = nullptr;
    TTrackBar* suwak = nullptr;
    TLabel* ile_obiec = nullptr;
    TLabel* ile_sprawdz = nullptr;
    TLabel* czas_trwania = nullptr;
  };
  void AttachBoard(const Controls& controls);

  // The cells of the latest drawing, [row][column] from 1; entries no drawing reached are null.
  TImage* pola[20][20] = {};
  int32_t granica = 0;  // n + 1 of the board last drawn

  void rysuj_szachownice(int32_t bound, int32_t top);
  void czysc_szachownice();
  void postaw_krolowa(int32_t i, int32_t j);

 private:
  // Frees a cell that the table no longer refers to and that paints nothing.
  void release_if_unseen(TImage* cell);

  Controls board_;
};
