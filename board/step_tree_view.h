#pragma once

#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "place_view.h"
#include "step_tree.h"
#include "translation.h"

// The state-space tree beside the step-by-step board: nodes marked by shape and colour (a blue
// disc promising, a red cross refused, a green diamond a solution, a hollow ring still to come),
// the current node ringed and its path drawn bold. The wheel zooms across, a drag pans, a click
// on a node asks for it.
class StepTreeView : public QWidget {
  Q_OBJECT

 public:
  explicit StepTreeView(QWidget* parent = nullptr);

  // `announce`: a screen reader hears that the tree changed.
  void ShowScene(TreeScene scene, bool announce);
  void follow(const PlaceView& view) { ShowScene(view.tree, view.announce); }
  const TreeScene& Scene() const { return scene_; }
  // Counts the scenes shown, so that what was said of an earlier one is known to be stale.
  uint64_t Generation() const { return generation_; }
  // Every node in view, and the zoom across, 1 when fitted.
  void Fit();
  void ZoomBy(double factor);
  double Zoom() const { return zoom_; }
  // Where node `index` of the scene is drawn, in the widget.
  QPointF NodeCentre(size_t index) const;
  double NodeRadius() const;
  std::optional<size_t> NodeAt(QPointF point) const;
  // The band of a fold's count: left of the columns for those walked, right for those to come.
  QRectF FoldRect(const TreeFold& fold) const;
  // The square that node `index`'s mark and rings take.
  QRectF MarkRect(size_t index) const;
  // How many units of a scene's width the view shows with every mark apart and readable.
  double ReadableUnits() const;
  // The pixels a unit takes at least for the tree to be drawn whole: a presentation, seen
  // large from afar, takes fewer than a window.
  // Its marks then take a larger part of a unit.
  void SetReadableUnit(double pixels, double least_mark = 0);
  static constexpr double kReadableUnit = 10.5;
  // Above a folded tree, the nodes walked are on the left and those to come on the right, apart
  // by a gap at least: in `font`, or smaller where `width` is too narrow for both.
  static constexpr const char* kWalkedTitle = I18N_NOOP("już sprawdzone");
  static constexpr const char* kToComeTitle = I18N_NOOP("do sprawdzenia");
  static QFont TitlesFont(QFont font, double width);
  // A probe's m beside each row where it has been looked at: where its rows stand too close
  // for every label, smaller, and some left out rather than one over another.
  std::vector<std::pair<QRectF, QString>> ProbeLabels() const;
  // Where node `index`'s column is written under it, if the view has room for it.
  std::optional<QRectF> LabelRect(size_t index) const;

 signals:
  // The path of the node clicked: its columns row by row from the root's child.
  void nodeClicked(std::vector<int32_t> path);
  // Its width changed, and with it how large a tree it shows whole.
  void resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  double x_of(double unit) const;
  double y_of(int32_t depth) const;
  double unit_scale() const;
  double right_band() const;
  double bottom_band() const;
  double max_radius() const;
  QFont probe_label_font() const;
  QFont small_font() const;
  double visible_units() const;
  void zoom_around(double factor, double pixel_x);
  void clamp_pan();
  void follow_current();
  void paint_node(QPainter& painter, const TreeNode& node, QPointF centre, double radius) const;
  void paint_side_texts(QPainter& painter) const;

  TreeScene scene_;
  uint64_t generation_ = 0;
  double readable_unit_ = kReadableUnit;
  double radius_of_unit_;
  double zoom_ = 1;
  double pan_ = 0;  // the unit at the left edge of the view
  std::optional<QPointF> pressed_at_;
  double pressed_pan_ = 0;
  bool dragged_ = false;
};
