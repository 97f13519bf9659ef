/*
 * Lays out the search tree above a stack of pages and keeps them in step with the model. Each
 * change of place runs follow(), which takes the model's view and passes its parts to the title,
 * the trees, the depths and the comparison; clicks on the tree and requests to count go the other
 * way, into the model. The column keeps the last depths and comparison itself, because the exports
 * read them when a button is pressed, long after follow() has returned. It also tells the model
 * how much room the tree has, and can hold the window's side as one more page.
 */
#include "tree_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "comparison_panel.h"
#include "csv_tables.h"
#include "depth_table.h"
#include "estimate_panel.h"
#include "section_stack.h"
#include "shown_text.h"
#include "step_model.h"
#include "step_tree_view.h"
#include "table_export.h"
#include "tree_legend.h"
#include "variant_panel.h"
#include "vertical_scroller.h"

// Widgets are built first and signals connected last. The pages get nothing from the model's view
// here directly; it reaches them through follow().
TreeColumn::TreeColumn(StepModel& model, VariantModel& variants, QWidget* parent)
    : QWidget(parent), model_(model) {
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
  // Captures by reference, which holds because it is called only while the constructor runs. The
  // action passed in is moved into the connection and outlives it, so the actions capture `this`
  // alone.
  const auto tool = [&](const QString& text, const char* name, const QString& accessible,
                        std::function<void()> action) {
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    connect(button, &QToolButton::clicked, this, std::move(action));
    zoom_row->addWidget(button);
  };
  // The two zoom factors are reciprocal, 1.5 × 1/1.5 = 1, so a press of one button is the
  // counterpart of a press of the other.
  tool("−", "zoom_out", qi18n("Pomniejsz drzewo"), [this] { tree_->ZoomBy(1 / 1.5); });
  tool("+", "zoom_in", qi18n("Powiększ drzewo"), [this] { tree_->ZoomBy(1.5); });
  tool(qi18n("Dopasuj"), "fit", qi18n("Pokaż całe drzewo"), [this] { tree_->Fit(); });
  auto* present_button = new QToolButton(this);
  present_button->setText(qi18n("Prezentacja"));
  present_button->setObjectName("present");
  present_button->setToolTip(qi18n("Przeszukiwanie na cały ekran, dla sali (F5; Escape wraca)"));
  connect(present_button, &QToolButton::clicked, this, &TreeColumn::present);
  // Inserted at index 0, ahead of the stretch, so it sits at the left end of the row while the
  // zoom buttons stay at the right.
  zoom_row->insertWidget(0, present_button);
  // Beside a variant's tree, the standard search's, as large, with where it stands.
  standard_ = new QWidget(this);
  standard_->setObjectName("standard_beside");
  auto* standard_column = new QVBoxLayout(standard_);
  standard_column->setContentsMargins(0, 0, 0, 0);
  standard_status_ = new QLabel(standard_);
  standard_status_->setObjectName("standard_status");
  standard_status_->setWordWrap(true);
  standard_tree_ = new StepTreeView(standard_);
  standard_tree_->setObjectName("standard_tree");
  standard_tree_->setAccessibleName(qi18n("Drzewo standardowego przeszukiwania"));
  standard_tree_->setMinimumSize(150, 150);
  standard_tree_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  standard_counters_ = new QLabel(standard_);
  standard_counters_->setObjectName("standard_counters");
  standard_counters_->setWordWrap(true);
  standard_column->addWidget(standard_status_);
  standard_column->addWidget(standard_tree_, 1);
  standard_column->addWidget(standard_counters_);
  standard_->hide();
  // The variant's tree the same way, its words shown only beside the standard one.
  auto* variant_column = new QVBoxLayout;
  variant_status_ = new QLabel(this);
  variant_status_->setObjectName("variant_status");
  variant_status_->setWordWrap(true);
  variant_counters_ = new QLabel(this);
  variant_counters_->setObjectName("variant_counters");
  variant_counters_->setWordWrap(true);
  variant_column->addWidget(variant_status_);
  variant_column->addWidget(tree_, 1);
  variant_column->addWidget(variant_counters_);
  variant_status_->hide();
  variant_counters_->hide();
  auto* trees = new QHBoxLayout;
  // Equal stretch gives both trees the same share of the width. While the standard one is hidden
  // it takes no room, and the variant column, which holds the main tree, has the whole row.
  trees->addWidget(standard_, 1);
  trees->addLayout(variant_column, 1);
  layout->addWidget(title_);
  layout->addLayout(trees, 4);
  layout->addWidget(new TreeLegend(this));
  layout->addLayout(zoom_row);

  tabs_ = new SectionStack(this);
  tabs_->setObjectName("tree_tabs");
  // Each table with its way out to a spreadsheet under it.
  const auto with_export = [this](QWidget* table, TableExport* out) {
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    table->setParent(page);
    column->addWidget(table, 1);
    column->addWidget(out);
    connect(out, &TableExport::said, this,
            [this](const QString& said) { model_.SetMessage(said.toStdString()); });
    return page;
  };
  depths_ = new DepthTable(tabs_);
  // Reads the kept depths at the time of the export, not when the lambda is made. Before any
  // depths have arrived the export is empty text.
  const auto depths_rows = [this](char separator) {
    if (!depths_shown_) return std::string();
    return walk_depths_csv(depths_shown_->walked, depths_shown_->whole, separator);
  };
  depths_page_ = with_export(
      depths_, new TableExport(qi18n("tabelę głębokości"), "glebokosci", depths_rows, tabs_));
  tabs_->AddSection(depths_page_, qi18n("&Głębokości"));
  // The estimate and the comparison scroll where the window is too low for all of them.
  estimate_ = new EstimatePanel(model_, this);
  estimate_->setObjectName("estimate_panel");
  auto* estimate_page = new VerticalScroller(estimate_, tabs_);
  estimate_page->setObjectName("estimate_page");
  tabs_->AddSection(estimate_page, qi18n("Osza&cowanie"));
  comparison_ = new ComparisonPanel(this);
  comparison_->setObjectName("comparison_panel");
  const auto compared_csv = [this](char separator) {
    return comparison_csv(compared_->rows, separator);
  };
  auto* comparison_out =
      new TableExport(qi18n("porównanie metod"), "porownanie", compared_csv, tabs_);
  comparison_page_ = new VerticalScroller(with_export(comparison_, comparison_out), tabs_);
  comparison_page_->setObjectName("comparison_page");
  tabs_->AddSection(comparison_page_, qi18n("Porównani&e metod"));
  auto* variant = new VariantPanel(variants, tabs_);
  variant->setObjectName("variant_panel");
  auto* variant_page = new VerticalScroller(variant, tabs_);
  variant_page->setObjectName("variant_page");
  tabs_->AddSection(variant_page, qi18n("Zmień algorytm"));
  tabs_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  layout->addWidget(tabs_, 4);

  connect(tree_, &StepTreeView::nodeClicked, this,
          [this](const std::vector<int32_t>& path) { model_.GoToPath(path); });
  // A wider or narrower tree may show the walk whole or folded.
  connect(tree_, &StepTreeView::resized, this, [this] {
    // Resizes are passed over while the presentation sets the room; SetRoomFollowed() makes up for
    // them afterwards.
    if (room_followed_) model_.SetTreeRoom(tree_->ReadableUnits());
  });
  connect(comparison_, &ComparisonPanel::countTree, &model_, &StepModel::CountTree);
  // Connected before the room is first reported, so that a change of place caused by that report
  // already reaches the column.
  connect(&model_, &StepModel::placeChanged, this, &TreeColumn::follow);
  model_.SetTreeRoom(tree_->ReadableUnits());
}

void TreeColumn::SetRoomFollowed(bool followed) {
  room_followed_ = followed;
  // Sent at once on taking over again, since the tree may have been resized in the meantime and no
  // further resize need follow.
  if (followed) model_.SetTreeRoom(tree_->ReadableUnits());
}

// Brings the column to the model's present place. show_method() has to run before show_beside(),
// which takes the plain title from kind_; that pointer is null until the first full view has come.
void TreeColumn::follow() {
  const PlaceView& view = model_.View();
  // A probe, which has no ends of its own, leaves the method, its depths and comparison alone.
  if (!view.ends) {
    tree_->follow(view);
    return;
  }
  // Methods are told apart by address, not by content, and the address is kept. Each WalkKind must
  // therefore be one lasting object, not a copy made for every view.
  if (kind_ != view.kind) show_method(*view.kind, view.depths.has_value());
  if (view.comparison) show_comparison(*view.comparison);
  show_beside(view);
  tree_->follow(view);
  // The depths are kept at each full place that has them, but the table is redrawn only where the
  // view asks for it to be announced. A method without depths leaves the last ones in place, with
  // their page disabled.
  if (view.depths) depths_shown_ = view.depths;
  if (view.announce && view.depths) depths_->follow(*view.depths);
}

// Runs only when the method changes, so anything that can vary from step to step within one method
// belongs in follow() or show_beside() instead.
void TreeColumn::show_method(const WalkKind& kind, bool depths) {
  kind_ = &kind;
  title_->setText(kind.tree_title);
  title_->setToolTip(kind.tree_title_tip);
  tree_->setToolTip(
      qi18n("%1 Obrót kółkiem myszy powiększa lub pomniejsza, przeciągnięcie "
            "przesuwa drzewo, kliknięcie przechodzi do węzła.",
            kind.tree_key));
  // The depths count the walk's nodes; the other methods have no such profile, and their
  // comparison with the walk takes the depths' place.
  if (!depths && tabs_->CurrentWidget() == depths_page_) tabs_->SetCurrentWidget(comparison_page_);
  tabs_->SetSectionEnabled(tabs_->IndexOf(depths_page_), depths);
}

// Runs at each full place, also without a second tree. The title is set both ways because
// show_method() does not run again while the method stays the same, and the title for two trees
// would otherwise remain after the comparison of trees is closed.
void TreeColumn::show_beside(const PlaceView& view) {
  for (QWidget* part : {standard_, static_cast<QWidget*>(variant_status_),
                        static_cast<QWidget*>(variant_counters_)})
    part->setVisible(view.beside.has_value());
  title_->setText(view.beside
                      ? qi18n("Drzewa obok siebie: standardowe (z lewej) i wariant (z prawej)")
                      : kind_->tree_title);
  if (!view.beside) return;
  standard_status_->setText(qi18n("Standardowe. %1", view.beside->status));
  standard_counters_->setText(QString::fromStdString(view.beside->counters));
  standard_tree_->ShowScene(view.beside->tree, false);
  variant_status_->setText(qi18n("Wariant. %1", view.status));
  variant_counters_->setText(QString::fromStdString(counters_line(*view.counters)));
}

void TreeColumn::show_comparison(const ComparisonView& comparison) {
  // Stepping through a board of 8 with the same count ends here each time; going to 9, or
  // finishing a count for 8, makes the table again.
  if (compared_ && compared_->n == comparison.n && compared_->counted == comparison.counted) return;
  compared_ = comparison;
  comparison_->follow(comparison);
}

// The side is remembered as well as added, so that LeastWidth() can leave it out.
void TreeColumn::TakeSide(QWidget* side) {
  side_ = side;
  tabs_->AddSection(side, qi18n("Ustawienia i liczniki"));
  tabs_->SetCurrentWidget(side);
}

void TreeColumn::GiveBackSide(QWidget* side) {
  // Asked before the removal, after which the side can no longer be the current page. Only a user
  // who was looking at the side is taken to the first page; anyone else keeps the page they had
  // open.
  const bool shown = tabs_->CurrentWidget() == side;
  tabs_->RemoveSection(side);
  side_ = nullptr;
  if (shown) tabs_->SetCurrentIndex(0);
}

// The parts lie one above another, so the widest of them decides, not their sum. With a tree row
// of 220, a page of 300 and a section button of 340, the result is 340.
int TreeColumn::LeastWidth() const {
  int least = 0;
  // The stack is skipped here and measured page by page below, since its own minimum could include
  // the side's page. Nested layouts have no widget, so they pass this test and are counted.
  for (int k = 0; k < layout()->count(); ++k)
    if (layout()->itemAt(k)->widget() != tabs_)
      least = std::max(least, layout()->itemAt(k)->minimumSize().width());
  for (int k = 0; k < tabs_->Count(); ++k) {
    QWidget* page = tabs_->Page(k);
    if (page == side_) continue;
    // A page may state its least width as a hint or as a fixed minimum, so both are taken, and its
    // button must fit too, even while the page is closed.
    least = std::max({least, page->minimumSizeHint().width(), page->minimumWidth(),
                      tabs_->Button(k)->sizeHint().width()});
  }
  return least;
}
