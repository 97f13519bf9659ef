/*
 * Runs the main window of the queens search: it loads the form's layout, ties its components and
 * events to members, and shows a search's board, counts and time. button_startClick draws the
 * board, button_metoda1Click runs the full search and button_kasujClick clears up; picking a
 * solution from the list runs a search again for that one. Both searches go through a prepare
 * call, then time_search, and the handlers read the results from members such as
 * liczba_sprawdzonych and czas_sek. While ClosedBook is closed, panels of figures give way to a
 * notice, and the full search and the step window are refused.
 */
#include "unit1.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "board_geometry.h"
#include "busy_cursor.h"
#include "closed_book.h"
#include "decimal_separator.h"
#include "form1_layout.h"
#include "performance_counter.h"
#include "program_icon.h"
#include "progress_texts.h"
#include "progress_window.h"
#include "run_texts.h"
#include "shown_text.h"
#include "t_application.h"

TForm1* Form1 = nullptr;

namespace {

template <class Control>
void bind(TComponent* component, Control*& member) {
  // dynamic_cast gives null for a component of another class, so a layout that disagrees with the
  // member's type stops the start here, by name, instead of failing at first use.
  member = dynamic_cast<Control*>(component);
  if (!member) throw std::logic_error("the layout gives " + component->Name + " another kind");
}

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  const std::map<std::string, std::function<void(TComponent*)>> members = {
#define MEMBER(name)                                 \
  {                                                  \
#name, [this](TComponent * c) { bind(c, name); } \
  }
      MEMBER(button_start),
      MEMBER(suwak),
      MEMBER(ile_suwak),
      MEMBER(button_kasuj),
      MEMBER(button_metoda1),
      MEMBER(lista_rozw),
      MEMBER(Panel1),
      MEMBER(grupa_rozmiar),
      MEMBER(label_wybierz_roz),
      MEMBER(Panel2),
      MEMBER(Panel4),
      MEMBER(label_ile_sprawdzonych),
      MEMBER(label_ile_obiecujacych),
      MEMBER(ile_sprawdz),
      MEMBER(ile_obiec),
      MEMBER(Panel3),
      MEMBER(czas_trwania),
      MEMBER(label_czas_trwania),
      MEMBER(ile_rozw),
      MEMBER(ile_nieobiec),
      MEMBER(calkowita_ilosc),
      MEMBER(Panel5),
      MEMBER(lalel_ile_nieobiec),
      MEMBER(label_calkowita_ilosc_wezlow),
      MEMBER(label_ilosc_rozw),
      MEMBER(Panel6),
      MEMBER(Label1),
      MEMBER(Label2),
      MEMBER(Label3),
      MEMBER(Label4),
#undef MEMBER
  };
  const std::map<std::string, void (TForm1::*)(TObject*)> handlers = {
      {"suwakChange", &TForm1::suwakChange},
      {"button_startClick", &TForm1::button_startClick},
      {"button_kasujClick", &TForm1::button_kasujClick},
      {"button_metoda1Click", &TForm1::button_metoda1Click},
      {"lista_rozwChange", &TForm1::lista_rozwChange},
      {"FormCreate", &TForm1::FormCreate},
  };
  Widget()->setWindowIcon(program_icon());
  // map::at throws for a name missing from its map, so a control or event added to the layout
  // needs an entry above. A handler returned copies the method pointer and holds `this`, so it
  // still works after the maps are gone.
  LoadForm(*this, form1_layout(),
           {.control = [&](const std::string& name, TComponent* c) { members.at(name)(c); },
            .handler = [&](const std::string& name) -> TNotifyEvent {
              auto handler = handlers.at(name);
              return [this, handler](TObject* sender) { (this->*handler)(sender); };
            }});
  AttachBoard({this, suwak, ile_obiec, ile_sprawdz, czas_trwania});
  lista_rozw->SetDropDownName(i18n("Rozwiń listę"));
  add_context_menu();
  closed_book_ = QObject::connect(&ClosedBook::Instance(), &ClosedBook::changed, Widget(),
                                  [this](bool closed) { follow_closed_book(closed); });
}

TForm1::~TForm1() {
  // The slot works on this form's panels, so it is cut off before the base classes are torn down.
  QObject::disconnect(closed_book_);
}

void TForm1::follow_closed_book(bool closed) {
  if (closed) {
    if (!closed_notice_) {
      closed_notice_ = new QLabel(ClosedBook::Reason(), Widget());
      closed_notice_->setObjectName("closed_book_notice");
      closed_notice_->setWordWrap(true);
      closed_notice_->setAlignment(Qt::AlignCenter);
    }
    // Where the counts stand, below the board.
    closed_notice_->setGeometry(Panel4->Widget()->geometry().united(Panel5->Widget()->geometry()));
    for (TPanel* panel : {Panel2, Panel3, Panel4, Panel5}) {
      // A panel already hidden is not remembered, so reopening does not bring up, say, a Panel2
      // that no count has filled yet. A second closing in a row finds the panels hidden and adds
      // no duplicates.
      if (!panel->Visible()) continue;
      hidden_for_exercise_.push_back(panel);
      panel->Hide();
    }
    closed_notice_->show();
    return;
  }
  for (TPanel* panel : hidden_for_exercise_) panel->Show();
  hidden_for_exercise_.clear();
  if (closed_notice_) closed_notice_->hide();
}

// The step-by-step window is reached without a control of its own, so the window looks as
// designed: from its context menu and by the shortcut the menu shows.
void TForm1::add_context_menu() {
  auto* open = new QAction(qi18n("Krok po kroku…"), Widget());
  open->setObjectName("krok_po_kroku");
  open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  open->setShortcutContext(Qt::WindowShortcut);
  open->setShortcutVisibleInContextMenu(true);
  QObject::connect(open, &QAction::triggered, Widget(),
                   [this] { OpenStepWindow(suwak->Position()); });
  Widget()->addAction(open);
  Widget()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

StepWindow* TForm1::OpenStepWindow(int32_t size) {
  if (ClosedBook::Instance().Closed()) {
    QMessageBox::information(Widget(), qi18n("Krok po kroku"), ClosedBook::Reason());
    return nullptr;
  }
  // `size` counts just for a new window; one already open keeps its board and is brought to the
  // front. The test relies on step_window_ turning null when WA_DeleteOnClose frees the window.
  if (!step_window_) {
    step_window_ = new StepWindow(*this, size, Widget());
    step_window_->setAttribute(Qt::WA_DeleteOnClose);
    step_window_->progress_delay = progress_delay;
    // Beside the main window, moved in as far as needed to be whole on the screen.
    const QRect screen = Widget()->screen()->availableGeometry();
    const QRect frame = step_window_->frameGeometry();
    QPoint place = Widget()->geometry().topLeft() + QPoint(40, 40);
    // QRect::right() is the last pixel, hence the + 1: on a screen of 0 to 1919 a frame 1000 wide
    // may start at 920 at most, so 1200 becomes 920. max is applied last, so a frame wider than
    // the screen starts at its left edge.
    place.setX(std::max(screen.left(), std::min(place.x(), screen.right() + 1 - frame.width())));
    place.setY(std::max(screen.top(), std::min(place.y(), screen.bottom() + 1 - frame.height())));
    step_window_->move(place);
  }
  step_window_->show();
  step_window_->raise();
  step_window_->activateWindow();
  return step_window_;
}

void TForm1::dopisz_do_listy(int64_t first, int64_t count) {
  lista_rozw->Items().AddNumbers(first, count);
}

void TForm1::wait_for_count(BackgroundWork& count) {
  const std::string size = std::to_string(n);
  WaitWithProgress(Widget(),
                   {.caption = Application ? Application->Title() : "",
                    .task = i18n("Ustawianie królowych na szachownicy %1 x %1", size),
                    .stop = i18n("Przerwij"),
                    .elapsed = elapsed_text,
                    .left = left_text},
                   count, progress_delay);
}

// Reads the counter around the search and turns the ticks into seconds.
void TForm1::time_search() {
  const BusyCursor busy;  // a full run of the largest boards takes minutes
  QueryPerformanceFrequency(&czestotliwosc);
  QueryPerformanceCounter(&licznik_start);
  // Searches what prepare_full_run or prepare_re_run has set up, so one of them must come first.
  // The frequency is read before the first counter, outside the span measured; 3,000,000 ticks at
  // 10,000,000 a second make 0.3 s.
  krolowe(0);
  QueryPerformanceCounter(&licznik_stop);
  takty = licznik_stop - licznik_start;
  czas_sek = seconds_of(takty, czestotliwosc);
}

void TForm1::FormCreate(TObject*) {
  Panel3->Hide();
  Panel2->Hide();
}

void TForm1::suwakChange(TObject*) {
  const std::string size = std::to_string(suwak->Position());
  ile_suwak->SetCaption(size + " x " + size);
}

void TForm1::button_startClick(TObject*) {
  // One more than the size, 9 for a board of 8. lista_rozwChange redraws with this kept value, so
  // moving the slider afterwards does not alter the board it draws.
  granica = suwak->Position() + 1;
  rysuj_szachownice(granica, board_geometry::kTop);
  button_metoda1->SetEnabled(true);
  Panel3->Show();
}

void TForm1::button_kasujClick(TObject*) {
  czysc_szachownice();
  lista_rozw->Clear();
  ile_nieobiec->SetCaption("0");
  ile_rozw->SetCaption("0");
  calkowita_ilosc->SetCaption("0");
  // button_metoda1Click turned this off, so clearing is the way back to a new board.
  button_start->SetEnabled(true);
  Panel3->Hide();
  Panel2->Hide();
}

void TForm1::button_metoda1Click(TObject*) {
  if (ClosedBook::Instance().Closed()) {
    QMessageBox::information(Widget(), qi18n("Ustaw królowe"), ClosedBook::Reason());
    return;
  }
  prepare_full_run(suwak->Position());
  time_search();

  const char separator = decimal_separator();
  czas_trwania->SetCaption(duration_text(czas_sek, separator));
  Panel2->Show();
  // Off until button_startClick turns it on again, so a second click cannot repeat the count.
  button_metoda1->SetEnabled(false);
  lista_rozw->SetItemIndex(0);
  button_start->SetEnabled(false);
  ile_obiec->SetCaption(count_text(liczba_obiecujacych));
  // The non-promising figure is worked out from this shown text rather than the raw counter, so
  // the text is kept for both.
  const std::string checked = checked_text(liczba_sprawdzonych, separator);
  ile_sprawdz->SetCaption(checked);
  ile_rozw->SetCaption(count_text(liczba_rozwiazan));
  ile_nieobiec->SetCaption(non_promising_text(checked, liczba_obiecujacych, separator));
  calkowita_ilosc->SetCaption(total_text(n, separator));
}

void TForm1::lista_rozwChange(TObject*) {
  czysc_szachownice();
  rysuj_szachownice(granica, board_geometry::kTop);
  // Prepares a run for the item chosen, on a board just cleared and redrawn. The time and the two
  // counts below are then this run's, while ile_rozw, ile_nieobiec and calkowita_ilosc are left
  // with the full run's figures.
  prepare_re_run(lista_rozw->ItemIndex());
  time_search();

  const char separator = decimal_separator();
  czas_trwania->SetCaption(duration_text(czas_sek, separator));
  ile_obiec->SetCaption(count_text(liczba_obiecujacych));
  ile_sprawdz->SetCaption(checked_text(liczba_sprawdzonych, separator));
}
