#pragma once

#include <QScrollBar>
#include <QWidget>
#include <cstdint>

class TComboBox;

// The dropped-down list: draws only the rows in view, so it shows lists of any length; the scroll
// bar's int range is mapped onto 64-bit positions.
class ComboPopup : public QWidget {
 public:
  explicit ComboPopup(TComboBox* combo);
  void Open();
  int64_t TopIndex() const { return top_; }
  void ScrollTo(int64_t index);
  int VisibleRows() const;
  // Row under a point of the popup, or -1.
  int64_t IndexAt(QPoint point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int64_t MaxTop() const;
  void SyncScrollBar();

  TComboBox* combo_;
  QScrollBar* scroll_;
  int64_t top_ = 0;
};
