#pragma once

#include <QProxyStyle>

// The track bar's look over the desktop's style: a thumb 20 pixels long and a plain sunken
// channel, never filled up to the thumb as if a range were selected.
class TrackBarStyle : public QProxyStyle {
 public:
  static constexpr int kThumbLength = 20;

  // One for every track bar, made with the application's style and going with the application.
  static TrackBarStyle* Shared();

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;

 private:
  using QProxyStyle::QProxyStyle;
};
