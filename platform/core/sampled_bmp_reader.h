#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "bmp_decoder.h"
#include "file_reader.h"

// What to read of a picture of the given size: a sample, or none where reading it whole is
// better (it is shown at its full size).
using ChooseSample = std::function<std::optional<Sample>(int width, int height)>;

// Reads and decodes only the headers and the sampled rows of an uncompressed bitmap of `length`
// bytes; its headers and colour table must lie in its first `head_bytes`. None for a compressed
// picture, for headers that do not fit the head, where `choose` gives no sample, and for a source
// that ended early (it changed while read): reading it whole then gives what it holds. Raises
// what decode_bmp raises for the same bytes. Never uses a byte it did not read.
std::optional<DecodedImage> read_sampled_bmp(RandomAccessBytes& source, size_t length,
                                             const ChooseSample& choose, size_t head_bytes);
