#include "tree_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "depth_table.h"
#include "estimate_panel.h"
#include "step_tree_view.h"

TreeColumn::TreeColumn(StepPace& pace, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The zoom's buttons under the tree, so that a narrow column still holds the title whole.
  auto* zoom_row = new QHBoxLayout;
  zoom_row->addStretch(1);
  auto* title = new QLabel("Drzewo przeszukiwania", this);
  title->setToolTip("Przycięte drzewo przestrzeni stanów");
  QFont bold;
  bold.setBold(true);
  title->setFont(bold);
  title->setWordWrap(true);  // on two lines where the column is narrow

  tree_ = new StepTreeView(this);
  tree_->setObjectName("tree");
  tree_->setMinimumSize(220, 150);
  tree_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  tree_->setFocusPolicy(Qt::ClickFocus);
  tree_->setToolTip(
      "Pełne kółko: węzeł obiecujący; krzyżyk: nieobiecujący; romb: rozwiązanie; puste kółko: "
      "jeszcze niesprawdzony. Kółko myszy powiększa, przeciąganie przesuwa, kliknięcie "
      "przechodzi do węzła.");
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
  layout->addWidget(title);
  layout->addWidget(tree_, 3);
  layout->addLayout(zoom_row);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("tree_tabs");
  depths_ = new DepthTable(tabs);
  tabs->addTab(depths_, "&Głębokości");
  // The estimate scrolls where the window is too low for all of it.
  auto* estimate_page = new QScrollArea(tabs);
  estimate_page->setObjectName("estimate_page");
  estimate_page->setFrameShape(QFrame::NoFrame);
  estimate_page->setWidgetResizable(true);
  estimate_page->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  estimate_ = new EstimatePanel(pace, estimate_page);
  estimate_->setObjectName("estimate_panel");
  estimate_page->setWidget(estimate_);
  tabs->addTab(estimate_page, "Osza&cowanie");
  layout->addWidget(tabs, 4);
}
