#pragma once

#include <QRect>
#include <QString>
#include <string>

class TGraphicControl;

// What the interfaces of painted controls share.

inline QString text_of(const std::string& text) {
  return QString::fromStdString(text);
}
// Where a painted control is on the screen.
QRect screen_rect(const TGraphicControl* control);
// Shown to a screen reader: visible, and a picture only where it paints one.
bool shown(const TGraphicControl* control);
// Forgets the interface of a control that goes.
void forget(TGraphicControl* control);
