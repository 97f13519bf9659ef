/*
 * Builds the form on which a student alters the backtracking search, and keeps it in step with a
 * VariantModel. A box or the column order changed by hand runs changed_by_hand, which hands the
 * model a whole SearchVariant; the typed queens, the placing box and the tree beside reach it by
 * calls of their own. On the model's changed signal, follow rewrites the variant's controls, the
 * sentences and the table from its view. The variant itself lives in the model, and fit_sentences
 * sets the labels' heights after follow, a resize or a font change.
 */
#include "variant_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "form_rows.h"
#include "shown_text.h"
#include "variant_model.h"

namespace {

QCheckBox* option(QWidget* parent, const char* name, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(name);
  return box;
}

}  // namespace

// follow comes last, once the widgets exist and sentences_ is filled, since it writes to both. The
// model is held by reference, so it has to outlive the panel's use of it.
VariantPanel::VariantPanel(VariantModel& model, QWidget* parent) : QWidget(parent), model_(model) {
  auto* layout = new QVBoxLayout(this);
  auto* intro = sentence_label(this, "variant_intro");
  say(intro, qi18n("Zmień algorytm i zobacz, co zmiana robi z drzewem: okno przechodzi wariant "
                   "krok po kroku, "
                   "a „Policz” przeszukuje całe jego drzewo i porównuje je ze standardowym "
                   "przeszukiwaniem z "
                   "powrotami."));
  layout->addWidget(intro);
  walk_ = sentence_label(this, "variant_walk");
  layout->addWidget(walk_);
  // The boxes' words are short, since a box does not wrap them; the sentences under them do.
  auto* test = sentence_label(this, "variant_test");
  say(test,
      qi18n("Test obiecujący sprawdza kolumnę, przekątną w dół w prawo (równe wiersz − kolumna) i "
            "drugą przekątną (równe wiersz + kolumna):"));
  layout->addWidget(test);
  auto* parts = new QHBoxLayout;
  same_column_ = option(this, "variant_column", qi18n("kolumnę"));
  falling_ = option(this, "variant_falling", qi18n("przekątną \\"));
  falling_->setAccessibleName(qi18n("przekątną w dół w prawo"));
  rising_ = option(this, "variant_rising", qi18n("przekątną /"));
  rising_->setAccessibleName(qi18n("drugą przekątną"));
  for (QCheckBox* part : {same_column_, falling_, rising_}) parts->addWidget(part);
  parts->addStretch(1);
  layout->addLayout(parts);
  forward_ = option(this, "variant_forward", qi18n("Sprawdzanie w przód"));
  auto* forward_words = sentence_label(this, "variant_forward_words");
  say(forward_words, qi18n("Po każdej królowej pola, które atakuje w niewypełnionych wierszach, są "
                           "skreślane; węzeł, "
                           "po którym jakiś wiersz nie ma wolnego pola, jest nieobiecujący."));
  fewest_ = option(this, "variant_fewest", qi18n("Najmniej wolnych pól najpierw"));
  fewest_->setAccessibleDescription(
      qi18n("Ze sprawdzaniem w przód następny jest wiersz o najmniejszej liczbie wolnych pól."));
  layout->addWidget(forward_);
  layout->addWidget(forward_words);
  layout->addWidget(fewest_);
  auto* form = new QFormLayout;
  order_ = new QComboBox(this);
  order_->setObjectName("variant_order");
  // An entry's position is cast to ColumnOrder in changed_by_hand and back to an index in follow,
  // so the entries must stand in the order of that enum's values.
  order_->addItems({qi18n("od lewej"), qi18n("od środka"), qi18n("od prawej")});
  form->addRow(qi18n("Kolejność kolumn:"), order_);
  fixed_ = new QLineEdit(this);
  fixed_->setObjectName("variant_fixed");
  fixed_->setPlaceholderText(qi18n("np. 1:3, 4:2"));
  fixed_->setAccessibleName(qi18n("Królowe ustawione z góry, jako wiersz:kolumna"));
  beside_ = new QComboBox(this);
  beside_->setObjectName("variant_beside");
  // The position is cast to StepSession::Beside when chosen, so this order too is tied to the
  // enum.
  beside_->addItems(
      {qi18nc("drzewo obok", "nie"), qi18n("w tym samym węźle"), qi18n("w tym samym rozwiązaniu")});
  beside_->setAccessibleDescription(
      qi18n("Drzewo standardowego przeszukiwania obok drzewa wariantu: w węźle o tym samym numerze "
            "albo w rozwiązaniu o tym samym numerze."));
  form->addRow(qi18n("Ustawione z góry:"), fixed_);
  layout->addLayout(form);
  placing_ = option(this, "variant_placing", qi18n("Ustawiaj je, klikając pola planszy"));
  placing_->setAccessibleDescription(
      qi18n("Kliknięte pole stawia królową z góry, przestawia ją w tym wierszu albo ją zdejmuje."));
  layout->addWidget(placing_);
  auto* beside_form = new QFormLayout;
  beside_form->addRow(qi18n("Standardowe obok:"), beside_);
  layout->addLayout(beside_form);
  refusal_ = sentence_label(this, "variant_refusal");
  layout->addWidget(refusal_);
  count_ = new QPushButton(qi18n("Policz"), this);
  count_->setObjectName("variant_count");
  layout->addWidget(count_, 0, Qt::AlignLeft);
  table_ = new QTableWidget(0, 2, this);
  table_->setObjectName("variant_table");
  table_->setAccessibleName(qi18n("Wariant i standardowe przeszukiwanie"));
  table_->setHorizontalHeaderLabels({qi18n("Standardowe"), qi18n("Wariant")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  layout->addWidget(table_);
  note_ = sentence_label(this, "variant_note");
  layout->addWidget(note_);
  layout->addStretch(1);
  // fit_sentences goes through these; a wrapped label added to the layout but left out here gets
  // no height of its own from it.
  sentences_ = {intro, walk_, test, forward_words, refusal_, note_};

  for (QCheckBox* box : {same_column_, falling_, rising_, forward_, fewest_})
    connect(box, &QCheckBox::toggled, this, &VariantPanel::changed_by_hand);
  connect(order_, &QComboBox::currentIndexChanged, this, &VariantPanel::changed_by_hand);
  // editingFinished comes on Enter or when the focus leaves, so half a queen is not parsed while
  // it is typed. A refused text stays in the field to be corrected.
  connect(fixed_, &QLineEdit::editingFinished, this, [this] {
    if (!model_.SetFixedText(fixed_->text().toStdString()))
      say(refusal_, qi18n("Podaj wiersz i kolumnę każdej królowej jako W:K, po przecinku, na "
                          "przykład 1:3, 4:2."));
  });
  connect(placing_, &QCheckBox::toggled, &model_, &VariantModel::SetPlacing);
  connect(beside_, &QComboBox::currentIndexChanged, this,
          [this](int index) { model_.SetBeside(StepSession::Beside(index)); });
  connect(count_, &QPushButton::clicked, this, &VariantPanel::count);
  connect(&model_, &VariantModel::changed, this, [this] { follow(model_.View()); });
  follow(model_.View());
}

void VariantPanel::changed_by_hand() {
  // Starts from the model's variant because the queens placed beforehand are not read here: a
  // fresh SearchVariant would drop them.
  SearchVariant variant = model_.View().variant;
  variant.same_column = same_column_->isChecked();
  variant.falling_diagonal = falling_->isChecked();
  variant.rising_diagonal = rising_->isChecked();
  variant.forward_checking = forward_->isChecked();
  // Choosing the row with the fewest free squares goes with forward checking, so it is sent as on
  // just when both are ticked. With both on, unticking forward checking sends false for both.
  variant.fewest_free_first = fewest_->isChecked() && forward_->isChecked();
  variant.order = ColumnOrder(order_->currentIndex());
  model_.SetVariant(variant);
}

void VariantPanel::count() {
  // The model calls this back with its question, if it has one. Cancel is the default button, so
  // Enter or Escape declines the long count.
  model_.Count([this](const std::string& question) {
    return QMessageBox::question(this, qi18n("Zmień algorytm"), QString::fromStdString(question),
                                 QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel) == QMessageBox::Yes;
  });
}

void VariantPanel::follow(const VariantView& view) {
  const SearchVariant& variant = view.variant;
  // The controls show the model's variant without telling it again.
  const QSignalBlocker blocks[] = {QSignalBlocker(same_column_), QSignalBlocker(falling_),
                                   QSignalBlocker(rising_),      QSignalBlocker(forward_),
                                   QSignalBlocker(fewest_),      QSignalBlocker(order_)};
  // The blockers last to the end of the method. Without them, going from both diagonals tested to
  // neither, the falling box would run changed_by_hand while the rising one is still ticked, and
  // that half-updated mix would go to the model whose view is being shown.
  same_column_->setChecked(variant.same_column);
  falling_->setChecked(variant.falling_diagonal);
  rising_->setChecked(variant.rising_diagonal);
  forward_->setChecked(variant.forward_checking);
  fewest_->setChecked(variant.fewest_free_first);
  fewest_->setEnabled(variant.forward_checking);
  order_->setCurrentIndex(int(variant.order));
  // The queens as the model has them, clicked or typed; a text that reads as they are stays.
  const std::optional<std::vector<FixedQueen>> typed =
      fixed_queens_of(fixed_->text().toStdString());
  // Compared as queens, not as characters, so a text written differently but read the same is kept
  // and the cursor does not jump. setText does not raise editingFinished, which is why the field
  // needs no blocker.
  if (!typed || *typed != variant.fixed)
    fixed_->setText(QString::fromStdString(fixed_queens_text(variant.fixed)));
  say(walk_, QString::fromStdString(view.walk_note));
  say(refusal_, QString::fromStdString(view.refusal));
  // Off while the variant is refused, and also while figures are shown, since they are what a
  // count would bring.
  count_->setEnabled(view.refusal.empty() && view.rows.empty());
  table_->setRowCount(int(view.rows.size()));
  for (int row = 0; row < int(view.rows.size()); ++row) {
    const VariantView::Row& figures = view.rows[size_t(row)];
    table_->setVerticalHeaderItem(row,
                                  new QTableWidgetItem(QString::fromStdString(figures.figure)));
    table_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(figures.standard)));
    table_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(figures.variant)));
  }
  table_->setVisible(!view.rows.empty());
  say(note_, QString::fromStdString(view.note));
  fit_sentences();
}

void VariantPanel::fit_sentences() {
  const QMargins margins = layout()->contentsMargins();
  // Taken from the panel, since the labels may not have their new width yet: a panel 300 wide with
  // margins of 11 on each side gives 278. This holds for labels that span the outer layout, as
  // those in sentences_ do.
  const int width = this->width() - margins.left() - margins.right();
  for (QLabel* sentence : sentences_) {
    // Measured free of the height it was given, which the label's own measure takes in.
    sentence->setMinimumHeight(0);
    sentence->setMinimumHeight(sentence->text().isEmpty() ? 0 : sentence->heightForWidth(width));
  }
}

void VariantPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  fit_sentences();
}

void VariantPanel::changeEvent(QEvent* event) {
  // The zero timer runs from the event loop after this event is dealt with, and not at all if the
  // panel is destroyed before.
  QWidget::changeEvent(event);
  // Once every sentence has the new type.
  if (event->type() == QEvent::FontChange)
    QTimer::singleShot(0, this, &VariantPanel::fit_sentences);
}
