#include "gif_animation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QImage frame_with_square(int at) {
  QImage frame(64, 48, QImage::Format_RGB32);
  frame.fill(Qt::white);
  QPainter(&frame).fillRect(at, 8, 16, 16, Qt::black);
  return frame;
}

// Written frame by frame, read back by Qt's own GIF reader: every frame whole, at its delay (the
// last held for two seconds),
// whether each frame is looked at whole or only where the caller says it changed.
TEST(GifAnimation, FramesReadBackWithTheirDelayAndPixels) {
  for (const bool hinted : {false, true}) {
    QTemporaryDir folder;
    const QString file = folder.filePath("ruch.gif");
    GifAnimation animation(file, {64, 48}, 25);
    ASSERT_TRUE(animation.ok());
    int previous = 0;
    for (int at : {0, 16, 16, 32}) {
      const QRect changed = QRect(previous, 8, 16, 16).united(QRect(at, 8, 16, 16));
      ASSERT_TRUE(hinted ? animation.Add(frame_with_square(at), changed)
                         : animation.Add(frame_with_square(at)));
      previous = at;
    }
    EXPECT_FALSE(QFile::exists(file)) << "not before it is whole";
    ASSERT_TRUE(animation.Finish());
    QImageReader reader(file);
    ASSERT_TRUE(reader.supportsAnimation());
    EXPECT_EQ(reader.imageCount(), 4);
    EXPECT_EQ(reader.loopCount(), -1) << "played again and again";
    int shown = 0;
    for (int at : {0, 16, 16, 32}) {
      const QImage frame = reader.read();
      ASSERT_FALSE(frame.isNull());
      // The last frame is held for two seconds before the animation starts again.
      EXPECT_EQ(reader.nextImageDelay(), ++shown < 4 ? 250 : 2000) << shown;
      EXPECT_EQ(frame.size(), QSize(64, 48));
      for (int x : {0, 16, 32, 48})
        EXPECT_EQ(frame.pixelColor(x + 8, 16) == Qt::black, x == at)
            << "square at " << at << (hinted ? ", hinted" : "");
      EXPECT_EQ(frame.pixelColor(8, 40), Qt::white);
    }
  }
}

TEST(GifAnimation, AStoppedOrFailedAnimationLeavesNoFile) {
  QTemporaryDir folder;
  const QString file = folder.filePath("przerwana.gif");
  {
    GifAnimation animation(file, {64, 48}, 25);
    ASSERT_TRUE(animation.Add(frame_with_square(0)));
  }  // dropped unfinished, as Przerwij drops it
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty()) << "no temporary file left";
  // An existing file survives an export that cannot be finished.
  QFile kept(folder.filePath("stara.gif"));
  ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
  kept.write("stara");
  kept.close();
  {
    GifAnimation animation(folder.filePath("stara.gif"), {64, 48}, 25);
    ASSERT_TRUE(animation.Add(frame_with_square(0)));
  }
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), "stara");
  GifAnimation nowhere(folder.filePath("brak/x.gif"), {64, 48}, 25);
  EXPECT_FALSE(nowhere.ok());
  EXPECT_FALSE(nowhere.Add(frame_with_square(0)));
  EXPECT_FALSE(nowhere.Finish());
}

}  // namespace
