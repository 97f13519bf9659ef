/*
 * Presents a StepTreeView to Qt's accessibility layer as a tree with one top item. tree_factory
 * makes a TreeAccessible for the view, which creates an ItemAccessible for a node or fold when it
 * is first asked for and keeps its id. refresh builds the parent and child tables from the scene
 * and rebuilds them when the view's generation number has changed, deleting the items of the
 * earlier scene. An item is known by its kind and index, and finds its relatives through the
 * tree's Below, Above and Item.
 */
#include "step_tree_accessible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

#include "install_once.h"
#include "step_tree_view.h"
#include "tree_texts.h"

namespace {

class TreeAccessible;

// A node of the tree or the count of a folded part, as one item of the tree.
class ItemAccessible : public QAccessibleInterface {
 public:
  ItemAccessible(TreeAccessible* tree, StepTreeView* view, uint64_t generation, bool fold,
                 size_t index)
      : tree_(tree), view_(view), generation_(generation), fold_(fold), index_(index) {}

  // index_ has meaning only in the scene of the same generation, so the methods that read the
  // scene or the tree's tables check this first. It also keeps the item alive during the call:
  // with matching generations refresh returns early and deletes nothing.
  bool isValid() const override { return view_ && view_->Generation() == generation_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    const TreeScene& scene = view_->Scene();
    return QString::fromStdString(fold_ ? tree_fold_text(scene.folds[index_])
                                        : tree_node_text(scene.nodes[index_]));
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    if (fold_) {
      const QRect local = view_->FoldRect(view_->Scene().folds[index_]).toRect();
      return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }
    const QPointF centre = view_->NodeCentre(index_);
    // A node is a circle, reported as the square around it: a radius of 9.2 rounds up to 10 and
    // makes 20 x 20 pixels.
    const int r = int(std::ceil(view_->NodeRadius()));
    return QRect(view_->mapToGlobal(centre.toPoint() - QPoint(r, r)), QSize(2 * r, 2 * r));
  }
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override;

  bool fold() const { return fold_; }
  size_t index() const { return index_; }

 private:
  TreeAccessible* tree_;
  QPointer<StepTreeView> view_;
  uint64_t generation_;
  bool fold_;
  size_t index_;
};

// The tree; its items' interfaces last as long as the scene they describe.
class TreeAccessible : public QAccessibleWidget {
 public:
  explicit TreeAccessible(StepTreeView* view)
      : QAccessibleWidget(view, QAccessible::Tree, view->accessibleName()) {}
  ~TreeAccessible() override { release(); }

  StepTreeView* View() const { return static_cast<StepTreeView*>(widget()); }
  const TreeScene& Scene() const { return View()->Scene(); }

  // The items under node `index`: its children drawn, then, under a node of the path, the
  // folds of the row below it.
  const std::vector<std::pair<bool, size_t>>& Below(size_t index) const {
    refresh();
    return below_[index];
  }
  QAccessibleInterface* Item(bool fold, size_t index) const {
    refresh();
    // An id of 0 means that no interface exists yet. The reference is taken after refresh, which
    // may refill these vectors.
    QAccessible::Id& id = (fold ? fold_ids_ : node_ids_)[index];
    if (!id)
      id = QAccessible::registerAccessibleInterface(new ItemAccessible(
          const_cast<TreeAccessible*>(this), View(), View()->Generation(), fold, index));
    return QAccessible::accessibleInterface(id);
  }
  // The node whose items include fold or node `index`; none for the root.
  std::optional<size_t> Above(bool fold, size_t index) const {
    refresh();
    const TreeScene& scene = Scene();
    if (fold) return fold_parent_[index];
    const int32_t parent = scene.nodes[index].parent;
    // The root's negative parent becomes none, for which ItemAccessible::parent answers with the
    // tree itself.
    return parent < 0 ? std::nullopt : std::optional(size_t(parent));
  }

  int childCount() const override { return Scene().nodes.empty() ? 0 : 1; }
  // Node 0 is the only top item; the other items are reached through it.
  QAccessibleInterface* child(int index) const override {
    return index == 0 && !Scene().nodes.empty() ? Item(false, 0) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* item = dynamic_cast<const ItemAccessible*>(child);
    return item && !item->fold() && item->index() == 0 ? 0 : -1;
  }

 private:
  void refresh() const {
    // generation_ starts at 0, which could equal the view's own number, so an empty below_ is what
    // marks tables not yet built. A scene without nodes leaves it empty, and the tables are then
    // gathered again on the next call.
    if (generation_ == View()->Generation() && !below_.empty()) return;
    auto* self = const_cast<TreeAccessible*>(this);
    // The interfaces are deleted before the id vectors are refilled, as assign would lose the ids
    // and leave the interfaces registered.
    self->release();
    self->generation_ = View()->Generation();
    const TreeScene& scene = Scene();
    self->node_ids_.assign(scene.nodes.size(), 0);
    self->fold_ids_.assign(scene.folds.size(), 0);
    self->below_.assign(scene.nodes.size(), {});
    self->fold_parent_.assign(scene.folds.size(), std::nullopt);
    // Holds the path's node at each depth from 0 to n. The loop over the nodes must finish before
    // the folds are placed, since each fold looks its parent up here; it also puts folds after
    // child nodes in below_.
    std::vector<size_t> path_at(size_t(scene.n + 1), 0);
    for (size_t i = 0; i < scene.nodes.size(); ++i) {
      const TreeNode& node = scene.nodes[i];
      if (node.on_path) path_at[size_t(node.depth)] = i;
      if (node.parent >= 0) self->below_[size_t(node.parent)].push_back({false, i});
    }
    for (size_t f = 0; f < scene.folds.size(); ++f) {
      // A fold at depth 3 hangs under the path's node at depth 2.
      const size_t above = path_at[size_t(scene.folds[f].depth - 1)];
      self->below_[above].push_back({true, f});
      self->fold_parent_[f] = above;
    }
  }
  void release() {
    for (auto* ids : {&node_ids_, &fold_ids_})
      for (QAccessible::Id id : *ids)
        if (id) QAccessible::deleteAccessibleInterface(id);
    node_ids_.clear();
    fold_ids_.clear();
    below_.clear();
  }

  uint64_t generation_ = 0;
  mutable std::vector<QAccessible::Id> node_ids_, fold_ids_;
  std::vector<std::vector<std::pair<bool, size_t>>> below_;
  std::vector<std::optional<size_t>> fold_parent_;
};

QWindow* ItemAccessible::window() const {
  return tree_->window();
}

QAccessibleInterface* ItemAccessible::parent() const {
  if (!isValid()) return nullptr;
  const std::optional<size_t> above = tree_->Above(fold_, index_);
  return above ? tree_->Item(false, *above) : tree_;
}

int ItemAccessible::childCount() const {
  return isValid() && !fold_ ? int(tree_->Below(index_).size()) : 0;
}

QAccessibleInterface* ItemAccessible::child(int index) const {
  // childCount is 0 for a fold and for an item of an earlier scene, so this one check covers them
  // as well.
  if (index < 0 || index >= childCount()) return nullptr;
  const auto [fold, at] = tree_->Below(index_)[size_t(index)];
  return tree_->Item(fold, at);
}

int ItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // A null child or one of another class fails the cast and gives -1. The search compares kind and
  // index together, as fold 2 and node 2 are different items.
  const auto* item = dynamic_cast<const ItemAccessible*>(child);
  if (!item || !isValid() || fold_) return -1;
  const auto& below = tree_->Below(index_);
  const auto found = std::find(below.begin(), below.end(), std::pair{item->fold(), item->index()});
  return found == below.end() ? -1 : int(found - below.begin());
}

QAccessible::State ItemAccessible::state() const {
  QAccessible::State state;
  state.readOnly = true;
  if (!isValid() || fold_) return state;
  const TreeNode& node = view_->Scene().nodes[index_];
  const bool has_children = !tree_->Below(index_).empty();
  // A promising node counts as expandable even with nothing below it, and is then collapsed; once
  // an item hangs under it, it is expanded instead.
  state.expandable = node.mark == TreeMark::Promising;
  state.expanded = has_children;
  state.collapsed = state.expandable && !has_children;
  state.selected = node.current;
  state.active = node.current;
  return state;
}

QAccessibleInterface* tree_factory(const QString&, QObject* object) {
  auto* view = qobject_cast<StepTreeView*>(object);
  return view ? new TreeAccessible(view) : nullptr;
}

}  // namespace

void InstallStepTreeAccessibility() {
  InstallFactoryOnce(tree_factory);
}
