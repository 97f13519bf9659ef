#include "accessibility.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPointer>
#include <map>
#include <unordered_map>

#include "control_hooks.h"
#include "host_widget.h"
#include "read_only_table.h"
#include "t_combo_box.h"
#include "t_image.h"
#include "t_label.h"
#include "t_panel.h"
#include "t_track_bar.h"

namespace {

QString text_of(const std::string& text) {
  return QString::fromStdString(text);
}

// Where a painted control is on the screen.
QRect screen_rect(const TGraphicControl* control) {
  const QWidget* host = control->Parent() ? control->Parent()->ClientWidget() : nullptr;
  if (!host) return {};
  return QRect(host->mapToGlobal(control->BoundsRect().topLeft()), control->BoundsRect().size());
}

bool shown(const TGraphicControl* control) {
  const auto* image = dynamic_cast<const TImage*>(control);
  return control->Visible() && (!image || !image->Picture().Empty());
}

class BoardTable;

// A container's widget: its painted controls, then the board its cells make, then its visible
// child widgets. Hidden children are left out, as they are off the screen.
class HostAccessible : public QAccessibleWidget {
 public:
  explicit HostAccessible(HostWidget* host)
      : QAccessibleWidget(host, role_of(host->Control()), name_of(host->Control())) {}
  ~HostAccessible() override;

  HostWidget* Host() const { return static_cast<HostWidget*>(widget()); }
  TWinControl* Control() const { return Host()->Control(); }
  QAccessibleInterface* Board();

  std::vector<QAccessibleInterface*> Children() {
    std::vector<QAccessibleInterface*> children;
    bool board = false;
    for (TGraphicControl* control : Control()->GraphicControls()) {
      if (!shown(control)) continue;
      const auto* image = dynamic_cast<const TImage*>(control);
      if (image && !image->GridCell.isNull()) {
        if (!board) children.push_back(Board());
        board = true;
      } else {
        children.push_back(AccessibleOf(control));
      }
    }
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow() || !child->isVisible()) continue;
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child))
        children.push_back(iface);
    }
    return children;
  }
  int childCount() const override {
    return int(const_cast<HostAccessible*>(this)->Children().size());
  }
  QAccessibleInterface* child(int index) const override {
    const auto children = const_cast<HostAccessible*>(this)->Children();
    return index >= 0 && index < int(children.size()) ? children[size_t(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto children = const_cast<HostAccessible*>(this)->Children();
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i] == child) return int(i);
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return name_of(Control());
    return QAccessibleWidget::text(t);
  }

 private:
  static QAccessible::Role role_of(TWinControl* control) {
    return dynamic_cast<TGroupBox*>(control) ? QAccessible::Grouping : QAccessible::Pane;
  }
  static QString name_of(TWinControl* control) {
    const auto* group = dynamic_cast<TGroupBox*>(control);
    return group ? text_of(group->Caption()) : QString();
  }
  QAccessible::Id board_ = 0;
};

// The cells of a board, the newest shown at each place, as a table of rows and columns.
class BoardTable : public QAccessibleInterface, public ReadOnlyTable {
 public:
  explicit BoardTable(HostAccessible* host) : host_(host), widget_(host->Host()) {}

  std::map<std::pair<int, int>, TImage*> Cells() const {
    std::map<std::pair<int, int>, TImage*> cells;
    for (TGraphicControl* control : host_->Control()->GraphicControls()) {
      auto* image = dynamic_cast<TImage*>(control);
      if (image && !image->GridCell.isNull() && shown(image))
        cells[{image->GridCell.y(), image->GridCell.x()}] = image;
    }
    return cells;
  }

  // QAccessibleInterface
  bool isValid() const override { return widget_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return host_->window(); }
  QAccessibleInterface* parent() const override { return host_; }
  QAccessibleInterface* child(int index) const override {
    const auto cells = Cells();
    if (index < 0 || index >= int(cells.size())) return nullptr;
    return AccessibleOf(std::next(cells.begin(), index)->second);
  }
  int childCount() const override { return int(Cells().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    int index = 0;
    for (const auto& [place, image] : Cells()) {
      if (AccessibleOf(image) == child) return index;
      ++index;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (const auto& [place, image] : Cells())
      if (screen_rect(image).contains(x, y)) return AccessibleOf(image);
    return nullptr;
  }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? text_of(naming().grid) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    QRect area;
    for (const auto& [place, image] : Cells()) area |= screen_rect(image);
    return area;
  }
  QAccessible::Role role() const override { return QAccessible::Table; }
  QAccessible::State state() const override { return {}; }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
  }

  // QAccessibleTableInterface
  int rowCount() const override {
    const auto cells = Cells();
    return cells.empty() ? 0 : cells.rbegin()->first.first;
  }
  int columnCount() const override {
    int columns = 0;
    for (const auto& [place, image] : Cells()) columns = std::max(columns, place.second);
    return columns;
  }
  QAccessibleInterface* cellAt(int row, int column) const override {
    const auto cells = Cells();
    const auto found = cells.find({row + 1, column + 1});
    return found == cells.end() ? nullptr : AccessibleOf(found->second);
  }
  QString columnDescription(int column) const override {
    return QString("%1 %2").arg(text_of(naming().column)).arg(column + 1);
  }
  QString rowDescription(int row) const override {
    return QString("%1 %2").arg(text_of(naming().row)).arg(row + 1);
  }

 private:
  const TWinControl::GridNames& naming() const { return host_->Control()->GridNaming; }
  HostAccessible* host_;
  QPointer<QWidget> widget_;
};

HostAccessible::~HostAccessible() {
  if (board_) QAccessible::deleteAccessibleInterface(board_);
}

QAccessibleInterface* HostAccessible::Board() {
  if (!board_) board_ = QAccessible::registerAccessibleInterface(new BoardTable(this));
  return QAccessible::accessibleInterface(board_);
}

HostAccessible* host_of(const TGraphicControl* control) {
  QWidget* host = control->Parent() ? control->Parent()->ClientWidget() : nullptr;
  return host ? static_cast<HostAccessible*>(QAccessible::queryAccessibleInterface(host)) : nullptr;
}

// A label, a picture, or a cell of a board: painted by its container, read like a widget.
class PaintedAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  explicit PaintedAccessible(TGraphicControl* control) : control_(control) {}

  bool isValid() const override { return control_->Parent() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    const HostAccessible* host = host_of(control_);
    return host ? host->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    HostAccessible* host = host_of(control_);
    if (host && cell()) return host->Board();
    return host;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return {};
    if (const auto* label = dynamic_cast<const TLabel*>(control_)) return text_of(label->Caption());
    return text_of(control_->AccessibleName);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return screen_rect(control_); }
  QAccessible::Role role() const override {
    if (dynamic_cast<const TLabel*>(control_)) return QAccessible::StaticText;
    return cell() ? QAccessible::Cell : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !shown(control_);
    state.disabled = !control_->Enabled();
    state.readOnly = true;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface && cell()
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell()->GridCell.x() - 1; }
  int rowIndex() const override { return cell()->GridCell.y() - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  const TImage* cell() const {
    const auto* image = dynamic_cast<const TImage*>(control_);
    return image && !image->GridCell.isNull() ? image : nullptr;
  }
  TGraphicControl* control_;
};

// The slider, named by its group box, its value read as the label beside it shows it.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TrackBarAccessible(TrackBarWidget* slider)
      : QAccessibleWidget(slider, QAccessible::Slider) {}
  TrackBarWidget* Slider() const { return static_cast<TrackBarWidget*>(widget()); }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && Slider()->AccessibleName)
      return text_of(Slider()->AccessibleName());
    if (t == QAccessible::Value && Slider()->AccessibleValue)
      return text_of(Slider()->AccessibleValue());
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override { return Slider()->value(); }
  // A screen reader that sets the value acts for the user.
  void setCurrentValue(const QVariant& value) override {
    if (!Slider()->isEnabled()) return;
    Slider()->setValue(value.toInt());
    if (Slider()->OnUserAction) Slider()->OnUserAction();
  }
  QVariant maximumValue() const override { return Slider()->maximum(); }
  QVariant minimumValue() const override { return Slider()->minimum(); }
  QVariant minimumStepSize() const override { return Slider()->singleStep(); }
};

QAccessibleInterface* factory(const QString&, QObject* object) {
  if (auto* host = dynamic_cast<HostWidget*>(object)) return new HostAccessible(host);
  if (auto* slider = dynamic_cast<TrackBarWidget*>(object)) return new TrackBarAccessible(slider);
  return nullptr;
}

// The interfaces of painted controls, by control; each goes when its control does.
std::unordered_map<const TGraphicControl*, QAccessible::Id>& painted_ids() {
  static std::unordered_map<const TGraphicControl*, QAccessible::Id> ids;
  return ids;
}

void forget(TGraphicControl* control) {
  const auto found = painted_ids().find(control);
  if (found == painted_ids().end()) return;
  QAccessible::deleteAccessibleInterface(found->second);
  painted_ids().erase(found);
}

// Tells a listening screen reader that a painted control's text or picture changed.
void announce_change(TGraphicControl* control) {
  if (!QAccessible::isActive() || !control->Parent()) return;
  QAccessibleEvent named(AccessibleOf(control), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  // A cell that comes or goes changes the board's cells.
  const auto* image = dynamic_cast<const TImage*>(control);
  if (image && !image->GridCell.isNull()) {
    if (HostAccessible* host = host_of(control)) {
      QAccessibleEvent reordered(host->Board(), QAccessible::ObjectReorder);
      QAccessible::updateAccessibility(&reordered);
    }
  }
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(factory);
  Hooks().changed = announce_change;
  Hooks().destroyed = forget;
  Hooks().form_loaded = NameFieldsByTheirLabels;
}

QAccessibleInterface* AccessibleOf(TGraphicControl* control) {
  QAccessible::Id& id = painted_ids()[control];
  if (!id) id = QAccessible::registerAccessibleInterface(new PaintedAccessible(control));
  return QAccessible::accessibleInterface(id);
}

void NameFieldsByTheirLabels(TComponent& form) {
  std::vector<TComboBox*> fields;
  std::vector<TComponent*> pending{&form};
  while (!pending.empty()) {
    TComponent* component = pending.back();
    pending.pop_back();
    if (auto* combo = dynamic_cast<TComboBox*>(component)) fields.push_back(combo);
    for (size_t i = 0; i < component->ComponentCount(); ++i)
      pending.push_back(component->Component(i));
  }
  for (TComboBox* field : fields) {
    if (!field->Parent()) continue;
    // The nearest label that ends above the field or before it on its line.
    const TLabel* best = nullptr;
    int best_distance = 0;
    for (const TGraphicControl* control : field->Parent()->GraphicControls()) {
      const auto* label = dynamic_cast<const TLabel*>(control);
      if (!label) continue;
      const QRect l = label->BoundsRect(), f = field->BoundsRect();
      const bool before = l.bottom() <= f.top() || (l.right() <= f.left() && l.bottom() > f.top());
      const int distance = std::abs(l.left() - f.left()) + std::abs(l.bottom() - f.top());
      if (before && (!best || distance < best_distance)) {
        best = label;
        best_distance = distance;
      }
    }
    if (!best) continue;
    field->Widget()->setAccessibleName(text_of(best->Caption()));
    field->Edit()->setAccessibleName(text_of(best->Caption()));
  }
}
