#pragma once

#include <QPointer>
#include <chrono>
#include <vector>

#include "chessboard.h"
#include "fast_search.h"
#include "run_timing.h"
#include "step_window.h"
#include "t_button.h"
#include "t_combo_box.h"
#include "t_form.h"
#include "t_label.h"
#include "t_panel.h"
#include "t_track_bar.h"

// The main window: its controls, the board, the search and the timing of a run.
class QLabel;

class TForm1 : public TForm, public FastSearch, public RunTiming, public Chessboard {
 public:
  explicit TForm1(TComponent* owner);
  // Its panels go before its window: an exercise closed with the window finds none to show.
  ~TForm1() override;

  TButton* button_start = nullptr;
  TTrackBar* suwak = nullptr;
  TLabel* ile_suwak = nullptr;
  TButton* button_kasuj = nullptr;
  TButton* button_metoda1 = nullptr;
  TComboBox* lista_rozw = nullptr;
  TPanel* Panel1 = nullptr;
  TGroupBox* grupa_rozmiar = nullptr;
  TLabel* label_wybierz_roz = nullptr;
  TPanel* Panel2 = nullptr;
  TPanel* Panel4 = nullptr;
  TLabel* label_ile_sprawdzonych = nullptr;
  TLabel* label_ile_obiecujacych = nullptr;
  TLabel* ile_sprawdz = nullptr;
  TLabel* ile_obiec = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* czas_trwania = nullptr;
  TLabel* label_czas_trwania = nullptr;
  TLabel* ile_rozw = nullptr;
  TLabel* ile_nieobiec = nullptr;
  TLabel* calkowita_ilosc = nullptr;
  TPanel* Panel5 = nullptr;
  TLabel* lalel_ile_nieobiec = nullptr;
  TLabel* label_calkowita_ilosc_wezlow = nullptr;
  TLabel* label_ilosc_rozw = nullptr;
  TPanel* Panel6 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;

  void suwakChange(TObject* Sender);
  void button_startClick(TObject* Sender);
  void button_kasujClick(TObject* Sender);
  void button_metoda1Click(TObject* Sender);
  void lista_rozwChange(TObject* Sender);
  void FormCreate(TObject* Sender);

  void postaw_krolowa(int32_t i, int32_t j) override { Chessboard::postaw_krolowa(i, j); }

  // How long a count runs before the progress window shows.
  std::chrono::milliseconds progress_delay{500};

  // Opens the step-by-step window at the root of board n, or brings the open one to the front;
  // none, with a message why, while an exercise runs without aids.
  StepWindow* OpenStepWindow(int32_t size);
  StepWindow* OpenedStepWindow() const { return step_window_; }

 protected:
  void dopisz_do_listy(int64_t first, int64_t count) override;
  void wait_for_count(BackgroundWork& count) override;

 private:
  void time_search();
  void add_context_menu();
  // While an exercise runs without aids the search's panels hide behind a notice that says why.
  void follow_closed_book(bool closed);

  QPointer<StepWindow> step_window_;
  QLabel* closed_notice_ = nullptr;
  std::vector<TPanel*> hidden_for_exercise_;
  QMetaObject::Connection closed_book_;
};

extern TForm1* Form1;
