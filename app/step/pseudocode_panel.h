#pragma once

#include <QGroupBox>
#include <QString>
#include <optional>

class QLabel;
class QListWidget;
struct PseudocodeStep;

// The algorithm of what the step window shows, in short pseudocode: the walk's, a probe's or a
// method's without backtracking, the lines of the step lit and the last one current, with the
// variables of a probe under it.
class PseudocodePanel : public QGroupBox {
  Q_OBJECT

 public:
  enum class Listing { Walk, Probe, WholeTree, Arrangements };

  explicit PseudocodePanel(QWidget* parent);
  void Show(Listing listing, const PseudocodeStep& step, const QString& variables);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void size_listing();

  QListWidget* pseudocode_ = nullptr;
  std::optional<Listing> listed_code_;
  QLabel* variables_ = nullptr;
};
