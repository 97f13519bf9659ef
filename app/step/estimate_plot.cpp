/*
 * Draws an estimate's curve with QPainter. ShowCurve keeps the points and the exact count, works
 * out the ranges of both axes from them and asks for a repaint; paintEvent then draws from what
 * was kept. Counts become pixels through x_of and y_of, which divide by those ranges, so ShowCurve
 * has to leave them wider than zero. The plot's area is measured anew from the widget's size and
 * font at each use, so a resize needs no new data.
 */
#include "estimate_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "number_texts.h"
#include "probe_texts.h"
#include "shown_text.h"
#include "step_tree.h"
#include "tree_texts.h"

namespace {

const QColor kMean(0x1e, 0x5a, 0xc8);
const QColor kExact(0x1b, 0x7a, 0x2e);

}  // namespace

EstimatePlot::EstimatePlot(QWidget* parent) : QWidget(parent) {
  setObjectName("estimate_plot");
  setMinimumHeight(120);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void EstimatePlot::ShowCurve(std::vector<EstimateRun::Point> curve, std::optional<uint64_t> exact) {
  curve_ = std::move(curve);
  exact_ = exact;
  low_ = std::numeric_limits<double>::max();
  high_ = 0;
  for (const EstimateRun::Point& point : curve_) {
    low_ = std::min(low_, point.mean - point.error);
    high_ = std::max(high_, point.mean + point.error);
  }
  // The exact count widens the range too, so that its line falls inside the frame however far the
  // means are from it.
  if (exact_) {
    low_ = std::min(low_, double(*exact_));
    high_ = std::max(high_, double(*exact_));
  }
  // With no points and no exact count, or only zeros, the range becomes 0 to 1, which also
  // replaces the huge starting low_.
  if (high_ <= 0) low_ = 0, high_ = 1;
  // A margin of 8% of the range, but at least 1% of its top, so that a flat curve still gets some
  // height: a lone mean of 1000 with no error gives 990 to 1010. The bottom stops at 0.
  const double pad = std::max((high_ - low_) * 0.08, high_ * 0.01);
  low_ = std::max(0.0, low_ - pad);
  high_ += pad;
  // At least 10, because x_of divides by its logarithm, which would be 0 after a single probe.
  last_probes_ = curve_.empty() ? 10 : std::max(10.0, double(curve_.back().probes));
  QString summary;
  if (!curve_.empty())
    summary = QString(curve_.back().probes == 1 ? qi18n("Po %1 próbie: %2%3")
                                                : qi18n("Po %1 próbach: %2%3"))
                  .arg(QString::fromStdString(grouped(curve_.back().probes)))
                  .arg(QString::fromStdString(grouped(curve_.back().mean)))
                  .arg(QString::fromStdString(
                      error_text(curve_.back().error, curve_.back().probes, Digits::Grouped)));
  if (exact_)
    summary += qi18n("%1wartość dokładna: %2", summary.isEmpty() ? "" : "; ",
                     QString::fromStdString(grouped(*exact_)));
  setAccessibleDescription(summary);
  update();
}

QFont EstimatePlot::small_font() const {
  QFont small = font();
  small.setPointSizeF(font().pointSizeF() * 0.8);
  return small;
}

// Room left of it for the counts and below it for the probes, as large as the text.
QRectF EstimatePlot::plot_area() const {
  const QFontMetricsF metrics(small_font());
  const double left = metrics.horizontalAdvance("15 878 000") + 8, bottom = metrics.height() + 8;
  return QRectF(left, 8, width() - left - 26, height() - 8 - bottom);
}

// The scale runs from 1 at the left edge to last_probes_ at the right: when that is 10 000, 100
// probes lie at 2/4, the middle. Anything under 1 is drawn as 1.
double EstimatePlot::x_of(double probes) const {
  const QRectF area = plot_area();
  return area.left() + area.width() * std::log10(std::max(probes, 1.0)) / std::log10(last_probes_);
}

// Subtracted from the bottom edge, since a widget's y grows downwards.
double EstimatePlot::y_of(double value) const {
  const QRectF area = plot_area();
  return area.bottom() - area.height() * (value - low_) / (high_ - low_);
}

std::optional<int> EstimatePlot::ExactY() const {
  if (!exact_) return std::nullopt;
  return int(std::lround(y_of(double(*exact_))));
}

void EstimatePlot::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF area = plot_area();
  painter.setFont(small_font());
  const double line = painter.fontMetrics().height();
  painter.setPen(QColor(0x90, 0x90, 0x90));
  painter.drawRect(area);
  // The probes at each power of ten, the counts at the bottom and the top.
  painter.setPen(QColor(0x50, 0x50, 0x50));
  // With 5000 probes the marks stand at 1, 10, 100 and 1000.
  for (double p = 1; p <= last_probes_ * 1.0001; p *= 10) {
    const double x = x_of(p);
    painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
    painter.drawText(QRectF(x - 4 * line, area.bottom() + 4, 8 * line, line), Qt::AlignCenter,
                     QString::fromStdString(short_count(uint64_t(p))));
  }
  painter.drawText(QRectF(0, area.bottom() + 4, area.left() - 8, line), Qt::AlignRight,
                   qi18n("próby:"));
  // The padded ends of the axis, not the least and greatest mean.
  for (const double value : {low_, high_}) {
    const auto count = uint64_t(std::llround(value));
    painter.drawText(
        QRectF(0, y_of(value) - line / 2, area.left() - 4, line), Qt::AlignRight | Qt::AlignVCenter,
        QString::fromStdString(count < 1'000'000 ? grouped(count) : short_count(count)));
  }
  if (!curve_.empty()) {
    QPolygonF band, mean;
    for (const auto& point : curve_)
      band << QPointF(x_of(double(point.probes)), y_of(point.mean + point.error));
    // Back from right to left along the lower edge, so that the polygon closes without crossing
    // itself. The unsigned k is tested before it is lowered, which ends the loop after index 0.
    for (size_t k = curve_.size(); k-- > 0;)
      band << QPointF(x_of(double(curve_[k].probes)), y_of(curve_[k].mean - curve_[k].error));
    for (const auto& point : curve_) mean << QPointF(x_of(double(point.probes)), y_of(point.mean));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1e, 0x5a, 0xc8, 50));
    painter.drawPolygon(band);
    painter.setPen(QPen(kMean, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(mean);
  }
  // Over the curve, which converges on it.
  if (exact_) {
    const double y = y_of(double(*exact_));
    painter.setPen(QPen(kExact, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.drawText(QRectF(area.left() + 4, y - line - 1, area.width() - 8, line), Qt::AlignRight,
                     qi18n("wartość dokładna: %1", grouped(*exact_)));
  }
}
