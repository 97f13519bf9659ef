/*
 * Shows, for each depth of the tree, the checked and promising nodes as numbers with bars beside
 * them. follow works in passes: it finds each column's largest figure for the scale, then makes
 * the texts and finds the widest, and last stores text and bar in the cells. The bar travels as
 * item data under kBarRole to the delegate, which paints it right of the number. The table also
 * reserves a minimum width, so that its columns stay steady while the walk goes on.
 */
#include "depth_table.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "number_texts.h"
#include "shown_text.h"
#include "table_width.h"

// Lets a Bar be kept in a QVariant, which is how follow hands it to the delegate.
Q_DECLARE_METATYPE(DepthTable::Bar)

namespace {

// A bar's least room beside its figure.
constexpr int kBarRoom = 34;

// A cell's number and, right of the column's widest one, its bar: the whole walk's as an
// outline, the walk so far filled in.
class BarDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The bar is painted first, then the base class writes the number into a rectangle cut to the
  // widest text, so that the two do not overlap.
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QVariant bar = index.data(DepthTable::kBarRole);
    QStyleOptionViewItem text = option;
    text.backgroundBrush = Qt::NoBrush;
    const int text_width =
        bar.isValid()
            ? option.fontMetrics.horizontalAdvance(bar.value<DepthTable::Bar>().widest) + 10
            : 0;
    // A bar too short to read is left out, the number kept whole.
    if (bar.isValid() && option.rect.width() - text_width >= 24) {
      // In a cell 120 wide with a widest text of 60, the text takes 70 and 50 are left, enough for
      // a bar. The bar's area then runs from 74 to 117, 43 wide, and a walked part of 0.5 fills
      // 21.5 of it.
      const auto [walked, whole, widest] = bar.value<DepthTable::Bar>();
      text.rect.setWidth(std::min(option.rect.width(), text_width));
      const QRectF cell = QRectF(option.rect).adjusted(text_width + 4, 3, -3, -3);
      const QColor colour =
          index.column() == 1 ? QColor(0x9c, 0xb8, 0xe8) : QColor(0x8f, 0xd1, 0x9a);
      painter->save();
      // Below 0 the whole walk is not known, and there is no outline to draw.
      if (whole >= 0) {
        painter->setPen(QPen(colour.darker(130), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(cell.left(), cell.top(), cell.width() * whole, cell.height()));
      }
      painter->setPen(Qt::NoPen);
      painter->setBrush(colour);
      painter->drawRect(QRectF(cell.left(), cell.top(), cell.width() * walked, cell.height()));
      painter->restore();
    }
    QStyledItemDelegate::paint(painter, text, index);
  }
};

}  // namespace

DepthTable::DepthTable(QWidget* parent) : QTableWidget(0, 3, parent) {
  setObjectName("depths");
  setAccessibleName(qi18n("Węzły na każdej głębokości drzewa"));
  setHorizontalHeaderLabels({qi18n("Głębokość"), qi18n("Sprawdzone"), qi18n("Obiecujące")});
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Lowered first, as a larger minimum from the style would keep the rows from being as low as the
  // font's height.
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height());
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::NoSelection);
  setFocusPolicy(Qt::TabFocus);
  // The view does not take ownership of a delegate; the parent given here deletes it.
  setItemDelegate(new BarDelegate(this));
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWordWrap(false);
}

// Every depth of the largest board in view where the window is high enough; it scrolls where not.
QSize DepthTable::sizeHint() const {
  return {QTableWidget::sizeHint().width(), verticalHeader()->defaultSectionSize() * 20 +
                                                horizontalHeader()->sizeHint().height() +
                                                2 * frameWidth()};
}

void DepthTable::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height());
    // A smaller font may narrow the table again, so this is not held to growing.
    reserve_width(widest_, false);
  }
}

void DepthTable::follow(const DepthsView& depths) {
  const std::vector<DepthFigures>* whole = depths.whole;
  const int32_t n = int32_t(depths.walked.size()) - 1;
  // Items are made anew only when the number of depths changes; from step to step they are reused.
  if (rowCount() != n + 1) {
    setRowCount(n + 1);
    for (int d = 0; d <= n; ++d) {
      for (int c = 0; c < 3; ++c) {
        auto* item = new QTableWidgetItem;
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(d, c, item);
      }
      item(d, 0)->setText(QString::number(d));
    }
  }
  // Each column's bars on its own scale: the most nodes at any depth, of the whole walk where
  // known.
  uint64_t most[2] = {1, 1};
  for (int32_t d = 0; d <= n; ++d) {
    // `whole` is indexed by the walk's depths, so it must have at least as many entries as
    // `walked`.
    const DepthFigures& figures = whole ? (*whole)[size_t(d)] : depths.walked[size_t(d)];
    most[0] = std::max(most[0], figures.checked);
    most[1] = std::max(most[1], figures.promising);
  }
  std::vector<std::pair<QString, Bar>> cells;
  QString widest[2];
  for (int32_t d = 0; d <= n; ++d) {
    const DepthFigures& walked = depths.walked[size_t(d)];
    const uint64_t so_far[2] = {walked.checked, walked.promising};
    for (int c = 0; c < 2; ++c) {
      QString text = QString::fromStdString(grouped(so_far[c]));
      // The scale starts at 1, so an unwalked column divides by 1, not by 0. With a most of 200,
      // 50 walked of 100 at this depth gives 0.25 filled in an outline of 0.5.
      Bar bar{double(so_far[c]) / double(most[c]), -1};
      if (whole) {
        const DepthFigures& all = (*whole)[size_t(d)];
        const uint64_t total = c == 0 ? all.checked : all.promising;
        text += QString::fromStdString(" z " + grouped(total));
        bar.whole = double(total) / double(most[c]);
      }
      if (fontMetrics().horizontalAdvance(text) > fontMetrics().horizontalAdvance(widest[c]))
        widest[c] = text;
      cells.emplace_back(text, bar);
    }
  }
  for (int32_t d = 0; d <= n; ++d) {
    for (int c = 0; c < 2; ++c) {
      // Two cells to a depth: the promising nodes at depth 3 are at 2 * 3 + 1 = 7. The widest text
      // is known only after the pass above, so it is added here.
      auto& [text, bar] = cells[2 * size_t(d) + size_t(c)];
      bar.widest = widest[c];
      QTableWidgetItem* cell = item(d, c + 1);
      if (cell->text() != text) cell->setText(text);
      cell->setData(kBarRole, QVariant::fromValue(bar));
    }
  }
  // As wide as the widest figures of the size where the whole walk is known, so that the
  // columns keep their width from step to step; only growing where it is not.
  const QString widest_whole = QString::fromStdString(grouped(std::max(most[0], most[1])));
  const QString widest_cell = whole ? widest_whole + " z " + widest_whole : widest_whole;
  // Compared before the new pair is stored. A new size, or the whole walk becoming known, may
  // shrink the width; otherwise it only grows.
  const bool same = reserved_for_ == std::pair{n, whole != nullptr};
  reserved_for_ = {n, whole != nullptr};
  reserve_width(widest_cell, same);
}

void DepthTable::reserve_width(const QString& widest, bool grow_only) {
  widest_ = widest;
  // Both figure columns get the room of the widest text: at 80 pixels that is 2 * (80 + 34 + 12) =
  // 252, before the depth column, the frame and a scroll bar.
  const int wanted = std::max(least_table_width(*this, kBarRoom),
                              2 * (fontMetrics().horizontalAdvance(widest) + kBarRoom + 12) +
                                  horizontalHeader()->sectionSizeHint(0) + 2 * frameWidth() +
                                  style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  if (!grow_only || wanted > minimumWidth()) setMinimumWidth(wanted);
}
