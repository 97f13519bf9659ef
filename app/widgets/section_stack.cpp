/*
 * Keeps a wrapping row of title buttons in step with a stack of pages. A button's number in the
 * group is its page's index, so a click goes through the group to SetCurrentIndex, the stack
 * changes page, and its signal checks the matching button and is passed on as currentChanged.
 * Inserting or removing a section shifts the indexes, so both end by renumbering the buttons from
 * the row's order and checking the current one again.
 */
#include "section_stack.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "flow_row.h"
#include "section_accessible.h"

namespace {

// No taller than the least it takes: what a layout gives the pages beyond that is their
// stretch's share, however high the longest page is.
class Pages : public QStackedWidget {
 public:
  using QStackedWidget::QStackedWidget;
  QSize sizeHint() const override {
    return {QStackedWidget::sizeHint().width(), minimumSizeHint().height()};
  }
};

}  // namespace

SectionStack::SectionStack(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  titles_ = new FlowRow(nullptr, 2);
  layout->addLayout(titles_);
  pages_ = new Pages(this);
  layout->addWidget(pages_, 1);
  buttons_ = new QButtonGroup(this);
  buttons_->setExclusive(true);
  connect(buttons_, &QButtonGroup::idClicked, this, &SectionStack::SetCurrentIndex);
  // Button may give null here: the first page inserted becomes current at once, before its button
  // has its number. Checking a button does not emit idClicked, so this does not loop back into
  // SetCurrentIndex.
  connect(pages_, &QStackedWidget::currentChanged, this, [this](int index) {
    if (QAbstractButton* button = Button(index)) button->setChecked(true);
    emit currentChanged(index);
  });
}

int SectionStack::AddSection(QWidget* page, const QString& title) {
  InsertSection(Count(), page, title);
  return Count() - 1;
}

// `index` has to lie between 0 and the present count, as the list of titles is inserted into at
// the same place.
void SectionStack::InsertSection(int index, QWidget* page, const QString& title) {
  auto* button = new QToolButton(this);
  MarkAsPageTab(button);  // before its text, whose change asks a screen reader's interface
  button->setText(title);
  button->setObjectName(page->objectName() + "_section");
  button->setCheckable(true);
  button->setAutoRaise(true);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Without a number given, the group assigns a negative one, which cannot be taken for a page
  // until renumber sets the real one.
  buttons_->addButton(button);
  const int current = CurrentIndex();
  pages_->insertWidget(index, page);
  // The row's order is the pages' order: the titles laid out again with the new one in place.
  QList<QWidget*> ordered;
  while (QLayoutItem* item = titles_->takeAt(0)) {
    ordered.append(item->widget());
    // Deletes only the layout's item; the button lives on and is added back below. Inserting B at
    // 1 into A, C gives A, B, C, numbered 0 to 2.
    delete item;
  }
  ordered.insert(index, button);
  for (QWidget* in_order : ordered) titles_->addWidget(in_order);
  renumber();
  if (current < 0) SetCurrentIndex(0);
  Button(CurrentIndex())->setChecked(true);
}

void SectionStack::RemoveSection(QWidget* page) {
  const int index = IndexOf(page);
  if (index < 0) return;
  // Looked up first, while the numbers still match the pages.
  QAbstractButton* button = Button(index);
  buttons_->removeButton(button);
  titles_->removeWidget(button);
  delete button;
  // May change the current page and signal it while the numbers are still the old ones: with the
  // current page 1 of three removed, the next becomes 1 but its button is still 2. The renumbering
  // and the check after it put this right.
  pages_->removeWidget(page);
  renumber();
  if (QAbstractButton* shown = Button(CurrentIndex())) shown->setChecked(true);
}

void SectionStack::renumber() {
  for (int k = 0; k < titles_->count(); ++k)
    buttons_->setId(static_cast<QAbstractButton*>(titles_->itemAt(k)->widget()), k);
}

int SectionStack::Count() const {
  return pages_->count();
}

int SectionStack::IndexOf(QWidget* page) const {
  return pages_->indexOf(page);
}

int SectionStack::CurrentIndex() const {
  return pages_->currentIndex();
}

QWidget* SectionStack::Page(int index) const {
  return pages_->widget(index);
}

QWidget* SectionStack::CurrentWidget() const {
  return pages_->currentWidget();
}

void SectionStack::SetCurrentIndex(int index) {
  // Also covers SetCurrentWidget with a page not in the stack, for which IndexOf gives -1.
  if (index < 0 || index >= Count()) return;
  pages_->setCurrentIndex(index);
  Button(index)->setChecked(true);
}

// Disables the title only; SetCurrentIndex can still show the page from code.
void SectionStack::SetSectionEnabled(int index, bool enabled) {
  if (QAbstractButton* button = Button(index)) button->setEnabled(enabled);
}

bool SectionStack::IsSectionEnabled(int index) const {
  const QAbstractButton* button = Button(index);
  // False as well for an unknown index, or when a parent widget is disabled.
  return button && button->isEnabled();
}

QAbstractButton* SectionStack::Button(int index) const {
  return buttons_->button(index);
}
