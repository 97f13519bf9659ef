/*
 * Draws the state-space tree and turns the wheel, drags and clicks into zoom, pan and a request
 * for a node. Scene units become pixels through x_of and depths through y_of; painting, hit
 * testing, labels and folds share these two, so they agree with each other. Zoom and pan act
 * across only: zoom_ multiplies the fitted scale, pan_ is in scene units, and the rows stay where
 * they are. ShowScene swaps the scene and decides whether the present view is kept or fitted anew.
 * Whatever changes zoom_ or pan_ must leave pan_ within the scene, by clamp_pan or by a reset as
 * in Fit.
 */
#include "step_tree_view.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "shown_text.h"
#include "tree_marks.h"
#include "tree_texts.h"

namespace {

constexpr double kMargin = 12;
constexpr double kMaxRadius = 9;  // at the window's usual text size; the marks grow with it
constexpr double kMinRadius = 2.5;
// The least width a node's unit takes with its mark, the current node's ring included, clear of
// its neighbours' (see MarkRect).
constexpr double kRadiusOfUnit = 0.3;
constexpr double kLargestRadiusOfUnit = 0.45;  // the siblings' marks still apart
constexpr double kMaxZoom = 64;

// True for a scene without folds as well, so a tree drawn whole gets no waiting line. A fold
// counted as 0 is known; only an empty optional is not.
bool folds_counted(const TreeScene& scene) {
  return std::all_of(scene.folds.begin(), scene.folds.end(),
                     [](const TreeFold& fold) { return fold.nodes.has_value(); });
}

}  // namespace

StepTreeView::StepTreeView(QWidget* parent) : QWidget(parent), radius_of_unit_(kRadiusOfUnit) {
  setAccessibleName(qi18n("Drzewo przeszukiwania"));
  setCursor(Qt::OpenHandCursor);
  // The background is white whatever the desktop's theme, matching the white that fills the hollow
  // marks.
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void StepTreeView::ShowScene(TreeScene scene, bool announce) {
  // Compared before the move below, while scene_ still holds the old tree. Steps within one tree
  // keep the user's zoom and pan; another board size, or a change between whole and folded, starts
  // fitted.
  const bool other_tree = scene.n != scene_.n || scene.whole != scene_.whole;
  scene_ = std::move(scene);
  ++generation_;
  if (other_tree) Fit();
  // Comes after Fit, whose zoom of 1 makes it a no-op, and after the new scene is in place, since
  // it looks for that scene's current node.
  follow_current();
  update();
  if (announce) {
    // Sent last, so that a screen reader asking back at once finds the new nodes and the new
    // generation.
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
  }
}

void StepTreeView::Fit() {
  zoom_ = 1;
  pan_ = 0;
  update();
}

void StepTreeView::ZoomBy(double factor) {
  zoom_around(factor, width() / 2.0);
}

// A probe's counts of promising children stand right of the whole tree, clear of its nodes.
double StepTreeView::right_band() const {
  // Measured from a sample label plus 8 pixels. A folded probe needs no band here, as its labels
  // go into the fold margin inside the scene's own width.
  return scene_.probe && scene_.whole ? QFontMetrics(small_font()).horizontalAdvance("m = 19") + 8
                                      : 0;
}

// Pixels for one scene unit. A view 624 wide with a scene of 50 units gives (624 - 24) / 50 = 12
// at zoom 1 and 24 at zoom 2. The least width of 1 keeps an empty scene from dividing by zero.
double StepTreeView::unit_scale() const {
  const double width_units = std::max(scene_.width, 1.0);
  return (width() - 2 * kMargin - right_band()) / width_units * zoom_;
}

// The pixel widths cancel out, leaving the scene's width over the zoom: 50 units at zoom 2 show
// 25. So a resize leaves a valid pan_ valid, and resizeEvent need not clamp it.
double StepTreeView::visible_units() const {
  return (width() - 2 * kMargin - right_band()) / unit_scale();
}

QFont StepTreeView::small_font() const {
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * 0.8);
  return small;
}

// Room below the deepest row for the current node's ring, and for the line that says when the
// folds' counts will be known.
double StepTreeView::bottom_band() const {
  const double line = QFontMetrics(small_font()).lineSpacing();
  // Takes the largest radius, not the present NodeRadius, so that the rows do not move up or down
  // as zooming changes the marks.
  const double ring = solution_radius(max_radius()) + 6 + (scene_.whole ? line : 0);  // and labels
  return folds_counted(scene_) ? ring : ring + 2 * line;
}

double StepTreeView::x_of(double unit) const {
  return kMargin + (unit - pan_) * unit_scale();
}

// Depth 0 lies at the top and depth n just above the bottom band. With a top of 12, a band of 28,
// a height of 400 and n = 8, the rows are 45 apart and depth 3 is at 147. A folded tree starts one
// line lower, under its titles.
double StepTreeView::y_of(int32_t depth) const {
  const double top = kMargin + (scene_.whole ? 0 : QFontMetrics(small_font()).lineSpacing());
  const double rows = std::max(scene_.n, 1);
  return top + depth * (height() - top - bottom_band()) / rows;
}

double StepTreeView::max_radius() const {
  // Never below kMaxRadius, which also keeps the clamp in NodeRadius valid, its lower bound
  // staying under its upper one. A 16 pixel font gives 9 * 16 / 12 = 12.
  return kMaxRadius * std::max(1.0, QFontInfo(font()).pixelSize() / 12.0);
}

double StepTreeView::NodeRadius() const {
  const double row = (height() - 2 * kMargin) / std::max(scene_.n, 1);
  // The tighter of the unit's width and the row's height sets the size: 12 pixels a unit in taller
  // rows gives 0.3 * 12 = 3.6. Below kMinRadius the marks stop shrinking, even if neighbours then
  // touch.
  return std::clamp(radius_of_unit_ * std::min(unit_scale(), row), kMinRadius, max_radius());
}

void StepTreeView::SetReadableUnit(double pixels, double least_mark) {
  readable_unit_ = pixels;
  // Keeps the mark at least as large in pixels as at the usual unit, 0.3 * 10.5 = 3.15, by giving
  // it a larger share of a smaller unit: 8 pixels give about 0.39, and 7 or fewer reach the cap of
  // 0.45. `pixels` must be above zero.
  radius_of_unit_ = std::min(kLargestRadiusOfUnit,
                             std::max(kRadiusOfUnit * kReadableUnit, least_mark / 2) / pixels);
  update();
}

double StepTreeView::ReadableUnits() const {
  return (width() - 2 * kMargin) / readable_unit_;
}

// Follows the geometry of paint_tree_mark: the thinner cross, the larger diamond, and no path ring
// around a refused node. Half a pen's width is added because a stroke lies on both sides of its
// outline. A change to the drawing there has to be made here too.
QRectF StepTreeView::MarkRect(size_t index) const {
  const TreeNode& node = scene_.nodes[index];
  const double r = NodeRadius();
  double reach = r;
  if (node.mark == TreeMark::NonPromising) reach = r * 0.9 + cross_pen(r) / 2;
  if (node.mark == TreeMark::Solution || node.mark == TreeMark::FalseSolution)
    reach = solution_radius(r);
  if (node.on_path && node.mark != TreeMark::NonPromising)
    reach = std::max(reach, r + kRingGap + kPathPen / 2);
  if (node.current) reach = std::max(reach, r + kRingGap + kCurrentPen / 2);
  const QPointF centre = NodeCentre(index);
  return {centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach};
}

void StepTreeView::resizeEvent(QResizeEvent*) {
  emit resized();
}

std::optional<QRectF> StepTreeView::LabelRect(size_t index) const {
  const TreeNode& node = scene_.nodes[index];
  // The root has no column to write, and a folded tree shows no column labels.
  if (!scene_.whole || node.depth == 0) return std::nullopt;
  const QFontMetrics metrics(small_font());
  const QString text = QString::number(node.column);
  const double width = metrics.horizontalAdvance(text) + 2;
  // Under the node, within its own unit and above the row below.
  if (width > unit_scale() - 2) return std::nullopt;
  const double top = y_of(node.depth) + NodeRadius() + 5;
  // The deepest row has no row below to run into; bottom_band keeps a line free for its labels.
  if (node.depth < scene_.n && top + metrics.height() > y_of(node.depth + 1) - NodeRadius() - 1)
    return std::nullopt;
  return QRectF(x_of(node.x) - width / 2, top, width, metrics.height());
}

QPointF StepTreeView::NodeCentre(size_t index) const {
  const TreeNode& node = scene_.nodes[index];
  return {x_of(node.x), y_of(node.depth)};
}

std::optional<size_t> StepTreeView::NodeAt(QPointF point) const {
  std::optional<size_t> nearest;
  // Distances are compared squared, which spares the roots. Small marks still answer within 6
  // pixels: a radius of 2.5 would give only 5.5.
  double best = std::pow(std::max(NodeRadius() + 3, 6.0), 2);
  for (size_t i = 0; i < scene_.nodes.size(); ++i) {
    const QPointF d = NodeCentre(i) - point;
    const double distance = d.x() * d.x() + d.y() * d.y();
    if (distance <= best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

// Hangs just below the row of the fold's depth, in the kFoldMargin units at the scene's left or
// right end. It is placed in scene units, so it moves and widens with pan and zoom.
QRectF StepTreeView::FoldRect(const TreeFold& fold) const {
  const double y = y_of(fold.depth) + NodeRadius() + 1;
  const double left = fold.walked ? x_of(0) : x_of(scene_.width - kFoldMargin);
  return {left, y, kFoldMargin * unit_scale(), QFontMetrics(small_font()).height() + 2.0};
}

void StepTreeView::zoom_around(double factor, double pixel_x) {
  // The unit under the pointer is taken at the old scale and put back under it at the new one.
  // With 12 pixels a unit, pan 0 and the pointer at 312, that is unit 25; doubling the zoom gives
  // pan 25 - 300 / 24 = 12.5. At either end of the scene clamp_pan wins and the point shifts.
  const double unit = pan_ + (pixel_x - kMargin) / unit_scale();
  zoom_ = std::clamp(zoom_ * factor, 1.0, kMaxZoom);
  pan_ = unit - (pixel_x - kMargin) / unit_scale();
  clamp_pan();
  update();
}

void StepTreeView::clamp_pan() {
  // With 50 units and 25 visible, pan_ ranges from 0 to 25. When fitted the range is just 0, so
  // the tree cannot be dragged away.
  pan_ = std::clamp(pan_, 0.0, std::max(0.0, scene_.width - visible_units()));
}

// When zoomed in, the view keeps the current node in sight.
void StepTreeView::follow_current() {
  if (zoom_ <= 1) return;
  for (const TreeNode& node : scene_.nodes) {
    if (!node.current) continue;
    const double visible = visible_units();
    // Moves only when the node is outside the middle 90 percent of the view, so that steps between
    // near nodes do not shake the tree; then it is centred. With 25 units visible from 10, nodes
    // from 11.25 to 33.75 leave the view still.
    if (node.x < pan_ + visible * 0.05 || node.x > pan_ + visible * 0.95)
      pan_ = node.x - visible / 2;
    clamp_pan();
    return;
  }
}

void StepTreeView::paint_node(QPainter& painter, const TreeNode& node, QPointF centre,
                              double radius) const {
  paint_tree_mark(painter, node, centre, radius, scene_.probe);
}

// Shrinks by a tenth at a time until both titles and a gap of two average characters fit. It gives
// up at 4 points or less, so in a very narrow view the titles may still meet.
QFont StepTreeView::TitlesFont(QFont font, double width) {
  const auto wanted = [&] {
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(translated(kWalkedTitle)) +
           metrics.horizontalAdvance(translated(kToComeTitle)) + 2 * metrics.averageCharWidth();
  };
  while (wanted() > width && font.pointSizeF() > 4) font.setPointSizeF(font.pointSizeF() * 0.9);
  return font;
}

// The folded tree's counts beside its rows, or a probe's promising children at each depth.
void StepTreeView::paint_side_texts(QPainter& painter) const {
  painter.setFont(small_font());
  const double line = QFontMetrics(small_font()).lineSpacing();
  if (!scene_.whole) {
    painter.setPen(QColor(0x55, 0x55, 0x55));
    const QRectF titles(4, kMargin - 6, width() - 8, line);
    if (scene_.probe) {
      painter.drawText(titles, Qt::AlignRight, qi18n("obiecujące dzieci"));
    } else {
      painter.setFont(TitlesFont(small_font(), titles.width()));
      painter.drawText(titles, Qt::AlignLeft, translated(kWalkedTitle));
      painter.drawText(titles, Qt::AlignRight, translated(kToComeTitle));
      painter.setFont(small_font());
    }
  }
  painter.setPen(QColor(0x30, 0x30, 0x30));
  // Folds whose counts are not known yet are left out, and a line says when they will be.
  if (!folds_counted(scene_))
    painter.drawText(QRectF(4, height() - 2 * line - 2, width() - 8, 2 * line),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                     qi18n("Liczby węzłów w zwiniętych poddrzewach będą znane po policzeniu "
                           "drzewa."));
  for (const TreeFold& fold : scene_.folds) {
    if (!fold.nodes) continue;
    const QRectF rect = FoldRect(fold);
    // A small triangle, the sign of a folded subtree, and its count.
    const double h = rect.height() - 4;
    const double tip_x = fold.walked ? rect.right() - h : rect.left() + h;
    QPolygonF triangle;
    triangle << QPointF(tip_x, rect.top() + 2) << QPointF(tip_x - h / 2, rect.bottom() - 2)
             << QPointF(tip_x + h / 2, rect.bottom() - 2);
    painter.setBrush(fold.walked ? QColor(0xd0, 0xd8, 0xe8) : Qt::white);
    painter.drawPolygon(triangle);
    const QRectF text =
        fold.walked ? rect.adjusted(0, 0, -1.6 * h, 0) : rect.adjusted(1.6 * h, 0, 0, 0);
    painter.drawText(text, (fold.walked ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                     QString::fromStdString(short_count(*fold.nodes)));
  }
  // Where a variant chooses the rows, each depth of the path says which row it fills.
  for (size_t d = 1; d < scene_.path_rows.size(); ++d)
    painter.drawText(QRectF(4, y_of(int32_t(d)) - line, width() / 4.0, line),
                     Qt::AlignLeft | Qt::AlignVCenter, qi18n("wiersz %1", scene_.path_rows[d]));
  if (!scene_.probe) return;
  painter.setFont(probe_label_font());
  for (const auto& [rect, text] : ProbeLabels()) painter.drawText(rect, Qt::AlignCenter, text);
}

// As large as the folds' counts where the rows are far enough apart, smaller where they are not,
// down to a size still read.
QFont StepTreeView::probe_label_font() const {
  QFont font = small_font();
  const double rows = y_of(1) - y_of(0);
  const double line = QFontMetricsF(font).lineSpacing();
  // A line of 15 on rows 12 apart scales the font to 0.8. Rows 6 apart would ask for 0.4 and get
  // the floor of 0.6; ProbeLabels then drops those that would overlap.
  if (line > rows)
    font.setPointSizeF(std::max(font.pointSizeF() * rows / line, 0.6 * font.pointSizeF()));
  return font;
}

std::vector<std::pair<QRectF, QString>> StepTreeView::ProbeLabels() const {
  std::vector<std::pair<QRectF, QString>> labels;
  if (!scene_.probe) return labels;
  const double line = QFontMetricsF(probe_label_font()).lineSpacing();
  const double band = kFoldMargin * unit_scale();
  double free_from = -1e9;  // where the last label shown ends: none overlaps it
  for (size_t d = 0; d < scene_.promising_children.size(); ++d) {
    // A negative count marks a depth with nothing to show. The count at index d is drawn at row d
    // + 1, where the children of a node at depth d stand.
    if (scene_.promising_children[d] < 0) continue;
    const double y = y_of(int32_t(d) + 1);
    if (y - line / 2 < free_from) continue;
    const QRectF rect = scene_.whole
                            ? QRectF(width() - right_band(), y - line / 2, right_band(), line)
                            : QRectF(x_of(scene_.width - kFoldMargin), y - line / 2, band, line);
    labels.emplace_back(rect, QString("m = %1").arg(scene_.promising_children[d]));
    free_from = rect.bottom();
  }
  return labels;
}

void StepTreeView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = NodeRadius();
  const QColor edge(0xb8, 0xb8, 0xb8);
  // Edges first, the path's bold above the others; then the nodes.
  for (const bool path : {false, true}) {
    for (const TreeNode& node : scene_.nodes) {
      // A parent below zero means the root, which has no edge above it; the test also guards the
      // index below.
      if (node.parent < 0 || node.on_path != path) continue;
      const TreeNode& parent = scene_.nodes[size_t(node.parent)];
      const QColor colour = path ? (scene_.probe ? kProbePathColour : kPathColour) : edge;
      painter.setPen(QPen(faded(colour, node.dimmed), path ? 2.5 : 1));
      painter.drawLine(QPointF(x_of(parent.x), y_of(parent.depth)),
                       QPointF(x_of(node.x), y_of(node.depth)));
    }
  }
  // Refused nodes lowest, solutions above the rest, the path on top.
  const auto layer = [](const TreeNode& node) {
    // Tested first, so a solution or a refused node on the path is lifted with the path.
    if (node.on_path) return 3;
    if (node.mark == TreeMark::Solution || node.mark == TreeMark::FalseSolution) return 2;
    return node.mark == TreeMark::NonPromising ? 0 : 1;
  };
  for (int level = 0; level <= 3; ++level)
    for (size_t i = 0; i < scene_.nodes.size(); ++i)
      if (layer(scene_.nodes[i]) == level)
        paint_node(painter, scene_.nodes[i], NodeCentre(i), radius);
  // Each node's column under it, where there is room: its row is its depth.
  painter.setFont(small_font());
  for (size_t i = 0; i < scene_.nodes.size(); ++i) {
    const std::optional<QRectF> label = LabelRect(i);
    if (!label) continue;
    painter.setPen(faded(QColor(0x40, 0x40, 0x40), scene_.nodes[i].dimmed));
    painter.drawText(*label, Qt::AlignCenter, QString::number(scene_.nodes[i].column));
  }
  paint_side_texts(painter);
}

void StepTreeView::wheelEvent(QWheelEvent* event) {
  // One notch of a usual wheel is 120 and zooms by 1.25. Finer devices send parts of a notch, and
  // the power makes many small steps add up to the same zoom as one large one.
  const double steps = event->angleDelta().y() / 120.0;
  if (steps != 0) zoom_around(std::pow(1.25, steps), event->position().x());
  event->accept();
}

void StepTreeView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_at_ = event->position();
  pressed_pan_ = pan_;
  dragged_ = false;
}

void StepTreeView::mouseMoveEvent(QMouseEvent* event) {
  if (!pressed_at_) return;
  const double dx = event->position().x() - pressed_at_->x();
  // Under 4 pixels across is still a click, so a slight tremble does not lose it. Once past that,
  // the gesture stays a drag even if the pointer comes back.
  if (!dragged_ && std::abs(dx) < 4) return;
  if (!dragged_) setCursor(Qt::ClosedHandCursor);
  dragged_ = true;
  // Counted from the pan at the press, not from the last move, so that after pushing past an end
  // the tree meets the pointer again at the same place.
  pan_ = pressed_pan_ - dx / unit_scale();
  clamp_pan();
  update();
}

void StepTreeView::mouseReleaseEvent(QMouseEvent* event) {
  if (!pressed_at_ || event->button() != Qt::LeftButton) return;
  // Cleared before the signal goes out, so that its receivers find no press under way.
  pressed_at_.reset();
  setCursor(Qt::OpenHandCursor);
  if (dragged_) return;
  if (const std::optional<size_t> node = NodeAt(event->position()))
    emit nodeClicked(scene_.path_of(*node));
}
