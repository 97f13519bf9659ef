#pragma once

#include <QString>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "depth_profile.h"
#include "place_view.h"

// The tree's shape by depth: for each depth 0 to n the nodes checked and the promising ones of
// the walk so far, as numbers and as bars, against those of the whole walk once the size is
// counted. A table to a screen reader.
class DepthTable : public QTableWidget {
  Q_OBJECT

 public:
  explicit DepthTable(QWidget* parent = nullptr);

  // The walk's figures by depth, and the whole walk's where the size has been counted.
  void follow(const DepthsView& depths);

  // What a bar of a cell shows: the part walked of the most at any depth, and of the whole walk
  // at this depth.
  struct Bar {
    double walked = 0;
    double whole = -1;  // below 0 where the whole walk is not known
    QString widest;     // the widest number of the column: the bars start right of it
    bool operator==(const Bar&) const = default;
  };
  static constexpr int kBarRole = Qt::UserRole + 1;

  QSize sizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // As wide as `widest` in both figures' columns, with their bars; never narrower again for the
  // same size and whole unless the type changes.
  void reserve_width(const QString& widest, bool grow_only);

  std::optional<std::pair<int32_t, bool>> reserved_for_;  // the size and whole its width is for
  QString widest_;                                        // the figure it is as wide as
};
