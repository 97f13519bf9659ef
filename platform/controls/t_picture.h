#pragma once

#include <QImage>
#include <string>

// A bitmap in memory.
class TBitmap {
 public:
  TBitmap() = default;
  explicit TBitmap(QImage image) : image_(std::move(image)) {}
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }
  bool Empty() const { return image_.isNull(); }
  const QImage& Image() const { return image_; }
  // Reads a Windows bitmap file; an empty file gives an empty bitmap.
  void LoadFromFile(const std::string& file_name);

 private:
  QImage image_;
};

// Holds one picture, read by a reader chosen by the file's extension.
class TPicture {
 public:
  // On failure raises and keeps the picture it had.
  void LoadFromFile(const std::string& file_name);
  void Clear() { bitmap_ = TBitmap(); }
  const TBitmap& Bitmap() const { return bitmap_; }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  bool Empty() const { return bitmap_.Empty(); }

 private:
  TBitmap bitmap_;
};
