// Reading image files.
#include "Toolkit/Image.h"

#include <iterator>

#include "System/RegularFile.h"

namespace platform {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Reads four bytes from the offset as one big-endian value; the caller must make sure at least
// four bytes remain.
int BigEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<int>((std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                          (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]});
}

}  // namespace

std::shared_ptr<const Image> Image::initWithContentsOfFile(const std::filesystem::path& file) {
  auto bytes = ReadRegularFile(file, {kMaxImageBytes});
  // A failed read gives null, as an empty file does below.
  if (!bytes) return nullptr;
  auto image = std::make_shared<Image>();
  image->path_ = file;
  image->bytes_.assign(bytes->begin(), bytes->end());
  if (image->bytes_.empty()) return nullptr;
  // PNG: signature, then the IHDR chunk whose data starts with width, height.
  const auto& b = image->bytes_;
  // Bytes 8 to 11 hold the chunk length, 12 to 15 its type, 16 to 19 the width and 20 to 23 the
  // height, so 24 bytes are needed; other files keep the size 0.
  if (b.size() >= 24 && std::equal(std::begin(kPngSignature), std::end(kPngSignature), b.begin()) &&
      std::string(b.begin() + 12, b.begin() + 16) == "IHDR") {
    image->width_ = BigEndian32(b, 16);
    image->height_ = BigEndian32(b, 20);
  }
  return image;
}

}  // namespace platform
