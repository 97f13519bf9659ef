#pragma once

#include <QGroupBox>
#include <QString>
#include <string>
#include <vector>

#include "place_view.h"

class QLabel;
class QListWidget;
struct ListingView;

// The algorithm of what the step window shows, in short pseudocode: the walk's, a probe's or a
// method's without backtracking, the lines of the step lit and the last one current, with the
// variables of a probe under it.
class PseudocodePanel : public QGroupBox {
  Q_OBJECT

 public:
  explicit PseudocodePanel(QWidget* parent);
  void follow(const PlaceView& view);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void size_listing();

  QListWidget* pseudocode_ = nullptr;
  const std::vector<std::string>* listed_code_ = nullptr;
  QLabel* variables_ = nullptr;
};
