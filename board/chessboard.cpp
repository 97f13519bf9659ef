/*
 * Draws an n x n board as one picture control per cell on the form, then clears it or puts queens
 * on it by swapping the cells' pictures. The pola table is the shared state: drawing fills it from
 * 1, and clearing and queen placing look cells up in it. Clearing goes by granica, which drawing
 * does not set, so the caller must keep it at n + 1.
 */
#include "chessboard.h"

#include <string>

#include "board_geometry.h"
#include "shown_text.h"
#include "t_form.h"
#include "t_image.h"
#include "t_label.h"
#include "t_track_bar.h"
#include "translation.h"

namespace {

const char* square_picture(int32_t i, int32_t j) {
  return (i + j) % 2 ? "pole_biale.bmp" : "pole_szare.bmp";
}

const char* queen_picture(int32_t i, int32_t j) {
  return (i + j) % 2 ? "krolowa_biala.bmp" : "krolowa_szara.bmp";
}

// What a screen reader says of a cell, so that a solution can be read row by row.
std::string cell_name(int32_t i, int32_t j, bool queen) {
  return queen ? i18n("Wiersz %1, kolumna %2, królowa", i, j) : i18n("Wiersz %1, kolumna %2", i, j);
}

}  // namespace

void Chessboard::AttachBoard(const Controls& controls) {
  board_ = controls;
  board_.form->GridNaming = {
      .grid = i18n("Szachownica"), .row = i18n("wiersz"), .column = i18n("kolumna")};
}

// The table has 20 rows and columns and index 0 is unused, so n may be at most 19. For n = 8,
// bound is 9 and each side 33 pixels.
void Chessboard::rysuj_szachownice(int32_t bound, int32_t top) {
  const int32_t n = bound - 1;
  const int32_t side = board_geometry::side(n);
  for (int32_t i = 1; i <= n; ++i) {
    for (int32_t j = 1; j <= n; ++j) {
      TImage* previous = pola[i][j];
      auto* cell = new TImage(board_.form);
      pola[i][j] = cell;
      // The new cell is already in the table here, so freeing the old one leaves no dangling
      // entry.
      release_if_unseen(previous);
      cell->SetParent(board_.form);
      cell->SetHeight(side);
      cell->SetWidth(side);
      cell->SetTop(top);
      cell->Stretch = true;
      cell->Proportional = true;
      cell->SetLeft(board_geometry::cell_left(n, j));
      cell->GridCell = QPoint(j, i);
      cell->AccessibleName = cell_name(i, j, false);
      cell->LoadPicture(square_picture(i, j));
      cell->SetVisible(true);
    }
    top += side;
  }
  // The slider stays disabled while a board is drawn; czysc_szachownice enables it again.
  board_.suwak->SetEnabled(false);
}

void Chessboard::czysc_szachownice() {
  for (int32_t i = 1; i <= granica - 1; ++i) {
    for (int32_t j = 1; j <= granica - 1; ++j) {
      if (pola[i][j]) pola[i][j]->ClearPicture();
    }
  }
  board_.suwak->SetEnabled(true);
  board_.ile_obiec->SetCaption("0");
  board_.ile_sprawdz->SetCaption("0");
  board_.czas_trwania->SetCaption("0");
}

void Chessboard::postaw_krolowa(int32_t i, int32_t j) {
  TImage* cell = pola[i][j];
  if (!cell) return;
  cell->ClearPicture();
  cell->AccessibleName = cell_name(i, j, true);
  cell->LoadPicture(queen_picture(i, j));
}

void Chessboard::release_if_unseen(TImage* cell) {
  if (cell && cell->Picture().Empty()) board_.form->FreeComponent(cell);
}
