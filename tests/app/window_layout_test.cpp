/*
 * Compares the main window's controls with a table of names, kinds, parents, places, sizes, texts
 * and visibility, then checks text overlap, window settings, focus order and scrolling. Two tests
 * walk the table and find each live control through the form by name, so a row's name is its key
 * and the order of rows does not matter. Two helpers turn a control into the kind and text that
 * the table can be compared with. Some tests first change the window by a key press, by showing
 * panels or by resizing, and measure only afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <memory>
#include <string>

#include "main_window_test.h"
#include "unit1.h"

namespace {

// The first cast that succeeds decides the kind, so a class derived from one of these reports its
// base's name. Null or another type gives "?", which matches no row.
std::string kind_of(TComponent* c) {
  if (dynamic_cast<TButton*>(c)) return "TButton";
  if (dynamic_cast<TTrackBar*>(c)) return "TTrackBar";
  if (dynamic_cast<TComboBox*>(c)) return "TComboBox";
  if (dynamic_cast<TGroupBox*>(c)) return "TGroupBox";
  if (dynamic_cast<TPanel*>(c)) return "TPanel";
  if (dynamic_cast<TLabel*>(c)) return "TLabel";
  return "?";
}

// Panels and the track bar fall through to "", so their rows carry an empty text. A panel's own
// caption is therefore not compared.
std::string text_of(TComponent* c) {
  if (auto* label = dynamic_cast<TLabel*>(c)) return label->Caption();
  if (auto* button = dynamic_cast<TButton*>(c)) return button->Caption();
  if (auto* box = dynamic_cast<TGroupBox*>(c)) return box->Caption();
  if (auto* combo = dynamic_cast<TComboBox*>(c)) return combo->Text();
  return "";
}

struct Expected {
  const char* name;
  const char* kind;
  const char* parent;
  // Left and top are relative to the parent, not to the window. Labels have 0 for width and height
  // because their size follows the font and these two fields are not read for them.
  int left, top, width, height;
  const char* text;
  // The control's own flag, not whether it can be seen: lista_rozw is true although its parent
  // Panel2 is false.
  bool visible;
};

// One row for each component of the form. A control added to the form needs a row here, or the
// count in EveryControlInPlace differs.
const Expected kControls[] = {
    {"Panel1", "TPanel", "Form1", 496, 208, 193, 97, "", true},
    {"button_kasuj", "TButton", "Panel1", 24, 56, 153, 25, "Skasuj szachownicę", true},
    {"button_start", "TButton", "Panel1", 24, 16, 153, 25, "Rysuj szachownicę", true},
    {"grupa_rozmiar", "TGroupBox", "Form1", 496, 136, 193, 65, "Rozmiar szachownicy", true},
    {"ile_suwak", "TLabel", "grupa_rozmiar", 150, 27, 0, 0, "4 x 4", true},
    {"suwak", "TTrackBar", "grupa_rozmiar", 16, 20, 129, 37, "", true},
    {"Panel2", "TPanel", "Form1", 496, 376, 193, 73, "", false},
    {"label_wybierz_roz", "TLabel", "Panel2", 46, 12, 0, 0, "Wybierz rozwiązanie:", true},
    {"lista_rozw", "TComboBox", "Panel2", 40, 36, 113, 21, "", true},
    {"Panel4", "TPanel", "Form1", 30, 448, 371, 113, "", true},
    {"label_ile_sprawdzonych", "TLabel", "Panel4", 8, 40, 0, 0,
     "Ilość wezłów sprawdzonych: ", true},
    {"label_ile_obiecujacych", "TLabel", "Panel4", 8, 64, 0, 0, "Ilość wezłów obiecujących:", true},
    {"ile_sprawdz", "TLabel", "Panel4", 187, 40, 0, 0, "0", true},
    {"ile_obiec", "TLabel", "Panel4", 187, 64, 0, 0, "0", true},
    {"ile_nieobiec", "TLabel", "Panel4", 187, 88, 0, 0, "0", true},
    {"lalel_ile_nieobiec", "TLabel", "Panel4", 8, 88, 0, 0, "Ilość wezłów nieobiecujących", true},
    {"calkowita_ilosc", "TLabel", "Panel4", 187, 16, 0, 0, "0", true},
    {"label_calkowita_ilosc_wezlow", "TLabel", "Panel4", 8, 16, 0, 0,
     "Całkowita ilość wezłów w drzewie:", true},
    {"Panel3", "TPanel", "Form1", 496, 312, 193, 57, "", false},
    {"button_metoda1", "TButton", "Panel3", 24, 16, 153, 25, "Ustaw królowe", true},
    {"Panel5", "TPanel", "Form1", 424, 496, 265, 65, "", true},
    {"label_czas_trwania", "TLabel", "Panel5", 8, 38, 0, 0, "Czas trwania symulacji:", true},
    {"czas_trwania", "TLabel", "Panel5", 161, 38, 0, 0, "0", true},
    {"label_ilosc_rozw", "TLabel", "Panel5", 8, 16, 0, 0, "Ilość rozwiązań: ", true},
    {"ile_rozw", "TLabel", "Panel5", 161, 16, 0, 0, "0", true},
    {"Panel6", "TPanel", "Form1", 496, 8, 193, 105, "", true},
    {"Label1", "TLabel", "Panel6", 20, 11, 0, 0, "Problem n-królowych", true},
    {"Label2", "TLabel", "Panel6", 32, 40, 0, 0, "Rozmieszczanie królowych", true},
    {"Label3", "TLabel", "Panel6", 56, 56, 0, 0, "na szachownicy", true},
    {"Label4", "TLabel", "Panel6", 24, 72, 0, 0, "metodą algorytmów z powrotami", true},
};

using WindowLayout = MainWindowTest<>;

TEST_F(WindowLayout, EveryControlInPlace) {
  // The count catches a component without a row, the loop a row without a component.
  EXPECT_EQ(form->ComponentCount(), std::size(kControls));
  for (const Expected& e : kControls) {
    SCOPED_TRACE(e.name);
    auto* control = dynamic_cast<TControl*>(form->FindComponent(e.name));
    // Stops the test here, since the lines below dereference the control.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(kind_of(control), e.kind);
    ASSERT_NE(control->Parent(), nullptr);
    EXPECT_EQ(control->Parent()->Name, e.parent);
    EXPECT_EQ(control->Left(), e.left);
    EXPECT_EQ(control->Top(), e.top);
    EXPECT_EQ(text_of(control), e.text);
    EXPECT_EQ(control->Visible(), e.visible);
    if (auto* label = dynamic_cast<TLabel*>(control)) {
      // Labels size themselves to their text in their font.
      const QFontMetrics metrics(label->Name == "Label1" ? QFont() : form->Widget()->font());
      // Label1 has a larger font than the window's, so its width is only required to be positive.
      if (label->Name != "Label1") {
        EXPECT_EQ(label->Width(), metrics.horizontalAdvance(QString::fromStdString(e.text)));
      }
      EXPECT_GT(label->Width(), 0);
      EXPECT_GE(label->Height(), 11);
    } else {
      EXPECT_EQ(control->Width(), e.width);
      EXPECT_EQ(control->Height(), e.height);
    }
  }
}

// Laid out for the fonts the program installs, no text runs past its panel or into the control
// beside it, with the widest size shown beside the slider.
TEST_F(WindowLayout, NoTextIsCutOrCovered) {
  // Must come before any bounds are read: ile_suwak changes from "4 x 4" to "19 x 19" and its
  // width with it.
  QTest::keyClick(form->suwak->Widget(), Qt::Key_End);
  ASSERT_EQ(form->ile_suwak->Caption(), "19 x 19");
  const auto bounds = [](TControl* c) {
    return QRect(c->Left(), c->Top(), c->Width(), c->Height());
  };
  for (const Expected& e : kControls) {
    auto* label = dynamic_cast<TLabel*>(form->FindComponent(e.name));
    // A label in a hidden panel is still measured, as its own flag stays true.
    if (!label || !label->Visible()) continue;
    SCOPED_TRACE(label->Caption());
    // For Panel4, 371 by 113, the label must lie within x 1 to 369 and y 1 to 111.
    TWinControl* parent = label->Parent();
    // Within the parent's frame, a pixel wide.
    EXPECT_TRUE(QRect(1, 1, parent->Width() - 2, parent->Height() - 2).contains(bounds(label)))
        << label->Left() << "+" << label->Width() << " in " << parent->Width();
    for (const Expected& other : kControls) {
      auto* sibling = dynamic_cast<TControl*>(form->FindComponent(other.name));
      // Bounds compare only within one parent, whose coordinates they share. In Panel4, a caption
      // at 8 with its value at 187 on the same row may be at most 179 pixels wide.
      if (sibling == label || sibling->Parent() != parent) continue;
      EXPECT_FALSE(bounds(label).intersects(bounds(sibling))) << "covers " << other.name;
    }
  }
}

TEST_F(WindowLayout, WindowSettings) {
  EXPECT_EQ(form->Caption(), "Problem n-królowych");
  EXPECT_EQ(form->Widget()->pos(), QPoint(223, 118));
  EXPECT_EQ(form->ClientWidget()->size(), QSize(698, 562));
  EXPECT_EQ(form->Widget()->font().pixelSize(), 11);
  // The lambda changes a copy of the font, so the window keeps its 11 pixels while Label1 is
  // measured at 17.
  EXPECT_EQ(form->Label1->Height(), QFontMetrics([&] {
                                      QFont f = form->Widget()->font();
                                      f.setPixelSize(17);
                                      return f;
                                    }())
                                        .height());
  EXPECT_FALSE(form->Widget()->windowIcon().isNull());
  EXPECT_EQ(form->suwak->Min(), 4);
  EXPECT_EQ(form->suwak->Max(), 19);
  // The slider starts at its minimum, which agrees with the "4 x 4" in the table.
  EXPECT_EQ(form->suwak->Position(), 4);
  EXPECT_EQ(form->lista_rozw->DropDownCount(), 8);
  EXPECT_EQ(form->lista_rozw->ItemHeight(), 13);
  EXPECT_EQ(form->lista_rozw->Items().Count(), 0);
}

TEST_F(WindowLayout, KeyboardOrder) {
  // With every panel shown the focus runs through all five controls that take it.
  form->Panel2->Show();
  // Panel2 and Panel3 start hidden and hold the list and button_metoda1.
  form->Panel3->Show();
  QApplication::setActiveWindow(form->Widget());
  form->button_kasuj->Widget()->setFocus();
  const std::vector<QWidget*> expected = {form->button_kasuj->Widget(),
                                          form->button_start->Widget(), form->suwak->Widget(),
                                          form->lista_rozw->Edit(), form->button_metoda1->Widget()};
  for (QWidget* widget : expected) {
    EXPECT_EQ(widget->nextInFocusChain() != nullptr, true);
  }
  QWidget* at = form->button_kasuj->Widget();
  for (size_t i = 1; i < expected.size(); ++i) {
    // The chain also links widgets that Tab does not stop at, so these are skipped. Any further
    // tab stop between two expected ones fails the comparison, which is why the list is expected
    // by its edit field.
    at = at->nextInFocusChain();
    while (at && !(at->focusPolicy() & Qt::TabFocus)) at = at->nextInFocusChain();
    EXPECT_EQ(at, expected[i]) << i;
  }
}

TEST_F(WindowLayout, ScrollsWhenSmallerThanItsControls) {
  form->Widget()->resize(300, 200);
  QApplication::processEvents();
  // The furthest edges of the controls: Panel5 ends at 424 + 265 = 689 and 496 + 65 = 561. The
  // client area keeps this size inside the smaller window.
  EXPECT_EQ(form->ClientWidget()->minimumSize(), QSize(689, 561));
  EXPECT_GT(form->ClientWidget()->size().width(), 300);
}

}  // namespace
