/*
 * Draws a combo box's open list and handles its mouse, wheel and keys. The state is top_, the
 * 64-bit index of the first row shown; the scroll bar holds only a scaled copy, as its values are
 * int. Code that moves top_ calls SyncScrollBar() to update the bar, and dragging the bar comes
 * back through valueChanged. Choosing an item is left to the combo, through UserSelect() and
 * HandleKey().
 */
#include "combo_popup.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "colors.h"
#include "t_combo_box.h"

namespace {
// Upper limit of the scroll bar's range. Up to this many positions, one step is one row; beyond
// it, a step covers several.
constexpr int kScrollSteps = 1 << 30;
}

ComboPopup::ComboPopup(TComboBox* combo)
    : QWidget(nullptr, Qt::Popup), combo_(combo), scroll_(new QScrollBar(Qt::Vertical, this)) {
  setFocusPolicy(Qt::StrongFocus);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    const int64_t max = MaxTop();
    const int range = scroll_->maximum();
    // Reverses the scaling in SyncScrollBar(): with max four times range, value 10 gives row 40.
    // The long double keeps the product from overflowing. A range of 0 means that all rows fit.
    top_ = range ? static_cast<int64_t>(static_cast<long double>(value) * max / range) : 0;
    update();
  });
}

int ComboPopup::VisibleRows() const {
  return static_cast<int>(std::min<int64_t>(combo_->DropDownCount(), combo_->Items().Count()));
}

int64_t ComboPopup::MaxTop() const {
  return std::max<int64_t>(0, combo_->Items().Count() - VisibleRows());
}

void ComboPopup::SyncScrollBar() {
  const int64_t max = MaxTop();
  // Without the blocker, setRange() and setValue() could emit valueChanged and replace top_ with a
  // value rounded to the bar's steps.
  const QSignalBlocker block(scroll_);
  scroll_->setVisible(max > 0);
  scroll_->setRange(0, static_cast<int>(std::min<int64_t>(max, kScrollSteps)));
  scroll_->setPageStep(std::max(1, VisibleRows()));
  const int range = scroll_->maximum();
  scroll_->setValue(max ? static_cast<int>(static_cast<long double>(top_) * range / max) : 0);
  update();
}

void ComboPopup::Open() {
  QWidget* anchor = combo_->Widget();
  const int rows = std::max(1, VisibleRows());
  // An empty list still opens one row high. The extra 2 pixels are the border above and below.
  const int height = rows * combo_->ItemHeight() + 2;
  setGeometry(
      QRect(anchor->mapToGlobal(QPoint(0, anchor->height())), QSize(anchor->width(), height)));
  // In a popup 200 wide the bar covers 183 to 198, leaving column 199 to the border. The 17 used
  // in hit tests and painting is this bar plus the border.
  scroll_->setGeometry(width() - 17, 1, 16, height - 2);
  top_ = 0;
  // A negative ItemIndex, with nothing selected, opens the list at the top.
  ScrollTo(std::max<int64_t>(0, combo_->ItemIndex()));
  show();
  setFocus();
}

void ComboPopup::ScrollTo(int64_t index) {
  if (index < top_) top_ = index;
  // Moves just far enough to make index the last row: with 8 rows and top_ at 0, index 10 gives
  // top_ 3, showing 3 to 10.
  if (index >= top_ + VisibleRows()) top_ = index - VisibleRows() + 1;
  // In an empty list the line above gives 1, which this brings back to 0.
  top_ = std::clamp<int64_t>(top_, 0, MaxTop());
  SyncScrollBar();
}

int64_t ComboPopup::IndexAt(QPoint point) const {
  if (point.y() < 1 || point.x() >= width() - (scroll_->isVisible() ? 17 : 0)) return -1;
  // Skips the one-pixel border: with rows 20 high and top_ at 5, y 45 gives 5 + 44 / 20 = 7. Space
  // below the last item gives -1.
  const int64_t index = top_ + (point.y() - 1) / combo_->ItemHeight();
  return index < combo_->Items().Count() ? index : -1;
}

void ComboPopup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(clWindowText);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(combo_->Edit()->font());
  const int text_width = width() - 2 - (scroll_->isVisible() ? 17 : 0);
  for (int row = 0; row < VisibleRows(); ++row) {
    const int64_t index = top_ + row;
    if (index >= combo_->Items().Count()) break;
    const QRect line(1, 1 + row * combo_->ItemHeight(), text_width, combo_->ItemHeight());
    const bool selected = index == combo_->ItemIndex();
    if (selected) painter.fillRect(line, QColor(0, 120, 215));
    painter.setPen(selected ? Qt::white : clWindowText);
    painter.drawText(line.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromStdString(combo_->Items()[index]));
  }
}

void ComboPopup::mousePressEvent(QMouseEvent* event) {
  // An open Qt popup also receives presses outside itself; these close it without choosing.
  if (!rect().contains(event->position().toPoint())) {
    hide();
    return;
  }
  const int64_t index = IndexAt(event->position().toPoint());
  if (index < 0) return;
  // Hidden first, so that whatever the selection sets off runs with the list closed.
  hide();
  combo_->UserSelect(index);
}

void ComboPopup::wheelEvent(QWheelEvent* event) {
  const int64_t step = event->angleDelta().y() > 0 ? -3 : 3;
  // Scrolls the view three rows and leaves the selection alone, even when it moves out of sight.
  top_ = std::clamp<int64_t>(top_ + step, 0, MaxTop());
  SyncScrollBar();
}

void ComboPopup::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
      hide();
      return;
    default:
      if (!combo_->HandleKey(event)) QWidget::keyPressEvent(event);
      // The combo may have moved its selection on this key, so the view follows it.
      ScrollTo(std::max<int64_t>(0, combo_->ItemIndex()));
  }
}
