#pragma once

#include <QImage>
#include <map>
#include <string>

#include "file_reader.h"
#include "t_picture.h"

// The bitmaps read lately, by file name: what the last version read of each file showed at each
// size, used again only while the file is unchanged. A board draws the same few pictures into
// hundreds of cells; decoding a large one for each cell would cost seconds and gigabytes.
class BitmapCache {
 public:
  // The bitmap in the file, reduced to `fit` where that is smaller. Raises as reading and
  // decoding the file do; the file is opened and checked every time.
  TBitmap Load(const std::string& file_name, const FitToShown& fit);

  // The one cache of the program's pictures.
  static BitmapCache& Instance();

 private:
  struct Entry {
    FileIdentity identity;
    QSize size;
    QImage whole;                    // kept when no larger than a size it was shown at
    std::map<QString, QImage> fits;  // reductions, by their size as "w x h"
  };
  std::map<std::string, Entry> entries_;
};
