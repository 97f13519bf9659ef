#pragma once

#include <QScrollArea>

// A panel that scrolls up and down where it is too low, and is never narrower than its panel:
// the layout around it gives it the panel's width, so nothing is cut at the side and no
// horizontal scroll bar is needed.
class VerticalScroller : public QScrollArea {
  Q_OBJECT

 public:
  VerticalScroller(QWidget* panel, QWidget* parent);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
