#include "tree_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "depth_table.h"
#include "estimate_panel.h"
#include "step_tree_view.h"

TreeColumn::TreeColumn(StepPace& pace, QWidget* parent) : QWidget(parent) {
  setFixedWidth(420);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* title_row = new QHBoxLayout;
  auto* title = new QLabel("Drzewo przeszukiwania", this);
  title->setToolTip("Przycięte drzewo przestrzeni stanów");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title_row->addWidget(title, 1);
  tree_ = new StepTreeView(this);
  tree_->setObjectName("tree");
  tree_->setFixedHeight(300);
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
    title_row->addWidget(button);
  };
  tool("−", "zoom_out", "Pomniejsz drzewo", [this] { tree_->ZoomBy(1 / 1.5); });
  tool("+", "zoom_in", "Powiększ drzewo", [this] { tree_->ZoomBy(1.5); });
  tool("Dopasuj", "fit", "Pokaż całe drzewo", [this] { tree_->Fit(); });
  layout->addLayout(title_row);
  layout->addWidget(tree_);

  auto* tabs = new QTabWidget(this);
  tabs->setObjectName("tree_tabs");
  depths_ = new DepthTable(tabs);
  tabs->addTab(depths_, "&Głębokości");
  estimate_ = new EstimatePanel(pace, tabs);
  estimate_->setObjectName("estimate_panel");
  tabs->addTab(estimate_, "Osza&cowanie");
  layout->addWidget(tabs, 1);
}
