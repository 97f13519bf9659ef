/*
 * Shows a pseudocode listing with the lines of the current step marked and a probe's variables
 * under it. Each call of follow refills the list only when another listing comes, then marks the
 * lines anew and replaces the variables. size_listing fixes the list's size from the font and the
 * listings' longest line and greatest number of lines, so it runs again whenever the font, the
 * kept variable lines or the sizing mode changes.
 */
#include "pseudocode_panel.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "place_view.h"
#include "presenters.h"
#include "shown_text.h"

PseudocodePanel::PseudocodePanel(QWidget* parent) : QGroupBox(qi18n("Algorytm"), parent) {
  auto* layout = new QVBoxLayout(this);
  pseudocode_ = new QListWidget(this);
  pseudocode_->setObjectName("pseudocode");
  pseudocode_->setSelectionMode(QAbstractItemView::SingleSelection);
  pseudocode_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pseudocode_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(pseudocode_);
  variables_ = new QLabel(this);
  variables_->setObjectName("variables");
  variables_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(variables_);
  size_listing();
}

void PseudocodePanel::changeEvent(QEvent* event) {
  // This sets the fonts of the list and the label, not the panel's own, so it does not bring the
  // same event back here.
  if (event->type() == QEvent::FontChange) size_listing();
  QGroupBox::changeEvent(event);
}

// In a smaller fixed font than the window's, and as large as the longer listing, so that
// switching between them moves nothing.
void PseudocodePanel::size_listing() {
  QFont fixed(qi18n("DejaVu Sans Mono"));
  fixed.setStyleHint(QFont::Monospace);
  // The panel's font has to be set in points: one set in pixels reports a point size of -1. At 10
  // points the listing gets 8.2.
  fixed.setPointSizeF(font().pointSizeF() * kListingScale);
  pseudocode_->setFont(fixed);
  variables_->setFont(fixed);
  const QFontMetrics metrics(fixed);
  size_t rows = 0;
  int width = 0;
  std::vector<const std::vector<std::string>*> listings = every_listing();
  // Until follow has brought a first listing there is none to measure, and the size is still that
  // of the largest.
  if (sized_to_shown_ && listed_code_) listings = {listed_code_};
  for (const std::vector<std::string>* lines : listings) {
    rows = std::max(rows, lines->size());
    for (const std::string& line : *lines)
      width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(line)));
  }
  const int frame = 2 * pseudocode_->frameWidth();
  // An empty list has no row to give a height. The blank one is cleared when follow fills in the
  // first listing.
  if (pseudocode_->count() == 0) pseudocode_->addItem(QString());  // to measure a row by
  const int row = pseudocode_->sizeHintForRow(0);
  // Fixed, as the scroll bars are off and the whole listing has to fit. With a frame of 1 pixel,
  // 20 lines of 16 pixels give 2 + 2 + 320 = 324 in height.
  pseudocode_->setFixedSize(width + frame + 12, frame + 2 + int(rows) * row);
  variables_->setMinimumHeight(metrics.lineSpacing() * variables_lines_);
  variables_->setVisible(variables_lines_ > 0 || !variables_->text().isEmpty());
}

void PseudocodePanel::SetSizedToShown() {
  sized_to_shown_ = true;
  size_listing();
}

void PseudocodePanel::SetVariablesLines(int lines) {
  variables_lines_ = lines;
  size_listing();
}

void PseudocodePanel::follow(const PlaceView& view) {
  const ListingView& listing = view.listing;
  // Listings are told apart by address, not by text. The pointer is kept and read again by
  // size_listing, so the lines must outlive their showing here.
  if (listed_code_ != listing.lines) {
    listed_code_ = listing.lines;
    pseudocode_->clear();
    for (const std::string& line : *listing.lines)
      pseudocode_->addItem(QString::fromStdString(line));
    pseudocode_->setAccessibleName(QString::fromStdString(listing.name));
    // Otherwise the size already covers every listing, and a change of listing leaves it alone.
    if (sized_to_shown_) size_listing();
  }
  // The lines the step ran on a pale ground, the line it stopped at selected.
  const QColor ran = palette().color(QPalette::Highlight).lighter(185);
  for (int row = 0; row < pseudocode_->count(); ++row) {
    const bool lit = std::find(listing.step.ran.begin(), listing.step.ran.end(), size_t(row)) !=
                     listing.step.ran.end();
    // The empty brush takes away the ground left by the step before.
    pseudocode_->item(row)->setBackground(lit ? QBrush(ran) : QBrush());
  }
  pseudocode_->setCurrentRow(int(listing.step.last));
  const QString variables = QString::fromStdString(listing.variables);
  variables_->setText(variables);
  // Read out as one line: "a = 1" and "b = 2" on two lines become "a = 1, b = 2". The replacing is
  // done on a copy, since it changes the string it is called on.
  variables_->setAccessibleName(QString(variables).replace('\n', ", "));
  variables_->setVisible(variables_lines_ > 0 || !variables.isEmpty());
}
