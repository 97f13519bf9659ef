// libFuzzer target: any bytes given to the lesson reader are read or refused in words, and a
// lesson read writes out as a file that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "lesson_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const LessonRead read = read_lesson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.lesson) {
    if (read.error.empty()) __builtin_trap();
    return 0;
  }
  const LessonRead again = read_lesson(lesson_text(*read.lesson));
  if (!again.lesson || !(*again.lesson == *read.lesson)) __builtin_trap();
  return 0;
}
