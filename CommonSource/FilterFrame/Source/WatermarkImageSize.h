// The pixel size an image file declares in its header, read without
// decoding it, so that the decoder refuses a small file that declares a huge
// image before the image library allocates for it. The formats and their
// order are those the image library recognises by their first bytes: GIF,
// BMP, SGI, Sun raster, PNM (P1 to P6), Photo CD, PIX, PNG, JPEG and TIFF.
#pragma once

#include <cstdint>
#include <optional>

struct ImageSize {
  uint32_t width = 0;
  uint32_t height = 0;
  bool operator==(const ImageSize&) const = default;
};

// The declared size of the image in the file open at `fd` (read with
// pread, from offset 0). Nothing when the file is of no known format, its
// header is cut short or damaged, or it declares a zero size.
std::optional<ImageSize> DeclaredImageSize(int fd);
