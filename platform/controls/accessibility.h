#pragma once

#include <QAccessible>

class TComponent;
class TGraphicControl;

// What a screen reader finds: Qt's own accessibility for the widgets, and interfaces of our own
// for what a container paints itself (labels, pictures, the cells of a board), for the slider
// and for the fields a label names.

// Installs the factory of our interfaces; once, before the first window.
void InstallAccessibility();

// The interface of a painted control, made when first asked for; it goes with the control.
QAccessibleInterface* AccessibleOf(TGraphicControl* control);
void ForgetAccessible(TGraphicControl* control);

// Tells a listening screen reader that a painted control's text or picture changed.
void AnnounceChange(TGraphicControl* control);

// Names every list field by the label placed before it in the same container.
void NameFieldsByTheirLabels(TComponent& form);
