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
  // The listing's type, of the panel's.
  static constexpr double kListingScale = 0.82;
  // The lines kept for a probe's variables under the listing, so that the panel does not grow
  // when they come: 4 in the window; none in a presentation, whose listing takes the room.
  void SetVariablesLines(int lines);
  // As large as the listing shown, rather than the largest of all, where a layout follows it.
  void SetSizedToShown();
  void follow(const PlaceView& view);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void size_listing();

  QListWidget* pseudocode_ = nullptr;
  const std::vector<std::string>* listed_code_ = nullptr;
  QLabel* variables_ = nullptr;
  int variables_lines_ = 4;
  bool sized_to_shown_ = false;
};
