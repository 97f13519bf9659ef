#pragma once

#include <QColor>
#include <QPointF>

#include "step_tree.h"

class QPainter;

// How the tree marks a node, shared by the tree and its legend: a blue disc promising, a red
// cross refused, a green diamond a solution, a hollow ring still to come, the path's nodes
// ringed dark and the current node amber.
inline constexpr double kRingGap = 1.5, kPathPen = 1.5, kCurrentPen = 2.5;
inline const QColor kPathColour(0x20, 0x20, 0x20);
inline const QColor kProbePathColour(0xe0, 0x7a, 0x00);
inline const QColor kCurrentColour(0xff, 0xb3, 0x00);

// A colour drawn faintly, for what a probe did not look at.
QColor faded(QColor colour, bool dimmed);
double cross_pen(double radius);
// The few solutions stand out.
double solution_radius(double radius);
// The node's mark and its rings around `centre`; `probe`: a probe's path, ringed orange.
void paint_tree_mark(QPainter& painter, const TreeNode& node, QPointF centre, double radius,
                     bool probe);
