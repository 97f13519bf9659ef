#pragma once

#include <QLayout>
#include <QList>

// Widgets side by side, left to right, that go on to a new line where the width runs out, so
// that none is ever narrower than its words: a row of buttons on a narrow column or in large
// type. Its height follows from its width.
class FlowRow : public QLayout {
 public:
  explicit FlowRow(QWidget* parent = nullptr, int spacing = 6);
  ~FlowRow() override;

  // The lines as even as the items allow, each filled across by widening its items: a bar of
  // buttons rather than a line of words.
  void SetFilled(bool filled) { filled_ = filled; }

  void addItem(QLayoutItem* item) override;
  int count() const override { return int(items_.size()); }
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  Qt::Orientations expandingDirections() const override { return {}; }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize minimumSize() const override;
  QSize sizeHint() const override;
  void setGeometry(const QRect& rect) override;

 private:
  using Line = QList<QLayoutItem*>;
  // The shown items in lines no wider than `width`.
  QList<Line> lines(int width) const;
  // Places the items within `rect` where `place`, and gives the height they take.
  int arrange(const QRect& rect, bool place) const;
  int width_of(const Line& line) const;

  QList<QLayoutItem*> items_;
  int gap_;
  bool filled_ = false;
};
