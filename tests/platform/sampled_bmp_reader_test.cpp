/*
 * Reads just the parts of a bitmap file that a sample needs and compares the result with decoding
 * the whole file. An in-memory file counts the bytes it delivers and can end early, which makes
 * both the savings and a shrinking file testable. An empty result means the picture is left to the
 * whole reading, while an exception means the data itself is bad.
 */
#include "sampled_bmp_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bmp_builder.h"
#include "exceptions.h"

namespace {

// A file in memory that may end early from some offset on, as one shrinking while it is read;
// it counts the bytes read.
class ShrinkingBytes : public RandomAccessBytes {
 public:
  ShrinkingBytes(std::vector<uint8_t> bytes, size_t ends_at)
      : bytes_(std::move(bytes)), ends_at_(ends_at) {}
  // Delivers fewer bytes than asked, or none, past the end. The early return also keeps the
  // unsigned subtraction below from wrapping round.
  size_t ReadAt(uint64_t offset, size_t length, uint8_t* into) override {
    const size_t end = std::min(bytes_.size(), ends_at_);
    if (offset >= end) return 0;
    const size_t got = std::min(length, end - size_t(offset));
    std::copy_n(bytes_.begin() + std::ptrdiff_t(offset), got, into);
    read += got;
    return got;
  }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  size_t read = 0;

 private:
  std::vector<uint8_t> bytes_;
  size_t ends_at_;
};

// A 24-bit picture whose every pixel tells its place.
std::vector<uint8_t> numbered(int width, int height) {
  BmpBuilder b{.width = width, .height = height};
  // Bitmap rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16. A negative
  // height marks top-down rows, so sizes use its absolute value.
  const int stride = (width * 3 + 3) / 4 * 4;
  b.pixels.assign(size_t(stride) * size_t(std::abs(height)), 0);
  for (int y = 0; y < std::abs(height); ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &b.pixels[size_t(y * stride + x * 3)];
      p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = 0x55;
    }
  return b.build();
}

// Both lists repeat a value and run out of order, so neither sorted nor distinct places may be
// assumed. All lie within the 32 by 32 test picture.
const Sample kSample{{0, 7, 31, 7}, {1, 30, 30, 5}};

// An empty result stands for no exception; exceptions of other types pass through.
std::string error_of(const std::function<void()>& run) {
  try {
    run();
  } catch (const Exception& e) {
    return e.Message;
  }
  return "";
}

TEST(SampledBmpReader, ReadsTheHeadAndTheSampledRowsOnly) {
  for (int height : {32, -32}) {  // bottom-up and top-down
    SCOPED_TRACE(height);
    ShrinkingBytes file(numbered(32, height), SIZE_MAX);
    const size_t length = file.bytes().size();
    const std::optional<DecodedImage> part = read_sampled_bmp(
        file, length, [](int, int) { return kSample; }, 64);
    ASSERT_TRUE(part.has_value());
    EXPECT_EQ(part->pixels, decode_bmp(file.bytes().data(), length, kSample).pixels);
    // The head of 64 bytes and three rows of 96 make 352, while a quarter of the 3072 pixel bytes
    // alone is 768.
    EXPECT_LT(file.read, length / 4) << "more than the head and three rows";
  }
}

TEST(SampledBmpReader, WhatItLeavesToTheWholeReading) {
  const std::vector<uint8_t> bytes = numbered(32, 32);
  struct Case {
    const char* what;
    size_t ends_at, head;
    std::optional<Sample> sample;
  };
  const Case cases[] = {
      {"a file that shrinks after its head", 200, 64, kSample},
      {"a file that shrinks inside its head", 40, 64, kSample},
      {"headers longer than the head", SIZE_MAX, 20, kSample},
      {"a picture shown whole", SIZE_MAX, 64, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShrinkingBytes file(bytes, c.ends_at);
    // The length passed is the full one even where the file ends sooner, so shrinking shows up
    // just as a short read.
    EXPECT_FALSE(read_sampled_bmp(
                     file, bytes.size(), [&](int, int) { return c.sample; }, c.head)
                     .has_value());
  }
  BmpBuilder rle{.width = 4, .height = 1, .bits = 8, .compression = 1, .palette = {0, 0xFF}};
  // A run of four pixels of colour 1, then the end-of-bitmap mark. The 4096 byte head below covers
  // the whole file, so its size is not what prevents the sampled reading.
  rle.pixels = {4, 1, 0, 1};
  const std::vector<uint8_t> compressed = rle.build();
  ShrinkingBytes file(compressed, SIZE_MAX);
  EXPECT_FALSE(read_sampled_bmp(
                   file, compressed.size(),
                   [](int, int) {
                     return Sample{{0}, {0}};
                   },
                   4096)
                   .has_value())
      << "run-length rows are decoded only whole";
}

TEST(SampledBmpReader, PixelsCutShortFailAsTheWholeDecodingDoes) {
  std::vector<uint8_t> bytes = numbered(32, 32);
  // Unlike the shrinking files above, this one is short from the start and its stated length
  // agrees, so the outcome is an error, not an empty result.
  bytes.resize(bytes.size() - 10);
  ShrinkingBytes file(bytes, SIZE_MAX);
  const std::string sampled = error_of([&] {
    read_sampled_bmp(
        file, bytes.size(), [](int, int) { return kSample; }, 64);
  });
  // Without this check, two readings that both succeed would compare as equal empty strings.
  EXPECT_FALSE(sampled.empty());
  EXPECT_EQ(sampled, error_of([&] { decode_bmp(bytes.data(), bytes.size()); }));
}

}  // namespace
