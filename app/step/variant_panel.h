#pragma once

#include <QWidget>
#include <vector>

#include "variant_comparison.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class VariantModel;

// "Zmień algorytm": the promising test's parts, forward checking, the row with the fewest free
// squares, the order of columns and queens placed beforehand, set by the student; and the
// variant's figures beside the standard search's, counted on "Policz".
class VariantPanel : public QWidget {
  Q_OBJECT

 public:
  VariantPanel(VariantModel& model, QWidget* parent);

 protected:
  // Each sentence kept as high as its lines at the panel's width: the scroll area around
  // measures them at another.
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fit_sentences();
  void follow(const VariantView& view);
  // The variant as the controls set it.
  void changed_by_hand();
  void count();

  VariantModel& model_;
  QCheckBox* same_column_ = nullptr;
  QCheckBox* falling_ = nullptr;
  QCheckBox* rising_ = nullptr;
  QCheckBox* forward_ = nullptr;
  QCheckBox* fewest_ = nullptr;
  QComboBox* order_ = nullptr;
  QLineEdit* fixed_ = nullptr;
  QCheckBox* placing_ = nullptr;
  QComboBox* beside_ = nullptr;
  QLabel* walk_ = nullptr;
  QLabel* refusal_ = nullptr;
  QPushButton* count_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* note_ = nullptr;
  std::vector<QLabel*> sentences_;
};
