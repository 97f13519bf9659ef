// The stops a teacher adds, moves, notes and walks through, and what counts as a change.
#include "lesson_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lesson_file.h"

namespace {

// Reduces the stops to their node numbers, so that one comparison checks both content and order.
// The nodes used here fit in 64 bits.
std::vector<uint64_t> nodes(const LessonEditor& editor) {
  std::vector<uint64_t> nodes;
  for (const LessonStop& stop : editor.lesson().stops) nodes.push_back(uint64_t(stop.node));
  return nodes;
}

}  // namespace

TEST(LessonEditor, StopsAreAddedAfterTheCurrentOneMovedAndRemoved) {
  LessonEditor editor;
  EXPECT_FALSE(editor.changed());
  editor.AddStop(27);
  editor.AddStop(40);
  // The added stop becomes current, so without this step 3 would land after 40 instead of between
  // 27 and 40.
  editor.GoToStop(0);
  editor.AddStop(3);  // after the first
  EXPECT_EQ(nodes(editor), (std::vector<uint64_t>{27, 3, 40}));
  EXPECT_EQ(editor.current(), 1u);
  EXPECT_TRUE(editor.changed());
  // True moves a stop towards the start, false towards the end.
  editor.MoveStop(1, true);
  EXPECT_EQ(nodes(editor), (std::vector<uint64_t>{3, 27, 40}));
  EXPECT_EQ(editor.current(), 0u) << "the current stop moves with it";
  editor.MoveStop(0, true);
  editor.MoveStop(2, false);
  EXPECT_EQ(nodes(editor), (std::vector<uint64_t>{3, 27, 40})) << "nothing past an end";
  // The removed stop was the current one, and no neighbour takes its place.
  editor.RemoveStop(0);
  EXPECT_EQ(nodes(editor), (std::vector<uint64_t>{27, 40}));
  EXPECT_FALSE(editor.current());
  // From stop to stop, and no further than the ends.
  EXPECT_EQ(editor.StepStop(true), 0u);
  // With no current stop, a step forward begins at the first. A step past an end gives nothing and
  // keeps the place: after the failed step from 1, stepping back gives 0.
  EXPECT_EQ(editor.StepStop(true), 1u);
  EXPECT_FALSE(editor.StepStop(true));
  EXPECT_EQ(editor.StepStop(false), 0u);
  EXPECT_FALSE(editor.StepStop(false));
}

TEST(LessonEditor, ANoteIsKeptAsTheFileCanHoldIt) {
  LessonEditor editor;
  editor.AddStop(5);
  // No value means the note was taken. The Windows line ending becomes a single line break and the
  // tab a space, so the note survives the file unchanged.
  EXPECT_FALSE(editor.SetNote(0, "Ślepy zaułek:\r\n\tkolumna zajęta."));
  EXPECT_EQ(editor.lesson().stops[0].note, "Ślepy zaułek:\n kolumna zajęta.");
  EXPECT_EQ(read_lesson(lesson_text(editor.lesson())).lesson, editor.lesson());
  // Nine line breaks exceed eight lines however the last, empty one is counted.
  EXPECT_EQ(editor.SetNote(0, std::string(9, '\n')),
            "Notatka przystanku ma najwyżej 8 wierszy i 600 bajtów.");
  EXPECT_EQ(editor.SetNote(0, "dzwonek\a"), "Notatka przystanku może mieć tylko zwykły tekst.");
  EXPECT_EQ(editor.lesson().stops[0].note, "Ślepy zaułek:\n kolumna zajęta.") << "as it was";
  // One stop is there already, so counting from 1 adds 199 and fills the lesson to its 200.
  for (size_t k = 1; k < kMostLessonStops; ++k) editor.AddStop(1);
  EXPECT_EQ(editor.AddStop(1), "Lekcja ma już 200 przystanków, najwięcej, ile może.");
}

TEST(LessonEditor, TheWindowsPlaceIsAChangeOnlyWhereItDiffers) {
  LessonEditor editor;
  Lesson opened;
  opened.n = 4;
  opened.stops = {{27, "Rozwiązanie."}};
  // The opened lesson becomes the state that later changes are measured against.
  editor.Opened(opened);
  Lesson place = opened;
  place.stops.clear();  // the window knows nothing of the stops
  editor.SetPlace(place);
  EXPECT_FALSE(editor.changed());
  EXPECT_EQ(editor.lesson().stops.size(), 1u);
  // Unlike the cleared stops, a different node is part of the window's place, so it counts as a
  // change until saved.
  place.node = 9;
  editor.SetPlace(place);
  EXPECT_TRUE(editor.changed());
  EXPECT_EQ(editor.lesson().node, BigCount(9));
  editor.Saved();
  EXPECT_FALSE(editor.changed());
}
