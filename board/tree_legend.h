#pragma once

#include <QWidget>
#include <vector>

// What the tree's marks mean, under it: the node checked now, promising, refused, a solution, a
// node still to come and a fold's △ count. The items flow onto as many lines as the width takes;
// a screen reader hears them all as the legend's description.
class TreeLegend : public QWidget {
 public:
  explicit TreeLegend(QWidget* parent = nullptr);

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Placed {
    int item;
    QRect rect;  // the item's, its mark and its word
  };
  // Where the items go at `width`, line by line.
  std::vector<Placed> flow(int width) const;
  int item_width(int item) const;
  int mark_side() const;
  QFont small_font() const;
};
