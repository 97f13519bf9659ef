#pragma once

#include <QImage>
#include <QRect>
#include <QSaveFile>
#include <QSize>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

struct GifFileType;

// An animated GIF written frame by frame as the frames are made, through giflib, so that memory
// stays the same at any length. The frames share one fixed palette, and each is written as the
// rectangle that changed since the one before. The file goes to a temporary name beside the
// target and is renamed only by Finish, so a failure or a stop leaves no file behind.
class GifAnimation {
 public:
  // Frames of `size`, each shown for `delay_cs` hundredths of a second, the last for two seconds
  // at least, so that a slide's viewer sees the end before the animation repeats.
  static constexpr int kHeldCs = 200;
  GifAnimation(const QString& file_name, QSize size, int delay_cs);
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  bool ok() const { return gif_ != nullptr; }
  // False, and the animation dropped, where the frame cannot be written.
  bool Add(const QImage& frame);
  // The same, where the frame differs from the one before only inside `changed`.
  bool Add(const QImage& frame, const QRect& changed);
  // The bytes written so far: the file is written as it goes.
  qint64 BytesWritten() const { return file_.pos(); }
  // Ends the animation and puts it in place; false where that fails.
  bool Finish();
  // Why the animation could not be written, in Polish, once it failed.
  const std::string& Error() const { return error_; }

 private:
  void drop();
  // Drops the animation, keeping why, from the system's last error, unless given.
  bool fail(std::string why = {});

  QSaveFile file_;
  GifFileType* gif_ = nullptr;
  QSize size_;
  int delay_cs_;
  std::vector<unsigned char> previous_;              // the last frame's palette indices, row by row
  QImage previous_pixels_;                           // and its colours
  std::unordered_map<QRgb, unsigned char> nearest_;  // each colour's index, once found
  bool first_ = true;
  qint64 last_delay_at_ = -1;  // where in the file the last frame's delay stands
  std::string error_;
};
