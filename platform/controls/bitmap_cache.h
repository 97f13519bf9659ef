#pragma once

#include <QImage>
#include <map>
#include <optional>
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
  // What one version of a file showed.
  struct Entry {
    FileIdentity identity;
    QSize size;                      // the file's picture's; empty for an empty file
    QImage whole;                    // kept when no larger than a size it was shown at
    std::map<QString, QImage> fits;  // reductions, by their size as "w x h"

    // The bitmap as shown at `target`, where this entry holds it.
    std::optional<TBitmap> Find(QSize target) const;
    // Keeps `image`, the whole picture or its reduction to `target`, and gives it as shown there.
    TBitmap Keep(const QImage& image, QSize target);
  };
  // The entry of this version of the file, if there is one; an older version's goes.
  Entry* Current(const std::string& file_name, const FileIdentity& identity);
  Entry& Add(const std::string& file_name, const FileIdentity& identity, QSize size);

  std::map<std::string, Entry> entries_;
};
