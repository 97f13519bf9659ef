// libFuzzer target: any bytes given to the bitmap decoder either decode or raise its errors.
#include <cstddef>
#include <cstdint>

#include "bmp_decoder.h"
#include "exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const DecodedImage image = decode_bmp(data, size);
    if (image.pixels.size() != size_t(image.width) * size_t(image.height)) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
