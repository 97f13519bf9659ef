/*
 * Draws a slider's channel itself and leaves the thumb, the ticks and everything else to the base
 * style, apart from a fixed thumb length.
 */
#include "track_bar_style.h"

#include <qdrawutil.h>

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

TrackBarStyle* TrackBarStyle::Shared() {
  static TrackBarStyle* const style = [] {
    // QProxyStyle takes ownership of its base, so it gets a newly created style, not the
    // application's own object.
    auto* made = new TrackBarStyle(QStyleFactory::create(QApplication::style()->name()));
    made->setParent(qApp);
    return made;
  }();
  return style;
}

int TrackBarStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
  if (metric == PM_SliderLength) return kThumbLength;
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void TrackBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderGroove)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The channel: four pixels high across the groove, as deep as a sunken edge.
  const QRect groove = subControlRect(CC_Slider, slider, SC_SliderGroove, widget);
  // With the centre at y = 10 the channel covers rows 9 to 12.
  const QRect channel(groove.left(), groove.center().y() - 1, groove.width(), 4);
  const QBrush fill = slider->palette.brush(QPalette::Base);
  qDrawShadePanel(painter, channel, slider->palette, true, 1, &fill);
  QStyleOptionSlider rest = *slider;
  // Without this the base style would draw its own groove over the channel.
  rest.subControls &= ~SC_SliderGroove;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}
