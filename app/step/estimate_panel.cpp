/*
 * Runs random probes that estimate the size of the search tree, and shows their figures, a table,
 * a path and a plot. The panel reads its fields and hands the requests to the model, which holds
 * the run; nothing is reckoned here. When the model signals a change, show_figures rebuilds the
 * display from the run as it then stands. The exact counts come by another signal through
 * show_exact, which redraws only if they differ. Enter in the probes or seed field starts a run,
 * as the button does.
 */
#include "estimate_panel.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "csv_tables.h"
#include "estimate_plot.h"
#include "form_rows.h"
#include "number_texts.h"
#include "probe_texts.h"
#include "probes_table.h"
#include "shown_text.h"
#include "step_jump.h"
#include "table_export.h"

namespace {

// The probes' table's type against the panel's.
constexpr double kTableType = 0.85;

}  // namespace

EstimatePanel::EstimatePanel(StepModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  setToolTip(
      qi18n("Oszacowanie Monte Carlo (Knuth): waga w to mprod z podręcznika, m to t, a suma "
            "sprawdzonych to numnodes"));
  auto* form = new QFormLayout;
  probes_ = new QLineEdit("10000", this);
  probes_->setObjectName("probes");
  probes_->setAccessibleName(qi18n("Liczba prób"));
  seed_ = new QLineEdit("1", this);
  seed_->setObjectName("seed");
  seed_->setAccessibleName(qi18n("Ziarno losowania"));
  form->addRow(qi18n("&Liczba prób:"), probes_);
  form->addRow(qi18n("Ziarn&o:"), seed_);
  auto* top = new QHBoxLayout;
  top->addLayout(form, 1);
  start_ = new QPushButton(qi18n("Oszac&uj"), this);
  start_->setObjectName("estimate");
  start_->setToolTip(
      qi18n("Jedna losowa próba krok po kroku na szachownicy i w drzewie, potem pozostałe naraz"));
  another_ = new QPushButton(qi18n("&Nowa próba"), this);
  another_->setObjectName("another_probe");
  another_->setToolTip(qi18n("Jeszcze jedna losowa próba krok po kroku, dodana do oszacowania"));
  hand_ = new QPushButton(qi18n("Próba ręczna"), this);
  hand_->setObjectName("hand_probe");
  hand_->setToolTip(
      qi18n("Jeszcze jedna próba krok po kroku, w której to ty wybierasz pole w każdym wierszu: "
            "kliknięciem obiecującego pola albo jego numerem od lewej; dodana do oszacowania"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(start_);
  buttons->addWidget(another_);
  buttons->addWidget(hand_);
  top->addLayout(buttons);
  layout->addLayout(top);
  connect(another_, &QPushButton::clicked, this, [this] { WatchAnother(); });
  // Same as the button above, but the user picks the square in each row, through the model, by a
  // click or by the number typed below.
  connect(hand_, &QPushButton::clicked, this, [this] { WatchAnother(true); });
  auto* hand_row = new QFormLayout;
  hand_choice_ = new QLineEdit(this);
  hand_choice_->setObjectName("hand_choice");
  hand_choice_->setAccessibleName(qi18n("Numer obiecującego pola od lewej"));
  hand_choice_->setToolTip(
      qi18n("Numer wybranego obiecującego pola, licząc od lewej; Enter wybiera"));
  hand_row->addRow(qi18n("Numer pola:"), hand_choice_);
  connect(hand_choice_, &QLineEdit::returnPressed, this, [this] {
    // Text that is not a whole number goes on as 0. The model's reply is shown either way, and the
    // field is emptied for the next row.
    const std::optional<uint64_t> k = whole_number(hand_choice_->text().toStdString());
    hand_choice_->clear();
    message_->setText(QString::fromStdString(model_.ChooseProbeNumber(k.value_or(0))));
  });
  layout->addLayout(hand_row);
  // One button for both: what a click does is decided by whether a run is on at that moment, as
  // its label in show_figures is.
  connect(start_, &QPushButton::clicked, this, [this] { Running() ? Stop() : (void)Start(); });
  for (QLineEdit* field : {probes_, seed_})
    connect(field, &QLineEdit::returnPressed, this, [this] {
      // Enter starts even while a run is on, unlike the button. `entered` follows even if the
      // input was refused.
      Start();
      emit entered();
    });

  auto* numbers = new QHBoxLayout;
  figures_ = new QLabel(this);
  figures_->setObjectName("estimate_figures");
  figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  exact_label_ = new QLabel(this);
  exact_label_->setObjectName("exact_figures");
  exact_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  exact_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Side by side, each wrapped at its half where the panel is narrow or the type large.
  figures_->setWordWrap(true);
  exact_label_->setWordWrap(true);
  numbers->addWidget(figures_, 1);
  numbers->addWidget(exact_label_, 1);
  layout->addLayout(numbers);
  message_ = message_line(this, "estimate_message", 1);
  layout->addWidget(message_);
  taken_ = new ProbesTable(this);
  // Needs the two labels and the table to exist, and must come before the table's height is set,
  // which is measured in the font given here.
  size_figures();
  // Room for the head and five rows: with a font 16 high the rows take 5 * (16 + 2) = 90.
  taken_->setMinimumHeight(taken_->horizontalHeader()->sizeHint().height() +
                           5 * (taken_->fontMetrics().height() + 2) + 2 * taken_->frameWidth());
  layout->addWidget(taken_, 1);
  path_ = new QLabel(this);
  path_->setObjectName("probe_path");
  path_->setWordWrap(true);
  path_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(path_);
  connect(taken_, &QTableWidget::itemSelectionChanged, this, &EstimatePanel::show_path);
  auto* taken_export = new TableExport(
      qi18n("tabelę prób"), "proby",
      [this](char separator) {
        // The run is looked up when the table is exported, not when the panel is built, so the
        // export has the probes taken by then. Without a run it gets an empty list.
        const EstimateRun* run = model_.Estimate();
        return probes_csv(run ? run->taken() : std::vector<EstimateRun::Taken>{}, separator);
      },
      this);
  connect(taken_export, &TableExport::said, message_, &QLabel::setText);
  layout->addWidget(taken_export);
  auto* figure_row = new QFormLayout;
  figure_ = new QComboBox(this);
  figure_->setObjectName("plotted_figure");
  figure_->addItems({qi18n("węzły sprawdzone"), qi18n("węzły obiecujące"), qi18n("rozwiązania")});
  figure_->setAccessibleName(qi18n("Wykres"));
  figure_row->addRow(qi18n("W&ykres:"), figure_);
  layout->addLayout(figure_row);
  connect(figure_, &QComboBox::currentIndexChanged, this, &EstimatePanel::show_figures);
  plot_ = new EstimatePlot(this);
  layout->addWidget(plot_, 1);

  connect(&model_, &StepModel::estimateChanged, this, &EstimatePanel::show_figures);
  // The exact counts come once the size is counted, whichever method is shown.
  connect(&model_, &StepModel::placeChanged, this, &EstimatePanel::show_exact);
  // Returns early while no counts are known, since exact_ starts out empty too; the call after it
  // makes sure that the first texts are set.
  show_exact();
  show_figures();
}

void EstimatePanel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) size_figures();
}

void EstimatePanel::size_figures() {
  // Four lines are the most the exact figures need unwrapped, a heading and three counts.
  // Reserving them at once keeps the widgets below in place when the counts replace the shorter
  // notice.
  const int lines = fontMetrics().lineSpacing() * 4;
  figures_->setMinimumHeight(lines);
  exact_label_->setMinimumHeight(lines);
  // The probes' six columns of figures a little smaller than the words, so that they fit beside
  // the board in large type too.
  QFont figures = font();
  // A panel font of 10 points gives the table 8.5. The size is taken from the panel's font, not
  // the table's, so repeated changes do not shrink it further.
  figures.setPointSizeF(font().pointSizeF() * kTableType);
  taken_->setFont(figures);
}

bool EstimatePanel::Start() {
  // Both fields are read before anything starts, and a bad one leaves the model untouched. If both
  // are wrong, the message is the one on the number of probes.
  const JumpRequest probes =
      number_request(probes_->text().toStdString(), kMaxProbes, i18n("liczbę prób"));
  const JumpRequest seed = number_request(seed_->text().toStdString(), UINT64_MAX, i18n("ziarno"));
  message_->setText(QString::fromStdString(!probes.number ? probes.error : seed.error));
  if (!probes.number || !seed.number) return false;
  model_.StartEstimate(*probes.number, *seed.number);
  return true;
}

bool EstimatePanel::WatchAnother(bool by_hand) {
  // Stopped first, so that the probe to be watched does not compete with a batch still running.
  model_.StopEstimate();
  std::optional<uint64_t> seed;
  if (!model_.Estimate()) {
    // Only a first probe needs the seed from the field. Where a run exists, the seed stays empty
    // and the probe is added to that run, whatever the field now says.
    const JumpRequest typed = number_request(seed_->text().toStdString(), UINT64_MAX, "ziarno");
    message_->setText(QString::fromStdString(typed.error));
    if (!typed.number) return false;
    seed = typed.number;
  } else {
    message_->clear();
  }
  return model_.WatchAnotherProbe(seed, by_hand);
}

// The path of the row chosen, else of the newest probe: the one being stepped as it goes.
void EstimatePanel::show_path() {
  const QList<QTableWidgetItem*> chosen = taken_->selectedItems();
  // With no rows and no choice this is -1, so Path has to accept a row that does not exist.
  const int row = chosen.isEmpty() ? taken_->rowCount() - 1 : chosen.front()->row();
  const QString path = taken_->Path(row);
  path_->setText(path);
  path_->setAccessibleName(path);
}

void EstimatePanel::show_exact() {
  const std::optional<StepModel::Exact> exact = model_.ExactFigures();
  // placeChanged comes as the walk moves, while the counts seldom change. Leaving here spares the
  // table and the plot a rebuild each time.
  if (exact == exact_) return;
  exact_ = exact;
  show_figures();
}

void EstimatePanel::show_figures() {
  // A new size starts with no run and no message.
  if (model_.View().n != n_) {
    // Remembered so that the message is cleared once per size, and a message on the current size
    // outlives later redraws.
    n_ = model_.View().n;
    message_->clear();
  }
  start_->setText(Running() ? qi18n("Za&trzymaj") : qi18n("Oszac&uj"));
  // The number can be typed only while a probe waits for the user's choice.
  hand_choice_->setEnabled(model_.ProbeWaitsForHand());
  const EstimateRun* run = model_.Estimate();
  // A run may exist before its first probe is finished; until then the text shows zero probes, as
  // it does without a run.
  const bool counted = run && run->estimate().checked.count() > 0;
  const QString text =
      counted
          ? QString::fromStdString(estimate_text(run->estimate(), run->estimate().checked.count(),
                                                 run->seed(), Digits::Grouped))
                .trimmed()
          : qi18n("Próby: 0");
  figures_->setText(text);
  figures_->setAccessibleName(text);
  // The probe being stepped is passed apart from those taken, and as null when none is watched.
  taken_->ShowProbes(run ? run->taken() : std::vector<EstimateRun::Taken>{},
                     run && run->watching() ? &run->shown() : nullptr);
  // After the table is refilled, as the path shown by default is that of its last row.
  show_path();
  const QString exact =
      exact_ ? qi18n("Wartości dokładne:\nsprawdzone: %1\nobiecujące: %2\nrozwiązania: %3",
                     QString::fromStdString(grouped(exact_->checked)),
                     QString::fromStdString(grouped(exact_->promising)),
                     QString::fromStdString(grouped(exact_->solutions)))
             : qi18n("Wartości dokładne:\nbędą znane po\npoliczeniu drzewa");
  exact_label_->setText(exact);
  exact_label_->setAccessibleName(QString(exact).replace('\n', ' '));
  // The box's index is cast to a Figure and then picks the name and the exact count. The box's
  // items, both arrays and the enum must keep one order: checked, promising, solutions.
  const auto figure = EstimateRun::Figure(figure_->currentIndex());
  const QString names[] = {qi18n("Wykres oszacowania liczby węzłów sprawdzonych"),
                           qi18n("Wykres oszacowania liczby węzłów obiecujących"),
                           qi18n("Wykres oszacowania liczby rozwiązań")};
  plot_->setAccessibleName(names[int(figure)]);
  std::optional<uint64_t> exact_figure;
  if (exact_) {
    const uint64_t figures[] = {exact_->checked, exact_->promising, exact_->solutions};
    exact_figure = figures[int(figure)];
  }
  // Without a run the curve is empty, and without exact counts the plot gets no figure to compare
  // with.
  plot_->ShowCurve(run ? run->curve(figure) : std::vector<EstimateRun::Point>{}, exact_figure);
}
