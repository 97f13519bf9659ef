/*
 * Lays items out in rows that wrap at the width given. Measuring and placing share one routine:
 * heightForWidth runs arrange without moving anything and setGeometry runs it for real, so the
 * height promised is the height used. arrange takes its rows from lines, which fills them greedily
 * and, for a filled row, tries to even them out. Items that report themselves empty, such as
 * hidden widgets, take neither room nor gap.
 */
#include "flow_row.h"

#include <QWidget>
#include <algorithm>

FlowRow::FlowRow(QWidget* parent, int spacing) : QLayout(parent), gap_(spacing) {
  setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items but not the widgets in them, so deleting an item leaves its widget
// alive.
FlowRow::~FlowRow() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowRow::addItem(QLayoutItem* item) {
  items_.append(item);
}

QLayoutItem* FlowRow::itemAt(int index) const {
  return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

// Null past the end is what ends loops that take item 0 until none is left, as the destructor
// does.
QLayoutItem* FlowRow::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int FlowRow::heightForWidth(int width) const {
  // The height given is 0 because arrange reads only the width and the position.
  return arrange(QRect(0, 0, width, 0), false);
}

// As narrow as its widest item, each on a line of its own.
QSize FlowRow::minimumSize() const {
  QSize least;
  for (const QLayoutItem* item : items_)
    if (!item->isEmpty()) least = least.expandedTo(item->minimumSize());
  const QMargins margins = contentsMargins();
  return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// All on one line.
QSize FlowRow::sizeHint() const {
  int width = 0, height = 0;
  for (const QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    width += (width > 0 ? gap_ : 0) + item->sizeHint().width();
    height = std::max(height, item->sizeHint().height());
  }
  const QMargins margins = contentsMargins();
  return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

void FlowRow::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  arrange(rect, true);
}

namespace {

// Wider than its words where the line has room; never narrower than the least it takes.
QSize wanted(const QLayoutItem* item) {
  return item->sizeHint().expandedTo(item->minimumSize());
}

}  // namespace

int FlowRow::width_of(const Line& line) const {
  // Starts one gap below zero since n items have n - 1 gaps: three items of 50 with a gap of 6
  // give -6 + 3 * 56 = 162.
  int width = -gap_;
  for (const QLayoutItem* item : line) width += gap_ + wanted(item).width();
  return width;
}

QList<FlowRow::Line> FlowRow::lines(int width) const {
  QList<Line> greedy;
  for (QLayoutItem* item : items_) {
    if (item->isEmpty()) continue;
    // An item wider than the whole width still gets a line, alone, as an empty list always opens
    // one.
    if (greedy.isEmpty() || width_of(greedy.back() + Line{item}) > width) greedy.append(Line{});
    greedy.back().append(item);
  }
  if (!filled_ || greedy.size() < 2) return greedy;
  // As many lines, the items shared out evenly: three and two rather than four and one.
  Line shown;
  for (const Line& line : greedy) shown += line;
  // Rounded up: 5 items in 2 lines give (5 + 2 - 1) / 2 = 3 a line, so 3 and 2.
  const qsizetype per_line = (shown.size() + greedy.size() - 1) / greedy.size();
  QList<Line> even;
  for (qsizetype k = 0; k < shown.size(); k += per_line) {
    even.append(shown.mid(k, per_line));
    // Sharing by number ignores the widths, so wide items may meet on one line; the greedy lines
    // then stand.
    if (width_of(even.back()) > width) return greedy;
  }
  return even;
}

int FlowRow::arrange(const QRect& rect, bool place) const {
  const QRect inner = rect.marginsRemoved(contentsMargins());
  int y = inner.y();
  const QList<Line> shown = lines(inner.width());
  for (const Line& line : shown) {
    int x = inner.x(), line_height = 0;
    const int extra = filled_ ? std::max(0, inner.width() - width_of(line)) : 0;
    for (qsizetype k = 0; k < line.size(); ++k) {
      const QSize size = wanted(line[k]);
      // The extra shared out, the remainder to the first items.
      const int widened = size.width() + int(extra / line.size() + (k < extra % line.size()));
      if (place) line[k]->setGeometry(QRect(QPoint(x, y), QSize(widened, size.height())));
      x += widened + gap_;
      line_height = std::max(line_height, size.height());
    }
    // Comparing addresses finds the last line, which has no gap below it; this needs the loop to
    // go by reference.
    y += line_height + (&line == &shown.back() ? 0 : gap_);
  }
  const QMargins margins = contentsMargins();
  return y - rect.y() + margins.bottom();
}
