#include "vertical_scroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

VerticalScroller::VerticalScroller(QWidget* panel, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  panel->setParent(this);
  setWidget(panel);
  panel->installEventFilter(this);
}

// The panel's least width with room for the bar, and a few lines' height.
QSize VerticalScroller::minimumSizeHint() const {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize panel = widget() ? widget()->minimumSizeHint() : QSize();
  return {panel.width() + bar + 2 * frameWidth(),
          std::min(panel.height(), 4 * fontMetrics().lineSpacing())};
}

QSize VerticalScroller::sizeHint() const {
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QSize panel = widget() ? widget()->sizeHint() : QSize();
  return {panel.width() + bar + 2 * frameWidth(), panel.height() + 2 * frameWidth()};
}

// The panel's least width changes with its words and its type: the layout around asks again.
bool VerticalScroller::eventFilter(QObject* watched, QEvent* event) {
  if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
  return QScrollArea::eventFilter(watched, event);
}
