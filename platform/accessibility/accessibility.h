#pragma once

#include <QAccessible>

class TComponent;
class TGraphicControl;

// What a screen reader finds: Qt's own accessibility for the widgets, and interfaces of our own
// for what a container paints itself (labels, pictures, the cells of a board), for the slider
// and for the fields a label names.

// Installs the factory of our interfaces and the controls' hooks; once, before the first window.
void InstallAccessibility();

// The interface of a painted control, made when first asked for; it goes with the control.
QAccessibleInterface* AccessibleOf(TGraphicControl* control);

// Names every list field by the label placed before it in the same container.
void NameFieldsByTheirLabels(TComponent& form);
