#pragma once

#include <QImage>
#include <vector>

#include "bmp_decoder.h"

// Decoded pixels as an image, without copying them.
QImage image_of(DecodedImage decoded);

// Exactly the pixels that painting `whole` into `size` without smoothing gives.
QImage reduced(const QImage& whole, QSize size);

// Which of `source` pixels painting without smoothing shows at each of `target`, as the painting
// itself maps them; the mapping of each direction depends on that direction's sizes only.
std::vector<int> painted_from(int source, int target, bool vertical);
