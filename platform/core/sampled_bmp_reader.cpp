#include "sampled_bmp_reader.h"

#include <algorithm>
#include <memory>

#include "exceptions.h"

#if defined(__SANITIZE_ADDRESS__)
#define KROLOWE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KROLOWE_ASAN 1
#endif
#endif
#ifdef KROLOWE_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace {

// The buffer's bytes not read from the source are poisoned under AddressSanitizer, so that a
// decoder that looks at one is caught at once.
void mark_unread(uint8_t* at, size_t length) {
#ifdef KROLOWE_ASAN
  ASAN_POISON_MEMORY_REGION(at, length);
#else
  (void)at, (void)length;
#endif
}

bool read_into(RandomAccessBytes& source, uint64_t offset, size_t length, uint8_t* buffer) {
#ifdef KROLOWE_ASAN
  ASAN_UNPOISON_MEMORY_REGION(buffer + offset, length);
#endif
  const size_t got = source.ReadAt(offset, length, buffer + offset);
  if (got < length) mark_unread(buffer + offset + got, length - got);
  return got == length;
}

}  // namespace

std::optional<DecodedImage> read_sampled_bmp(RandomAccessBytes& source, size_t length,
                                             const ChooseSample& choose, size_t head_bytes) {
  // Left uninitialised, so that the parts never read are never touched.
  const std::unique_ptr<uint8_t[]> bytes(new uint8_t[length]);
  uint8_t* const buffer = bytes.get();
  mark_unread(buffer, length);
  struct Unpoison {
    uint8_t* at;
    size_t length;
    ~Unpoison() {  // NOLINT(modernize-use-equals-default): empty only without the sanitizer
#ifdef KROLOWE_ASAN
      ASAN_UNPOISON_MEMORY_REGION(at, length);
#endif
    }
  } unpoison{buffer, length};

  const size_t head = std::min(length, head_bytes);
  if (!read_into(source, 0, head, buffer)) return std::nullopt;
  // The layout as the head alone gives it: headers reaching past it are read whole instead.
  BmpLayout layout;
  try {
    layout = bmp_layout(buffer, head);
  } catch (const Exception&) {
    return std::nullopt;
  }
  if (layout.compressed) return std::nullopt;
  const std::optional<Sample> sample = choose(layout.width, layout.height);
  if (!sample) return std::nullopt;
  const uint64_t stride = layout.row_stride;
  // Rows that do not fit the file are refused by the decoder before it reads any.
  if (layout.pixel_offset <= length &&
      stride * uint64_t(layout.height) <= length - layout.pixel_offset) {
    for (int row : sample->rows) {
      const uint64_t at =
          layout.pixel_offset + stride * uint64_t(layout.top_down ? row : layout.height - 1 - row);
      if (at >= head && !read_into(source, at, stride, buffer)) return std::nullopt;
      if (at < head && at + stride > head &&
          !read_into(source, head, size_t(at + stride - head), buffer))
        return std::nullopt;
    }
  }
  return decode_bmp(buffer, length, *sample);
}
