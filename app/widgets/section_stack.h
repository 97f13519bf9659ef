#pragma once

#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class FlowRow;

// Pages with their titles as a row of buttons over them, one page shown at a time: tabs whose
// titles go on to a second line where the column is narrow or the type large, rather than being
// cut or scrolled.
class SectionStack : public QWidget {
  Q_OBJECT

 public:
  explicit SectionStack(QWidget* parent);

  // `title` may carry an access key ("&Głębokości"); returns the page's index.
  int AddSection(QWidget* page, const QString& title);
  void InsertSection(int index, QWidget* page, const QString& title);
  // Takes the page out; it keeps its parent until it is given another.
  void RemoveSection(QWidget* page);
  int Count() const;
  int IndexOf(QWidget* page) const;
  int CurrentIndex() const;
  QWidget* CurrentWidget() const;
  QWidget* Page(int index) const;
  void SetCurrentIndex(int index);
  void SetCurrentWidget(QWidget* page) { SetCurrentIndex(IndexOf(page)); }
  void SetSectionEnabled(int index, bool enabled);
  bool IsSectionEnabled(int index) const;
  QAbstractButton* Button(int index) const;

 signals:
  void currentChanged(int index);

 private:
  // The buttons' order and numbers as the pages'.
  void renumber();

  FlowRow* titles_ = nullptr;
  QButtonGroup* buttons_ = nullptr;
  QStackedWidget* pages_ = nullptr;
};
