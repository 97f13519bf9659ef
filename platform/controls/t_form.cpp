/*
 * Builds a form as a window holding a scroll area, which in turn holds the client widget that
 * controls are placed on. When a child reports new bounds, the extent of the controls becomes the
 * client's minimum size, and scroll bars appear once the window is smaller than that.
 */
#include "t_form.h"

#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "decimal_separator.h"

FormWindow::FormWindow() : scroll_(new QScrollArea(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  scroll_->setFrameShape(QFrame::NoFrame);
  // Only the controls take the focus, never the area that scrolls them.
  scroll_->setFocusPolicy(Qt::NoFocus);
  // The client fills the window when there is room, but never shrinks below its minimum size.
  scroll_->setWidgetResizable(true);
}

void FormWindow::SetClient(HostWidget* client) {
  client_ = client;
  scroll_->setWidget(client);
}

void FormWindow::changeEvent(QEvent* event) {
  // Follows a change of the system's locale while the program runs.
  if (event->type() == QEvent::LocaleChange) reread_decimal_separator();
  QWidget::changeEvent(event);
}

TForm::TForm(TComponent* owner) : TWinControl(owner), window_(new FormWindow) {
  client_ = new HostWidget(this, {});
  window_->SetClient(client_);
}

TForm::~TForm() {
  // The controls go first, while the widgets they live on still exist.
  DestroyComponents();
  // Takes the scroll area and the client with it, as its Qt children.
  delete window_;
}

void TForm::SetCaption(const std::string& caption) {
  window_->setWindowTitle(QString::fromStdString(caption));
}

std::string TForm::Caption() const {
  return window_->windowTitle().toStdString();
}

void TForm::SetBounds(int left, int top, int width, int height) {
  bounds_ = QRect(left, top, width, height);
  window_->move(left, top);
  window_->resize(width, height);
}

void TForm::SetVisible(bool visible) {
  visible_ = visible;
  // Unlike other windowed controls, a form is shown without a parent.
  window_->setVisible(visible);
}

QSize TForm::ClientExtent() const {
  QRect extent;
  for (QWidget* child : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    extent |= child->geometry();
  }
  for (const TGraphicControl* control : GraphicControls()) extent |= control->BoundsRect();
  // QRect's right and bottom are the last pixels inside, hence the 1: a child at 10 with width 30
  // ends at 39 and needs 40. With no children the result is 0 by 0.
  return QSize(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
}

void TForm::ChildBoundsChanged() {
  client_->setMinimumSize(ClientExtent());
}
