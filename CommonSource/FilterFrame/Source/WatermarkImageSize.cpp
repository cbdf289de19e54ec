// Reading the pixel size an image file declares, format by format.
#include "WatermarkImageSize.h"

#include <unistd.h>

#include <cstring>
#include <string>

namespace {

// Random access to the file's bytes; every read is bounds-checked.
class Bytes {
 public:
  explicit Bytes(int fd) : fd_(fd) {}
  bool Read(uint64_t offset, void* out, size_t length) const {
    return ::pread(fd_, out, length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length);
  }
  std::optional<uint32_t> Be(uint64_t offset, int size) const { return Number(offset, size, true); }
  std::optional<uint32_t> Le(uint64_t offset, int size) const { return Number(offset, size, false); }

 private:
  std::optional<uint32_t> Number(uint64_t offset, int size, bool bigEndian) const {
    unsigned char b[4];
    if (!Read(offset, b, static_cast<size_t>(size))) return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) {
      value |= uint32_t(b[bigEndian ? i : size - 1 - i]) << (8 * (size - 1 - i));
    }
    return value;
  }
  int fd_;
};

std::optional<ImageSize> Size(std::optional<uint32_t> width, std::optional<uint32_t> height) {
  if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
  return ImageSize{*width, *height};
}

// GIF: the first image descriptor after the colour table and extensions.
std::optional<ImageSize> Gif(const Bytes& file) {
  auto flags = file.Le(10, 1);
  if (!flags) return std::nullopt;
  uint64_t at = 13 + ((*flags & 0x80) ? 3u << ((*flags & 7) + 1) : 0);
  for (int blocks = 0; blocks < 100000; ++blocks) {
    auto kind = file.Le(at, 1);
    if (!kind) return std::nullopt;
    if (*kind == ',') return Size(file.Le(at + 5, 2), file.Le(at + 7, 2));
    if (*kind != '!') return std::nullopt;
    at += 2;  // past "!" and the label: then sub-blocks up to an empty one
    for (auto length = file.Le(at, 1); length && *length != 0; length = file.Le(at, 1)) {
      at += 1 + *length;
    }
    at += 1;
  }
  return std::nullopt;
}

// BMP: the old 12-byte header has 16-bit sizes, later ones signed 32-bit
// (a negative height means rows from the top).
std::optional<ImageSize> Bmp(const Bytes& file) {
  auto header = file.Le(14, 4);
  if (!header) return std::nullopt;
  if (*header == 12) return Size(file.Le(18, 2), file.Le(20, 2));
  auto width = file.Le(18, 4), height = file.Le(22, 4);
  if (!width || !height) return std::nullopt;
  auto magnitude = [](uint32_t v) { return v & 0x80000000u ? ~v + 1 : v; };
  return Size(magnitude(*width), magnitude(*height));
}

bool IsPnmSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// PNM: "P1" to "P6", then width and height as decimal text, with blanks
// and "#" comments between. (P7 files have no such header: refused.)
std::optional<ImageSize> Pnm(const Bytes& file, char kind) {
  if (kind < '1' || kind > '6') return std::nullopt;
  char text[4096];
  size_t length = 0;
  while (length < sizeof text && file.Read(length, text + length, 1)) ++length;
  size_t at = 2;
  uint32_t numbers[2];
  for (uint32_t& number : numbers) {
    for (;;) {
      while (at < length && IsPnmSpace(text[at])) ++at;
      if (at >= length || text[at] != '#') break;
      while (at < length && text[at] != '\n' && text[at] != '\r') ++at;
    }
    uint64_t value = 0;
    const size_t start = at;
    while (at < length && text[at] >= '0' && text[at] <= '9' && value <= 0xFFFFFFFFu) {
      value = value * 10 + static_cast<uint64_t>(text[at++] - '0');
    }
    if (at == start || value > 0xFFFFFFFFu) return std::nullopt;
    number = static_cast<uint32_t>(value);
  }
  return Size(numbers[0], numbers[1]);
}

// JPEG: the first start-of-frame marker among the segments.
std::optional<ImageSize> Jpeg(const Bytes& file) {
  uint64_t at = 2;
  for (int segments = 0; segments < 100000; ++segments) {
    auto mark = file.Le(at, 1);
    if (!mark || *mark != 0xFF) return std::nullopt;
    auto code = file.Le(at + 1, 1);
    while (code && *code == 0xFF) code = file.Le(++at + 1, 1);  // fill bytes
    if (!code) return std::nullopt;
    const uint32_t c = *code;
    if (c == 0x01 || (c >= 0xD0 && c <= 0xD8)) {  // markers without a length
      at += 2;
      continue;
    }
    if (c == 0xD9 || c == 0xDA) return std::nullopt;  // image data before any frame
    const bool frame = c >= 0xC0 && c <= 0xCF && c != 0xC4 && c != 0xC8 && c != 0xCC;
    if (frame) return Size(file.Be(at + 7, 2), file.Be(at + 5, 2));
    auto length = file.Be(at + 2, 2);
    if (!length || *length < 2) return std::nullopt;
    at += 2 + *length;
  }
  return std::nullopt;
}

// TIFF: ImageWidth and ImageLength of the first directory, each a SHORT or
// a LONG value.
constexpr uint32_t kTiffImageWidth = 256;
constexpr uint32_t kTiffImageLength = 257;
constexpr uint32_t kTiffShort = 3;
constexpr uint32_t kTiffLong = 4;

std::optional<ImageSize> Tiff(const Bytes& file, bool bigEndian) {
  auto number = [&](uint64_t offset, int size) { return bigEndian ? file.Be(offset, size) : file.Le(offset, size); };
  auto directory = number(4, 4);
  if (!directory) return std::nullopt;
  auto count = number(*directory, 2);
  if (!count) return std::nullopt;
  std::optional<uint32_t> width, height;
  for (uint32_t i = 0; i < *count; ++i) {
    const uint64_t entry = *directory + 2 + 12ull * i;
    auto tag = number(entry, 2), type = number(entry + 2, 2);
    if (!tag || !type) return std::nullopt;
    if (*tag != kTiffImageWidth && *tag != kTiffImageLength) continue;
    std::optional<uint32_t> value;
    if (*type == kTiffShort)
      value = number(entry + 8, 2);
    else if (*type == kTiffLong)
      value = number(entry + 8, 4);
    (*tag == kTiffImageWidth ? width : height) = value;
  }
  return Size(width, height);
}

}  // namespace

std::optional<ImageSize> DeclaredImageSize(int fd) {
  const Bytes file(fd);
  unsigned char h[16] = {};  // a shorter file leaves zeros, which no format begins with
  if (::pread(fd, h, sizeof h, 0) < 4) return std::nullopt;
  char photoCd[7] = {};
  const bool isPhotoCd = file.Read(2048, photoCd, sizeof photoCd) && std::memcmp(photoCd, "PCD_IPI", 7) == 0;

  if (std::memcmp(h, "GIF87a", 6) == 0 || std::memcmp(h, "GIF89a", 6) == 0) return Gif(file);
  if (std::memcmp(h, "BM", 2) == 0) return Bmp(file);
  if (h[0] == 0x01 && h[1] == 0xDA) return Size(file.Be(6, 2), file.Be(8, 2));  // SGI
  if (std::memcmp(h, "\x59\xA6\x6A\x95", 4) == 0) {
    return Size(file.Be(4, 4), file.Be(8, 4));  // Sun raster
  }
  if (h[0] == 'P' && h[1] >= '1' && h[1] <= '7') return Pnm(file, static_cast<char>(h[1]));
  if (isPhotoCd) return ImageSize{768, 512};  // the base image, the largest read
  if (std::memcmp(h + 8, "\0\010", 2) == 0 || std::memcmp(h + 8, "\0\030", 2) == 0) {
    return Size(file.Be(0, 2), file.Be(2, 2));  // PIX
  }
  if (std::memcmp(h, "\211PNG", 4) == 0) return Size(file.Be(16, 4), file.Be(20, 4));
  if (std::memcmp(h, "\377\330\377", 3) == 0 && h[3] >= 0xE0 && h[3] <= 0xEF) return Jpeg(file);
  if (std::memcmp(h, "MM\0\052", 4) == 0) return Tiff(file, true);
  if (std::memcmp(h, "II\052\0", 4) == 0) return Tiff(file, false);
  return std::nullopt;
}
