#include "picture_folder.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "bmp_encoder.h"

PictureFolder::PictureFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "krolowe-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
  path_ = pattern;
  previous_ = std::filesystem::current_path().string();
  write_solid("pole_biale.bmp", 8, 8, kWhiteSquare);
  write_solid("pole_szare.bmp", 8, 8, kGreySquare);
  write_solid("krolowa_biala.bmp", 8, 8, kWhiteQueen);
  write_solid("krolowa_szara.bmp", 8, 8, kGreyQueen);
  std::filesystem::current_path(path_);
}

PictureFolder::~PictureFolder() {
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void PictureFolder::write(const std::string& name, const std::vector<uint8_t>& bytes) const {
  const std::string file = path_ + "/" + name;
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  // The file system's clock may not tick between two quick writes of one size: a time of its own
  // for every write tells each version from the last, as the program expects of a real edit.
  static int writes = 0;
  std::filesystem::last_write_time(
      file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++writes));
}

void PictureFolder::write_solid(const std::string& name, int width, int height,
                                uint32_t colour) const {
  write(name, encode_bmp24(width, height, std::vector<uint32_t>(size_t(width * height), colour)));
}

void PictureFolder::remove(const std::string& name) const {
  std::filesystem::remove_all(path_ + "/" + name);
}
