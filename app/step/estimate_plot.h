#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "estimate_run.h"

// An estimate as the probes add up: the running mean and a band of one standard error either
// side, over the number of probes on a logarithmic scale, with the exact count as a dashed line
// once it is known.
class EstimatePlot : public QWidget {
  Q_OBJECT

 public:
  explicit EstimatePlot(QWidget* parent = nullptr);

  void ShowCurve(std::vector<EstimateRun::Point> curve, std::optional<uint64_t> exact);
  const std::vector<EstimateRun::Point>& Curve() const { return curve_; }
  // Where the exact count's line is drawn; none while it is not known.
  std::optional<int> ExactY() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF plot_area() const;
  QFont small_font() const;
  double x_of(double probes) const;
  double y_of(double value) const;

  std::vector<EstimateRun::Point> curve_;
  std::optional<uint64_t> exact_;
  double low_ = 0, high_ = 1, last_probes_ = 10;
};
