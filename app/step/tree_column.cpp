#include "tree_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "comparison_panel.h"
#include "depth_table.h"
#include "estimate_panel.h"
#include "step_tree_view.h"

TreeColumn::TreeColumn(StepPace& pace, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The zoom's buttons under the tree, so that a narrow column still holds the title whole.
  auto* zoom_row = new QHBoxLayout;
  zoom_row->addStretch(1);
  title_ = new QLabel(this);
  title_->setObjectName("tree_title");
  QFont bold;
  bold.setBold(true);
  title_->setFont(bold);
  title_->setWordWrap(true);  // on two lines where the column is narrow

  tree_ = new StepTreeView(this);
  tree_->setObjectName("tree");
  tree_->setMinimumSize(220, 150);
  tree_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  tree_->setFocusPolicy(Qt::ClickFocus);
  const auto tool = [&](const char* text, const char* name, const char* accessible,
                        std::function<void()> action) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    connect(button, &QToolButton::clicked, this, std::move(action));
    zoom_row->addWidget(button);
  };
  tool("−", "zoom_out", "Pomniejsz drzewo", [this] { tree_->ZoomBy(1 / 1.5); });
  tool("+", "zoom_in", "Powiększ drzewo", [this] { tree_->ZoomBy(1.5); });
  tool("Dopasuj", "fit", "Pokaż całe drzewo", [this] { tree_->Fit(); });
  layout->addWidget(title_);
  layout->addWidget(tree_, 3);
  layout->addLayout(zoom_row);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("tree_tabs");
  depths_ = new DepthTable(tabs_);
  tabs_->addTab(depths_, "&Głębokości");
  // The estimate and the comparison scroll where the window is too low for all of them.
  const auto scrolled = [this](QWidget* panel, const char* name) {
    auto* page = new QScrollArea(tabs_);
    page->setObjectName(name);
    page->setFrameShape(QFrame::NoFrame);
    page->setWidgetResizable(true);
    page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panel->setParent(page);
    page->setWidget(panel);
    return page;
  };
  estimate_ = new EstimatePanel(pace, this);
  estimate_->setObjectName("estimate_panel");
  tabs_->addTab(scrolled(estimate_, "estimate_page"), "Osza&cowanie");
  comparison_ = new ComparisonPanel(this);
  comparison_->setObjectName("comparison_panel");
  tabs_->addTab(scrolled(comparison_, "comparison_page"), "Porównani&e metod");
  layout->addWidget(tabs_, 4);
  ShowMethod(SearchMethod::Backtracking);
}

void TreeColumn::ShowMethod(SearchMethod method) {
  const char* const kMoves =
      " Kółko myszy powiększa, przeciąganie przesuwa, kliknięcie przechodzi do węzła.";
  switch (method) {
    case SearchMethod::Backtracking:
      title_->setText("Drzewo przeszukiwania");
      title_->setToolTip("Przycięte drzewo przestrzeni stanów");
      tree_->setToolTip(QString("Pełne kółko: węzeł obiecujący; krzyżyk: nieobiecujący; romb: "
                                "rozwiązanie; puste kółko: jeszcze niesprawdzony.") +
                        kMoves);
      break;
    case SearchMethod::WholeTree:
      title_->setText("Całe drzewo przestrzeni stanów");
      title_->setToolTip("Bez powrotów: odwiedzany jest każdy węzeł");
      tree_->setToolTip(QString("Szare kółko: węzeł odwiedzony bez sprawdzania; krzyżyk: pełne "
                                "ustawienie, które nie jest rozwiązaniem; romb: rozwiązanie; "
                                "puste kółko: jeszcze nieodwiedzony.") +
                        kMoves);
      break;
    case SearchMethod::Arrangements:
      title_->setText("Drzewo permutacji");
      title_->setToolTip("Każda ścieżka od korzenia do liścia to jedno z n! ustawień");
      tree_->setToolTip(QString("W każdym wierszu tylko kolumny niezajęte wyżej. Szare kółko: "
                                "początek ustawienia; krzyżyk: ustawienie, które nie jest "
                                "rozwiązaniem; romb: rozwiązanie; puste kółko: jeszcze "
                                "niesprawdzone.") +
                        kMoves);
      break;
  }
  // The depths count the walk's nodes; the other methods have no such profile, and their
  // comparison with the walk takes the depths' place.
  const bool backtracking = method == SearchMethod::Backtracking;
  if (!backtracking && tabs_->currentIndex() == 0) tabs_->setCurrentIndex(2);
  tabs_->setTabEnabled(0, backtracking);
}
