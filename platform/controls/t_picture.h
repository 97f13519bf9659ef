#pragma once

#include <QImage>
#include <functional>
#include <string>

// The size in device pixels a picture of the given size is shown at.
using FitToShown = std::function<QSize(QSize picture)>;

// A bitmap in memory. Its pixels may be kept reduced to the size they are shown at; its width
// and height stay those of the file.
class TBitmap {
 public:
  TBitmap() = default;
  TBitmap(QImage image, QSize size) : image_(std::move(image)), size_(size) {}
  int Width() const { return size_.width(); }
  int Height() const { return size_.height(); }
  bool Empty() const { return image_.isNull(); }
  // The pixels to paint: the file's, or fewer that paint the same at the size shown.
  const QImage& Image() const { return image_; }
  // Reads a Windows bitmap file; an empty file gives an empty bitmap. A picture larger than
  // `fit` says is kept reduced to that size.
  void LoadFromFile(const std::string& file_name, const FitToShown& fit = {});

 private:
  QImage image_;
  QSize size_;
};

// Holds one picture, read by a reader chosen by the file's extension.
class TPicture {
 public:
  // On failure raises and keeps the picture it had.
  void LoadFromFile(const std::string& file_name, const FitToShown& fit = {});
  void Clear() { bitmap_ = TBitmap(); }
  const TBitmap& Bitmap() const { return bitmap_; }
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  bool Empty() const { return bitmap_.Empty(); }

 private:
  TBitmap bitmap_;
};
