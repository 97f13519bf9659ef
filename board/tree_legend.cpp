/*
 * Paints the legend under the tree from one table, kItems, which also supplies the screen reader's
 * description and the tooltip. The flow method places the items line by line for a given width;
 * heightForWidth and paintEvent both use it, so the height promised to a layout is the height
 * painted. Sizes derive from the widget's font, and a font change therefore asks for a new layout.
 * The marks are drawn by paint_tree_mark, as in the tree itself.
 */
#include "tree_legend.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "shown_text.h"
#include "tree_marks.h"

namespace {

struct Item {
  TreeMark mark;
  bool current;
  bool fold;          // a △ count rather than a node
  const char* words;  // beside the mark
  const char* heard;  // the mark and its words, as a screen reader says them
};

// The order here is the order shown and heard. The fold's row has a mark only to fill the field,
// as painting takes the △ branch for it.
const Item kItems[] = {
    {TreeMark::Promising, true, false, I18N_NOOP("sprawdzany teraz"),
     I18N_NOOP("bursztynowy pierścień: węzeł sprawdzany teraz")},
    {TreeMark::Promising, false, false, I18N_NOOP("obiecujący"),
     I18N_NOOP("niebieskie koło: węzeł obiecujący")},
    {TreeMark::NonPromising, false, false, I18N_NOOP("nieobiecujący"),
     I18N_NOOP("czerwony krzyżyk: węzeł nieobiecujący")},
    {TreeMark::Solution, false, false, I18N_NOOP("rozwiązanie"),
     I18N_NOOP("zielony romb: rozwiązanie")},
    {TreeMark::ToCome, false, false, I18N_NOOP("do sprawdzenia"),
     I18N_NOOP("puste kółko: węzeł do sprawdzenia")},
    {TreeMark::ToCome, false, true, I18N_NOOP("węzłów w zwiniętych gałęziach"),
     I18N_NOOP("trójkąt z liczbą: tyle węzłów w zwiniętych gałęziach")},
};

constexpr int kGap = 6, kItemGap = 14;

}  // namespace

TreeLegend::TreeLegend(QWidget* parent) : QWidget(parent) {
  setObjectName("tree_legend");
  setAccessibleName(qi18n("Legenda drzewa"));
  QString description;
  // The first item stands alone and each later one is joined by a semicolon, through translated
  // patterns so that a language may change the punctuation. The full stop is added after the loop.
  for (const Item& item : kItems)
    description = description.isEmpty()
                      ? QString(translated(item.heard))
                      : qi18n("%1; %2", description.toStdString(), translated(item.heard));
  setAccessibleDescription(qi18n("%1.", description.toStdString()));
  setToolTip(accessibleDescription());
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// A little smaller than the window's text, as the tree's own labels are, and growing with it.
QFont TreeLegend::small_font() const {
  QFont small = font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  return small;
}

int TreeLegend::mark_side() const {
  return QFontMetrics(small_font()).height();
}

int TreeLegend::item_width(int item) const {
  const Item& shown = kItems[item];
  // Must measure the same sample count and gap that paintEvent draws, or the words would be cut
  // short or drift from their mark.
  const int mark = shown.fold ? QFontMetrics(small_font()).horizontalAdvance("△ 12") : mark_side();
  return mark + kGap + QFontMetrics(small_font()).horizontalAdvance(translated(shown.words));
}

std::vector<TreeLegend::Placed> TreeLegend::flow(int width) const {
  std::vector<Placed> placed;
  const int line = std::max(mark_side(), QFontMetrics(small_font()).lineSpacing());
  int x = 0, y = 0;
  for (int k = 0; k < int(std::size(kItems)); ++k) {
    const int wide = item_width(k);
    // An item at the start of a line stays there even when wider than the line, so no empty line
    // appears. At width 200, items of 90 and 80 take 0 to 90 and 104 to 184; a third of 70 would
    // start at 198 and goes to the next line.
    if (x > 0 && x + wide > width) {
      x = 0;
      y += line;
    }
    placed.push_back({k, QRect(x, y, wide, line)});
    x += wide + kItemGap;
  }
  return placed;
}

int TreeLegend::heightForWidth(int width) const {
  const std::vector<Placed> placed = flow(width);
  // QRect's bottom is one less than top plus height, hence the 1: two lines of 15 end at 29 and
  // need 30. The table is never empty, so there is a last item.
  return placed.back().rect.bottom() + 1;
}

QSize TreeLegend::sizeHint() const {
  const int widest = 2 * item_width(0);
  return {widest, heightForWidth(widest)};
}

QSize TreeLegend::minimumSizeHint() const {
  int widest = 0;
  // The widest single item is the least width at which every item's words fit; below it, they are
  // cut.
  for (int k = 0; k < int(std::size(kItems)); ++k) widest = std::max(widest, item_width(k));
  return {widest, heightForWidth(widest)};
}

void TreeLegend::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(event);
}

void TreeLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(small_font());
  const int side = mark_side();
  for (const Placed& placed : flow(width())) {
    const Item& item = kItems[placed.item];
    const QRect& at = placed.rect;
    int words_left = at.left() + side + kGap;
    if (item.fold) {
      painter.setPen(palette().color(QPalette::WindowText));
      const QString count = "△ 12";
      painter.drawText(QRect(at.left(), at.top(), at.width(), at.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, count);
      words_left = at.left() + QFontMetrics(small_font()).horizontalAdvance(count) + kGap;
    } else {
      TreeNode node;
      node.mark = item.mark;
      node.current = item.current;
      // A radius of 0.3 of the side leaves room within the text's height for the current node's
      // ring and the larger diamond.
      paint_tree_mark(painter, node, QPointF(at.left() + side / 2.0, at.center().y() + 0.5),
                      side * 0.3, false);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(words_left, at.top(), at.right() - words_left + 1, at.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, translated(item.words));
  }
}
