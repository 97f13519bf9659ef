/*
 * Checks the bitmap decoder on small files built in memory, so that each byte of a case can be
 * followed by hand. A BmpBuilder or the encoder makes the file, decode_bmp reads it whole or at a
 * Sample's rows and columns, and bmp_layout tells where its pixels lie. Good files must give the
 * same pixels both ways, damaged ones the same kind of error both ways, and runs that leave the
 * picture are cut at its edges.
 */
#include "bmp_decoder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bmp_builder.h"
#include "bmp_encoder.h"
#include "exceptions.h"

namespace {

// Decoded pixels are 0xAARRGGBB with full alpha, also for files that store none; K is black.
constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000;

DecodedImage decode(const std::vector<uint8_t>& file) {
  return decode_bmp(file.data(), file.size());
}

struct DecodeCase {
  const char* name;
  BmpBuilder bitmap;
  int width, height;
  std::vector<uint32_t> pixels;  // rows from the top
  struct {
    // File header, info header, masks and colour table together: 14 + 40 + 2 x 4 = 62 for two
    // colours. A core header's table has three bytes a colour: 14 + 12 + 256 x 3 = 794.
    size_t pixel_offset;
    // Rows are padded to four bytes, so three pixels of 1 bit still take 4.
    std::optional<size_t> row_stride;  // none for run-length rows, which have no fixed stride
    bool top_down, compressed;
  } layout;
};

TEST(BmpDecoder, EverySupportedKind) {
  // Pixels are written as stored, bottom row first unless the height is negative: in the first
  // case 101 is the lower row and 010 the upper. Values of 16 bits are little-endian, so 0x00,
  // 0x7C is 0x7C00, red in 5-5-5. In the RLE8 case 2, 1 is two pixels of colour 1, 0, 0 ends the
  // row, and 0, 3 copies the three indices after it, with a byte of padding; pixels no run reaches
  // come out black. In RLE4 3, 0x12 alternates the half bytes: 1, 2, 1.
  const std::vector<DecodeCase> cases = {
      {"1 bit, bottom-up",
       {.width = 3,
        .height = 2,
        .bits = 1,
        .palette = {0x000000, 0xFFFFFF},
        .pixels = {0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0}},
       3,
       2,
       {K, W, K, W, K, W},
       {62, 4, false, false}},
      {"4 bits, short colour table",
       {.width = 3,
        .height = 1,
        .bits = 4,
        .colours_used = 3,
        .palette = {0xFF0000, 0x00FF00, 0x0000FF},
        .pixels = {0x01, 0x20, 0, 0}},
       3,
       1,
       {R, G, B},
       {66, 4, false, false}},
      {"8 bits, top-down",
       {.width = 2,
        .height = -2,
        .bits = 8,
        .colours_used = 2,
        .palette = {0xFF0000, 0x0000FF},
        .pixels = {0, 1, 0, 0, 1, 0, 0, 0}},
       2,
       2,
       {R, B, B, R},
       {62, 4, true, false}},
      {"16 bits, 5-5-5",
       {.width = 2, .height = 1, .bits = 16, .pixels = {0x00, 0x7C, 0x1F, 0x00}},
       2,
       1,
       {R, B},
       {54, 4, false, false}},
      {"16 bits, 5-6-5 bit fields",
       {.width = 2,
        .height = 1,
        .bits = 16,
        .compression = 3,
        .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = {0xE0, 0x07, 0x00, 0xF8}},
       2,
       1,
       {G, R},
       {66, 4, false, false}},
      {"24 bits with row padding",
       {.width = 1, .height = 2, .bits = 24, .pixels = {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}},
       1,
       2,
       {R, B},
       {54, 4, false, false}},
      {"32 bits",
       {.width = 2, .height = 1, .bits = 32, .pixels = {0, 0xFF, 0, 0x12, 0xFF, 0, 0, 0}},
       2,
       1,
       {G, B},
       {54, 8, false, false}},
      {"V4 header with masks",
       {.header_size = 108,
        .width = 1,
        .height = 1,
        .bits = 32,
        .compression = 3,
        .masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0},
        .pixels = {0, 0xFF, 0, 0}},
       1,
       1,
       {R},
       {122, 4, false, false}},
      {"V5 header",
       {.header_size = 124, .width = 1, .height = 1, .bits = 24, .pixels = {0, 0xFF, 0, 0}},
       1,
       1,
       {G},
       {138, 4, false, false}},
      {"core header",
       {.header_size = 12,
        .width = 2,
        .height = 1,
        .bits = 8,
        .palette = std::vector<uint32_t>(256, 0x0000FF),
        .pixels = {0, 0, 0, 0}},
       2,
       1,
       {B, B},
       {794, 4, false, false}},
      {"RLE8: run, end of line, absolute run, end of bitmap",
       {.width = 4,
        .height = 2,
        .bits = 8,
        .compression = 1,
        .colours_used = 3,
        .palette = {0x000000, 0xFF0000, 0x0000FF},
        .pixels = {2, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 1}},
       4,
       2,
       {B, R, B, K, R, R, K, K},
       {66, std::nullopt, false, true}},
      {"RLE4",
       {.width = 4,
        .height = 1,
        .bits = 4,
        .compression = 2,
        .colours_used = 3,
        .palette = {0x000000, 0xFF0000, 0x00FF00},
        .pixels = {3, 0x12, 0, 1}},
       4,
       1,
       {R, G, R, K},
       {66, std::nullopt, false, true}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = c.bitmap.build();
    const DecodedImage image = decode(file);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.pixels, c.pixels);

    // Some pixels only, in any order and again: those of the whole picture.
    const BmpLayout layout = bmp_layout(file.data(), file.size());
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.height, c.height);
    EXPECT_EQ(layout.pixel_offset, c.layout.pixel_offset);
    if (c.layout.row_stride) {
      EXPECT_EQ(layout.row_stride, *c.layout.row_stride);
    }
    EXPECT_EQ(layout.top_down, c.layout.top_down);
    EXPECT_EQ(layout.compressed, c.layout.compressed);
    // The bottom row is asked for twice around the top one, and the columns run from right to left
    // with column 0 repeated, so a decoder that sorts or merges them fails.
    Sample sample{{}, {c.height - 1, 0, c.height - 1}};
    for (int x = c.width - 1; x >= 0; --x) sample.columns.push_back(x);
    sample.columns.push_back(0);
    const DecodedImage part = decode_bmp(file.data(), file.size(), sample);
    std::vector<uint32_t> expected;
    for (int y : sample.rows)
      for (int x : sample.columns) expected.push_back(c.pixels[size_t(y * c.width + x)]);
    // Repeats count in the size: a 3 x 2 picture gives 4 columns and 3 rows.
    EXPECT_EQ(part.width, int(sample.columns.size()));
    EXPECT_EQ(part.height, int(sample.rows.size()));
    EXPECT_EQ(part.pixels, expected);
  }
}

TEST(BmpDecoder, ReadsWhatTheEncoderWrites) {
  const std::vector<uint32_t> pixels = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203};
  const DecodedImage image = decode(encode_bmp24(3, 2, pixels));
  // The encoder takes colours without alpha; the order of rows must survive the file's padding, as
  // three pixels take 9 bytes of a 12-byte row.
  for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(image.pixels[i], 0xFF000000 | pixels[i]);
}

// Decoding the file whole and decoding one pixel of it fail alike.
template <class Error>
void expect_error(const std::vector<uint8_t>& file, const std::string& message_start) {
  // A sample must not hide damage elsewhere in the file: pixel 0, 0 alone has to raise the same
  // error type.
  for (bool whole : {true, false}) {
    try {
      if (whole) {
        decode(file);
      } else {
        decode_bmp(file.data(), file.size(), Sample{{0}, {0}});
      }
      // Reached only when nothing was thrown. An error of another type passes the handler below
      // and fails the test through GoogleTest.
      ADD_FAILURE() << "decoded " << (whole ? "whole" : "one pixel");
    } catch (const Error& e) {
      EXPECT_EQ(e.Message.substr(0, message_start.size()), message_start);
    }
  }
}

TEST(BmpDecoder, DamagedFiles) {
  const std::vector<uint8_t> good =
      BmpBuilder{.width = 2, .height = 2, .pixels = std::vector<uint8_t>(16)}.build();
  // One byte less than the 14-byte file header; the next cut, at 30, falls inside the info header.
  expect_error<EReadError>(std::vector<uint8_t>(good.begin(), good.begin() + 13),
                           "Stream read error");
  expect_error<EReadError>(std::vector<uint8_t>(good.begin(), good.begin() + 30),
                           "Stream read error");
  std::vector<uint8_t> unsigned_file = good;
  unsigned_file[0] = 'X';
  expect_error<EInvalidGraphic>(unsigned_file, "Bitmap image is not valid");
  // A whole file header and nothing more: the signature has to be refused before the missing info
  // header is noticed.
  expect_error<EInvalidGraphic>(std::vector<uint8_t>(14, 'x'), "Bitmap image is not valid");

  // 65536 x 65536 is 2^32 pixels, which would wrap to 0 in 32 bits, while 1 << 20 by 1 breaks the
  // limit on a side with few pixels. Two rows of four bytes need 8, so 7 are too few. A data
  // offset of 54 leaves no room for a colour table after the headers, and 0, 8 promises eight
  // indices where two follow.
  const std::vector<std::pair<const char*, BmpBuilder>> damaged = {
      {"unknown header size", {.header_size = 20}},
      {"no width", {.width = 0, .pixels = {0, 0, 0, 0}}},
      {"more pixels than the limit", {.width = 65536, .height = 65536}},
      {"dimension beyond the limit", {.width = 1 << 20, .height = 1}},
      {"pixels cut short", {.width = 4, .height = 4, .pixels = {1, 2, 3}}},
      {"pixels one row short", {.width = 1, .height = 2, .pixels = {1, 2, 3, 0}}},
      {"pixels one byte short", {.width = 1, .height = 2, .pixels = {1, 2, 3, 0, 4, 5, 6}}},
      {"colour table cut short",
       {.width = 1, .height = 1, .bits = 8, .palette = {}, .data_offset = 54}},
      {"unsupported bits", {.bits = 7, .pixels = {0, 0, 0, 0}}},
      {"unsupported compression", {.compression = 4, .pixels = {0, 0, 0, 0}}},
      {"RLE8 at 4 bits", {.bits = 4, .compression = 1, .palette = std::vector<uint32_t>(16)}},
      {"compressed rows from the top",
       {.height = -1,
        .bits = 8,
        .compression = 1,
        .palette = std::vector<uint32_t>(256),
        .pixels = {0, 1}}},
      {"absolute run past the end",
       {.width = 8,
        .height = 1,
        .bits = 8,
        .compression = 1,
        .palette = std::vector<uint32_t>(256),
        .pixels = {0, 8, 1, 2}}},
  };
  for (const auto& [name, bitmap] : damaged) {
    SCOPED_TRACE(name);
    expect_error<EInvalidGraphic>(bitmap.build(), "Bitmap image is not valid: ");
  }
}

TEST(BmpDecoder, RunsLeavingTheImageAreClipped) {
  // A run longer than the row, a delta past the bottom and a stream without its end marker.
  const BmpBuilder bitmap{.width = 2,
                          .height = 2,
                          .bits = 8,
                          .compression = 1,
                          .colours_used = 2,
                          .palette = {0x000000, 0xFF0000},
                          .pixels = {9, 1, 0, 2, 0, 9, 5, 1}};
  const DecodedImage image = decode(bitmap.build());
  // The run of nine fills the two pixels of the bottom row and loses the rest. The delta 0, 2, 0,
  // 9 then moves nine rows on, so the run of five lands outside and the top row stays black.
  EXPECT_EQ(image.pixels, (std::vector<uint32_t>{K, K, R, R}));
}

}  // namespace
