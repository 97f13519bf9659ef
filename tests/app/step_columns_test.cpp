#include "step_columns.h"

#include <gtest/gtest.h>

#include <string>

// The board's side comes from the window's size alone: the side's and the tree's widths, which
// grow with the text, only decide whether the side has a column of its own.
TEST(StepColumns, TheBoardKeepsItsSideAsTheTextGrowsAndTheSideMovesUnderTheTree) {
  struct Case {
    int width, height, side, tree;
    StepColumns expected;
  };
  // At 1024 wide the board takes 40 % of the width, at 700 high what the words leave.
  for (const Case c :
       {Case{1006, 702, 340, 240, {402, true}}, Case{1006, 702, 420, 240, {402, false}},
        Case{1006, 702, 340, 300, {402, false}}, Case{1006, 540, 340, 240, {300, true}},
        Case{1342, 762, 420, 300, {522, true}},
        // Too little room even for the tree: the board gives way, to a point.
        Case{700, 702, 300, 500, {194, false}}, Case{500, 702, 300, 500, {160, false}}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " side " +
                 std::to_string(c.side) + " tree " + std::to_string(c.tree));
    const StepColumnsRoom room{.width = c.width,
                               .height = c.height,
                               .under_board = 240,
                               .side = c.side,
                               .tree = c.tree,
                               .spacing = 6};
    EXPECT_EQ(lay_out_step_columns(room), c.expected);
  }
}
