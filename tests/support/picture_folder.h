#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A temporary folder made the working directory, holding the board's four pictures as solid
// colours; the previous working directory is restored at the end.
class PictureFolder {
 public:
  static constexpr uint32_t kWhiteSquare = 0xFFFF00;
  static constexpr uint32_t kGreySquare = 0x00C0C0;
  static constexpr uint32_t kWhiteQueen = 0xFF00FF;
  static constexpr uint32_t kGreyQueen = 0x0000FF;

  PictureFolder();
  ~PictureFolder();
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  const std::string& path() const { return path_; }
  void write(const std::string& name, const std::vector<uint8_t>& bytes) const;
  void write_solid(const std::string& name, int width, int height, uint32_t colour) const;
  void remove(const std::string& name) const;

 private:
  std::string path_;
  std::string previous_;
};
