// An image read from a file. Headless: the bytes are kept for a renderer,
// and the pixel size is read from PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Image {
 public:
  // The image in the file, or null when the file cannot be read or is empty.
  static std::shared_ptr<const Image> initWithContentsOfFile(const std::filesystem::path& file);

  const std::filesystem::path& path() const { return path_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  // Pixel size for PNG files; 0 for other formats.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  std::filesystem::path path_;
  std::vector<std::uint8_t> bytes_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace platform
