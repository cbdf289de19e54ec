// Reading the watermark image. The image library runs in its own program,
// jobfilter-image, next to jobfilter, with a time limit: on damaged files it
// has been seen to crash, abort or hang, and none of that may take the
// print job with it.
#pragma once

#include <cstddef>
#include <string>

struct WatermarkImage {
  int width = 0;
  int height = 0;
  int depth = 0;       // bytes per pixel
  std::string pixels;  // rows from top to bottom, width * depth bytes each
};

inline constexpr size_t kMaxWatermarkImageBytes = 128u << 20;
inline constexpr unsigned kWatermarkImageSeconds = 30;
// The decoder's whole address space (program, libraries and the image
// library's tiles) is held to the pixel cap: a damaged file cannot make the
// image library take more. A file at the cap needs well under half of it.
inline constexpr size_t kWatermarkImageDecoderMemory = kMaxWatermarkImageBytes;

// Puts the calling process under the decoder's limits: the time limit and
// the address space limit, both for good (the decoder cannot raise them).
// Called in the child between fork and exec.
void LimitWatermarkImageDecoder();

// The decoder program: jobfilter-image in the folder of the running program.
std::string WatermarkImageDecoderPath();

// Reads the image at `path` as RGB (or CMYK for CMYK files) pixels. False,
// with `image` left empty, when the file cannot be read whole in time or
// within the decoder's memory, is not a regular file, or declares or holds
// more than kMaxWatermarkImageBytes of pixels (the declared size is checked
// before anything is decoded).
bool ReadWatermarkImage(const char* path, WatermarkImage& image);
