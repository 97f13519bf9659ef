/*
 * Supplies the main window's description as plain data and makes no widget itself. The table is
 * built at the first call and shared by reference afterwards, so callers read one and the same
 * object. Controls refer to their parents by name and events to their handlers by name, so a name
 * changed in one row must be changed wherever it is repeated. Places are counted from the parent's
 * corner: button_kasuj at 24, 56 lies inside Panel1, which itself starts at 496, 208 on the form.
 */
#include "form1_layout.h"

#include "colors.h"

// The main window as designed: every control with its kind, parent, place, size, keyboard order,
// text and settings, in creation order, each container followed by its children.
const FormLayout& form1_layout() {
  using K = ControlKind;
  // A positional row gives kind, name, parent, left, top, width, height and tab order, then the
  // text and the event's handler where there are any. Rows that need other settings name their
  // fields, which C++ wants in the order of their declaration. Positional labels have tab order
  // -1; the other controls count from 0 within their parent, so the form's own children run from 0
  // to 6. The right-hand panels share an edge, 496 + 193 and 424 + 265 both being 689. The
  // slider's start of 4 and the text "4 x 4" belong together.
  static const FormLayout layout{
      .name = "Form1",
      .caption = "Problem n-królowych",
      .left = 223,
      .top = 118,
      .client_width = 698,  // 714 x 601 with a frame of 8 pixels and a caption bar of 31
      .client_height = 562,
      .font_name = "MS Sans Serif",
      .font_height = 11,
      .on_create = "FormCreate",
      .controls = {
          {K::Panel, "Panel1", "Form1", 496, 208, 193, 97, 0},
          {K::Button, "button_kasuj", "Panel1", 24, 56, 153, 25, 0, "Skasuj szachownicę",
           "button_kasujClick"},
          {K::Button, "button_start", "Panel1", 24, 16, 153, 25, 1, "Rysuj szachownicę",
           "button_startClick"},
          {K::GroupBox, "grupa_rozmiar", "Form1", 496, 136, 193, 65, 1, "Rozmiar szachownicy"},
          {K::Label, "ile_suwak", "grupa_rozmiar", 150, 27, 23, 13, -1, "4 x 4"},
          {.kind = K::TrackBar, .name = "suwak", .parent = "grupa_rozmiar", .left = 16, .top = 20,
           .width = 129, .height = 37, .tab_order = 0, .on_event = "suwakChange", .min = 4,
           .max = 19, .position = 4, .frequency = 1, .line_size = 1, .page_size = 2},
          {K::Panel, "Panel2", "Form1", 496, 376, 193, 73, 2},
          {K::Label, "label_wybierz_roz", "Panel2", 46, 12, 99, 13, -1, "Wybierz rozwiązanie:"},
          {.kind = K::ComboBox, .name = "lista_rozw", .parent = "Panel2", .left = 40, .top = 36,
           .width = 113, .height = 21, .tab_order = 0, .on_event = "lista_rozwChange",
           .drop_down_count = 8, .item_height = 13},
          {K::Panel, "Panel4", "Form1", 30, 448, 371, 113, 3},
          {K::Label, "label_ile_sprawdzonych", "Panel4", 8, 40, 139, 13, -1,
           "Ilość wezłów sprawdzonych: "},
          {K::Label, "label_ile_obiecujacych", "Panel4", 8, 64, 131, 13, -1,
           "Ilość wezłów obiecujących:"},
          {K::Label, "ile_sprawdz", "Panel4", 187, 40, 6, 13, -1, "0"},
          {K::Label, "ile_obiec", "Panel4", 187, 64, 6, 13, -1, "0"},
          {K::Label, "ile_nieobiec", "Panel4", 187, 88, 6, 13, -1, "0"},
          {K::Label, "lalel_ile_nieobiec", "Panel4", 8, 88, 142, 13, -1,
           "Ilość wezłów nieobiecujących"},
          {K::Label, "calkowita_ilosc", "Panel4", 187, 16, 6, 13, -1, "0"},
          {K::Label, "label_calkowita_ilosc_wezlow", "Panel4", 8, 16, 165, 13, -1,
           "Całkowita ilość wezłów w drzewie:"},
          {K::Panel, "Panel3", "Form1", 496, 312, 193, 57, 4},
          {K::Button, "button_metoda1", "Panel3", 24, 16, 153, 25, 0, "Ustaw królowe",
           "button_metoda1Click"},
          {K::Panel, "Panel5", "Form1", 424, 496, 265, 65, 5},
          {K::Label, "label_czas_trwania", "Panel5", 8, 38, 108, 13, -1, "Czas trwania symulacji:"},
          {K::Label, "czas_trwania", "Panel5", 161, 38, 6, 13, -1, "0"},
          {K::Label, "label_ilosc_rozw", "Panel5", 8, 16, 78, 13, -1, "Ilość rozwiązań: "},
          {K::Label, "ile_rozw", "Panel5", 161, 16, 6, 13, -1, "0"},
          {K::Panel, "Panel6", "Form1", 496, 8, 193, 105, 6},
          {.kind = K::Label, .name = "Label1", .parent = "Panel6", .left = 20, .top = 11,
           .width = 155, .height = 20, .text = "Problem n-królowych", .font_height = 17,
           .font_color = clHotLight},
          {K::Label, "Label2", "Panel6", 32, 40, 127, 13, -1, "Rozmieszczanie królowych"},
          {K::Label, "Label3", "Panel6", 56, 56, 76, 13, -1, "na szachownicy"},
          {K::Label, "Label4", "Panel6", 24, 72, 150, 13, -1, "metodą algorytmów z powrotami"},
      }};
  return layout;
}
