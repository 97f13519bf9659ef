#include "estimate_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "estimate_plot.h"
#include "form_rows.h"
#include "number_texts.h"
#include "probe_texts.h"
#include "probes_table.h"
#include "step_jump.h"

namespace {

// After the probe watched, each frame adds this share of the probes done, so that the curve
// is drawn as it grows, and runs for this long at most, so that the window stays responsive.
constexpr uint64_t kGrowth = 12;
constexpr qint64 kFrameWorkMs = 8;

}  // namespace

EstimatePanel::EstimatePanel(StepPace& pace, QWidget* parent)
    : QWidget(parent), player_(pace, this) {
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  probes_ = new QLineEdit("10000", this);
  probes_->setObjectName("probes");
  probes_->setAccessibleName("Liczba prób");
  seed_ = new QLineEdit("1", this);
  seed_->setObjectName("seed");
  seed_->setAccessibleName("Ziarno losowania");
  form->addRow("&Liczba prób:", probes_);
  form->addRow("Ziarn&o:", seed_);
  auto* top = new QHBoxLayout;
  top->addLayout(form, 1);
  start_ = new QPushButton("Oszac&uj", this);
  start_->setObjectName("estimate");
  start_->setToolTip(
      "Jedna losowa próba krok po kroku na szachownicy i w drzewie, potem pozostałe naraz");
  another_ = new QPushButton("&Nowa próba", this);
  another_->setObjectName("another_probe");
  another_->setToolTip("Jeszcze jedna losowa próba krok po kroku, dodana do oszacowania");
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(start_);
  buttons->addWidget(another_);
  top->addLayout(buttons);
  layout->addLayout(top);
  connect(another_, &QPushButton::clicked, this, [this] { WatchAnother(); });
  connect(start_, &QPushButton::clicked, this, [this] { Running() ? Stop() : (void)Start(); });
  connect(probes_, &QLineEdit::returnPressed, this, [this] { Start(); });
  connect(seed_, &QLineEdit::returnPressed, this, [this] { Start(); });

  auto* numbers = new QHBoxLayout;
  figures_ = new QLabel(this);
  figures_->setObjectName("estimate_figures");
  figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  figures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  exact_label_ = new QLabel(this);
  exact_label_->setObjectName("exact_figures");
  exact_label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  exact_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int lines = figures_->fontMetrics().lineSpacing() * 4;
  figures_->setMinimumHeight(lines);
  exact_label_->setMinimumHeight(lines);
  numbers->addWidget(figures_, 1);
  numbers->addWidget(exact_label_, 1);
  layout->addLayout(numbers);
  message_ = message_line(this, "estimate_message", 1);
  layout->addWidget(message_);
  taken_ = new ProbesTable(this);
  taken_->setMinimumHeight(taken_->horizontalHeader()->sizeHint().height() +
                           5 * (taken_->fontMetrics().height() + 2) + 2 * taken_->frameWidth());
  layout->addWidget(taken_, 1);
  auto* figure_row = new QFormLayout;
  figure_ = new QComboBox(this);
  figure_->setObjectName("plotted_figure");
  figure_->addItems({"węzły sprawdzone", "węzły obiecujące", "rozwiązania"});
  figure_->setAccessibleName("Wykres");
  figure_row->addRow("W&ykres:", figure_);
  layout->addLayout(figure_row);
  connect(figure_, &QComboBox::currentIndexChanged, this, &EstimatePanel::show_figures);
  plot_ = new EstimatePlot(this);
  layout->addWidget(plot_, 1);

  connect(&player_, &StepPlayer::frame, this, &EstimatePanel::tick);
  show_figures();
}

void EstimatePanel::SetBoardSize(int32_t n) {
  Stop();
  n_ = n;
  run_.reset();
  exact_.reset();
  message_->clear();
  show_figures();
}

void EstimatePanel::SetExact(std::optional<Exact> exact) {
  const bool changed = exact != exact_;
  exact_ = exact;
  if (changed) show_figures();
}

bool EstimatePanel::Start() {
  const JumpRequest probes =
      number_request(probes_->text().toStdString(), kMaxProbes, "liczbę prób");
  const JumpRequest seed = number_request(seed_->text().toStdString(), UINT64_MAX, "ziarno");
  message_->setText(QString::fromStdString(!probes.number ? probes.error : seed.error));
  if (!probes.number || !seed.number) return false;
  emit starting();
  run_.emplace(n_, *probes.number, *seed.number);
  show_running(true);
  show_figures();
  emit probeStepped();
  return true;
}

bool EstimatePanel::WatchAnother() {
  // A run still going is stopped, keeping the probes it has taken.
  Stop();
  if (!run_) {
    const JumpRequest seed = number_request(seed_->text().toStdString(), UINT64_MAX, "ziarno");
    message_->setText(QString::fromStdString(seed.error));
    if (!seed.number) return false;
    emit starting();
    run_.emplace(n_, 1, *seed.number);
  } else {
    emit starting();
    message_->clear();
    run_->WatchAnother();
  }
  show_running(true);
  show_figures();
  emit probeStepped();
  return true;
}

void EstimatePanel::show_running(bool running) {
  if (running) {
    player_.Start();
  } else {
    player_.Stop();
  }
  start_->setText(running ? "Za&trzymaj" : "Oszac&uj");
}

void EstimatePanel::Stop() {
  if (!Running()) return;
  show_running(false);
  // A first probe stopped halfway is shown no longer; one more is taken whole, so that the
  // figures stay those of the probes counted.
  if (run_ && run_->watching()) {
    if (run_->estimate().checked.count() == 0) {
      run_.reset();
    } else {
      run_->Run(0);
    }
  }
  show_figures();
  emit probeStepped();
}

void EstimatePanel::tick(uint64_t due) {
  if (run_->watching()) {
    for (; due > 0 && run_->watching(); --due) run_->Step();
    emit probeStepped();
  } else {
    const uint64_t done = run_->estimate().checked.count();
    const uint64_t goal = std::min(run_->probes(), done + std::max<uint64_t>(1, done / kGrowth));
    QElapsedTimer work;
    work.start();
    while (run_->estimate().checked.count() < goal && work.elapsed() < kFrameWorkMs)
      run_->Run(std::min<uint64_t>(256, goal - run_->estimate().checked.count()));
  }
  if (run_->done()) show_running(false);
  show_figures();
}

void EstimatePanel::show_figures() {
  const bool counted = run_ && run_->estimate().checked.count() > 0;
  const QString text =
      counted
          ? QString::fromStdString(estimate_text(run_->estimate(), run_->estimate().checked.count(),
                                                 run_->seed(), Digits::Grouped))
                .trimmed()
          : "Próby: 0";
  figures_->setText(text);
  figures_->setAccessibleName(text);
  taken_->Show(run_ ? run_->taken() : std::vector<EstimateRun::Taken>{});
  const QString exact =
      exact_ ? QString("Wartości dokładne:\nsprawdzone: %1\nobiecujące: %2\nrozwiązania: %3")
                   .arg(QString::fromStdString(grouped(exact_->checked)),
                        QString::fromStdString(grouped(exact_->promising)),
                        QString::fromStdString(grouped(exact_->solutions)))
             : "Wartości dokładne:\nbędą znane po\npoliczeniu drzewa";
  exact_label_->setText(exact);
  exact_label_->setAccessibleName(QString(exact).replace('\n', ' '));
  const auto figure = EstimateRun::Figure(figure_->currentIndex());
  static const char* const names[] = {"Wykres oszacowania liczby węzłów sprawdzonych",
                                      "Wykres oszacowania liczby węzłów obiecujących",
                                      "Wykres oszacowania liczby rozwiązań"};
  plot_->setAccessibleName(names[int(figure)]);
  std::optional<uint64_t> exact_figure;
  if (exact_) {
    const uint64_t figures[] = {exact_->checked, exact_->promising, exact_->solutions};
    exact_figure = figures[int(figure)];
  }
  plot_->Show(run_ ? run_->curve(figure) : std::vector<EstimateRun::Point>{}, exact_figure);
}
