/*
 * Makes marked buttons appear to assistive tools as page tabs. MarkAsPageTab sets a property on
 * the button and installs a factory, which answers for buttons carrying that property and leaves
 * other objects alone.
 */
#include "section_accessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>

#include "install_once.h"

namespace {

constexpr const char* kPageTab = "page_tab";

class PageTabAccessible : public QAccessibleWidget {
 public:
  explicit PageTabAccessible(QAbstractButton* title)
      : QAccessibleWidget(title, QAccessible::PageTab) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QString(title()->text()).remove('&');
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State shown = QAccessibleWidget::state();
    shown.selectable = true;
    shown.selected = title()->isChecked();
    return shown;
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    // click() acts as a user's press does, with the button's signals, and does nothing on a
    // disabled button.
    if (action == pressAction()) title()->click();
  }

 private:
  // The cast holds because the constructor takes nothing but a QAbstractButton.
  QAbstractButton* title() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* page_tabs(const QString&, QObject* object) {
  auto* title = qobject_cast<QAbstractButton*>(object);
  // Null tells Qt to go on to other factories or its standard interface.
  return title && title->property(kPageTab).toBool() ? new PageTabAccessible(title) : nullptr;
}

}  // namespace

void MarkAsPageTab(QAbstractButton* title) {
  InstallFactoryOnce(page_tabs);
  title->setProperty(kPageTab, true);
}
