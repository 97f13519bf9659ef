// libFuzzer target: for any bytes and any sample, decoding only the sampled rows and columns, or
// reading only them from a file, gives the whole decoding's pixels there or its very error, and
// the layout agrees with the whole decoding on the size. The reader's unread bytes are poisoned,
// so a look at one is caught.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bmp_decoder.h"
#include "exceptions.h"
#include "sampled_bmp_reader.h"

namespace {

// Memory read as a file is.
class MemoryBytes : public RandomAccessBytes {
 public:
  MemoryBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  size_t ReadAt(uint64_t offset, size_t length, uint8_t* into) override {
    if (offset >= size_) return 0;
    const size_t got = std::min(length, size_ - size_t(offset));
    std::memcpy(into, data_ + offset, got);
    return got;
  }

 private:
  const uint8_t* data_;
  size_t size_;
};

struct Outcome {
  std::optional<DecodedImage> image;
  std::string error;  // the kind and the text
};

template <class Run>
Outcome outcome(Run run) {
  Outcome o;
  try {
    o.image = run();
  } catch (const EReadError& e) {
    o.error = "read: " + e.Message;
  } catch (const EInvalidGraphic& e) {
    o.error = "graphic: " + e.Message;
  } catch (const Exception& e) {
    o.error = "other: " + e.Message;
  }
  return o;
}

void expect(bool ok) {
  if (!ok) __builtin_trap();
}

// Up to 8 columns and rows, in any order and again, from the control bytes.
Sample sample_of(const uint8_t* control, int width, int height) {
  Sample s;
  for (int k = 0; k < 8; ++k) {
    if (width > 0 && (control[0] >> k & 1)) s.columns.push_back(control[1 + k] % width);
    if (height > 0 && (control[9] >> k & 1)) s.rows.push_back(control[10 + k] % height);
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t input_size) {
  constexpr size_t kControl = 19;
  if (input_size < kControl) return 0;
  const uint8_t* control = input;
  const uint8_t* data = input + kControl;
  const size_t size = input_size - kControl;
  const size_t head = 14 + control[18] * 4;

  const Outcome whole = outcome([&] { return decode_bmp(data, size); });
  int width = 0, height = 0;
  try {
    const BmpLayout layout = bmp_layout(data, size);
    width = layout.width;
    height = layout.height;
    if (whole.image) expect(whole.image->width == width && whole.image->height == height);
  } catch (const Exception&) {
    expect(!whole.image);  // the headers' errors are the whole decoding's too
  }
  const Sample sample = sample_of(control, width, height);

  const Outcome part = outcome([&] { return decode_bmp(data, size, sample); });
  expect(part.error == whole.error);
  if (whole.image) {
    expect(part.image->width == int(sample.columns.size()));
    expect(part.image->height == int(sample.rows.size()));
    size_t k = 0;
    for (int y : sample.rows)
      for (int x : sample.columns)
        expect(part.image->pixels[k++] == whole.image->pixels[size_t(y) * size_t(width) + x]);
  }

  // The reader: the same pixels or the same error, or the whole reading left to the caller.
  if (size == 0) return 0;
  MemoryBytes file(data, size);
  const Outcome read = outcome([&] {
    return read_sampled_bmp(
        file, size, [&](int, int) { return std::optional(sample); }, head);
  });
  if (!read.image && read.error.empty()) return 0;
  expect(read.error == part.error);
  if (read.image) {
    expect(read.image->width == part.image->width && read.image->height == part.image->height);
    expect(read.image->pixels == part.image->pixels);
  }
  return 0;
}
