/*
 * Draws one node's mark, with its rings, for both the tree and its legend, so that the two look
 * alike. The caller gives the centre and radius; from the node only its mark and state flags are
 * read, not its place. The size helpers are shared with StepTreeView, which works out from them
 * how much room a mark takes.
 */
#include "tree_marks.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace {

const QColor kPromising(0x1e, 0x5a, 0xc8);
const QColor kNonPromising(0xc6, 0x28, 0x28);
const QColor kSolution(0x1b, 0x7a, 0x2e);
const QColor kToCome(0x8a, 0x8a, 0x8a);
const QColor kVisited(0x6f, 0x7c, 0x8f);

QColor colour_of(TreeMark mark) {
  switch (mark) {
    case TreeMark::Promising:
      return kPromising;
    case TreeMark::NonPromising:
    case TreeMark::FalseSolution:
      return kNonPromising;
    case TreeMark::Solution:
      return kSolution;
    case TreeMark::Visited:
      return kVisited;
    // Leaves the switch for the return below, which also gives the function a value on every path.
    case TreeMark::ToCome:
      break;
  }
  return kToCome;
}

}  // namespace

QColor faded(QColor colour, bool dimmed) {
  // An alpha of 55 out of 255 is about a fifth, so a dimmed mark lets what lies under it show
  // through.
  if (dimmed) colour.setAlpha(55);
  return colour;
}

double cross_pen(double radius) {
  // The floor holds up to a radius of 4.5, so small crosses stay visible; a radius of 9 gives 3.6.
  return std::max(1.8, radius * 0.4);
}

double solution_radius(double radius) {
  // At 1.25 the diamond's area, 2 * 1.25² = 3.125 radii squared, nearly equals the disc's 3.14, so
  // neither looks larger.
  return radius * 1.25;
}

void paint_tree_mark(QPainter& painter, const TreeNode& node, QPointF centre, double radius,
                     bool probe) {
  const QColor colour = faded(colour_of(node.mark), node.dimmed);
  painter.setBrush(Qt::NoBrush);
  switch (node.mark) {
    case TreeMark::Promising:
    case TreeMark::Visited:
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawEllipse(centre, radius, radius);
      break;
    case TreeMark::NonPromising: {
      const double r = radius * 0.9;
      painter.setPen(QPen(colour, cross_pen(radius), Qt::SolidLine, Qt::RoundCap));
      painter.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
      painter.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
      break;
    }
    case TreeMark::Solution: {
      const double r = solution_radius(radius);
      QPolygonF diamond;
      diamond << centre + QPointF(0, -r) << centre + QPointF(r, 0) << centre + QPointF(0, r)
              << centre + QPointF(-r, 0);
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawPolygon(diamond);
      break;
    }
    case TreeMark::FalseSolution: {
      // A solution's diamond, hollow and red: a full board whose queens attack each other.
      const double r = solution_radius(radius);
      QPolygonF diamond;
      diamond << centre + QPointF(0, -r) << centre + QPointF(r, 0) << centre + QPointF(0, r)
              << centre + QPointF(-r, 0);
      painter.setPen(QPen(colour, cross_pen(radius) * 0.8));
      painter.setBrush(Qt::white);
      painter.drawPolygon(diamond);
      break;
    }
    case TreeMark::ToCome:
      painter.setPen(QPen(colour, 1.2));
      // Filled with white, not left open, so that the edges drawn earlier do not show inside the
      // ring.
      painter.setBrush(Qt::white);
      painter.drawEllipse(centre, radius * 0.8, radius * 0.8);
      break;
  }
  // A refused node keeps its bare cross even on the path.
  if (node.on_path && node.mark != TreeMark::NonPromising) {
    painter.setPen(QPen(faded(probe ? kProbePathColour : kPathColour, node.dimmed), kPathPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius + kRingGap, radius + kRingGap);
  }
  // Close around the node, so that it covers no neighbour.
  if (node.current) {
    // Drawn after the path's ring and at the same radius, so it lies over it. Its colour is not
    // faded, which keeps the current node plain to see even when dimmed.
    painter.setPen(QPen(kCurrentColour, kCurrentPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius + kRingGap, radius + kRingGap);
  }
}
