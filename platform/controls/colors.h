#pragma once

#include <QColor>

// The system colours the layout names, at their classic Windows values, so that the window looks
// the same on every desktop.
inline const QColor clBtnFace(240, 240, 240);
inline const QColor clBtnHighlight(255, 255, 255);
inline const QColor clBtnShadow(160, 160, 160);
inline const QColor clWindowText(0, 0, 0);
inline const QColor clHotLight(0, 102, 204);
