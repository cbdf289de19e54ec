// jobfilter-image: decodes one watermark image for jobfilter, which runs it
// in a child process so that a damaged image can crash or hang only this
// program, never the print job.
//
// Usage: jobfilter-image FILE
// Writes to standard output the width, height and bytes per pixel (three
// native 32-bit integers), then the pixel rows from top to bottom. Exits 1
// when the file is not a regular file, cannot be read as an image, or
// declares or holds too many pixels; the declared size is checked before
// the image library sees the file.
#include <cupsfilters/image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "SchedulerMessage.h"
#include "WatermarkImage.h"
#include "WatermarkImageSize.h"

namespace {

bool WriteAll(int fd, const void* data, size_t length) {
  const char* bytes = static_cast<const char*>(data);
  while (length > 0) {
    const ssize_t written = ::write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

int Refuse(const char* path, const std::string& why) {
  // The scheduler reads this line: the path, the job's text, stays on it.
  std::fprintf(stderr, "jobfilter-image: %s: %s\n", ForSchedulerMessage(path).c_str(), why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const char* path = argv[1];

  // Only a regular file: a FIFO or a device could block or never end. The
  // image library then reads this very file, through its descriptor.
  const int file = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info {};
  if (file < 0 || ::fstat(file, &info) != 0) return Refuse(path, "cannot be opened");
  if (!S_ISREG(info.st_mode)) return Refuse(path, "not a regular file");

  // The declared size first: a small file may declare a huge image.
  const auto declared = DeclaredImageSize(file);
  if (!declared) return Refuse(path, "not an image of a known format, or its header is damaged");
  if (uint64_t(declared->width) * declared->height * 3 > kMaxWatermarkImageBytes) {
    return Refuse(path, "declares " + std::to_string(declared->width) + " x " + std::to_string(declared->height) +
                            " pixels, more than the limit");
  }

  // The image library may print; only pixels may reach the reader.
  const int out = ::dup(STDOUT_FILENO);
  const int devnull = ::open("/dev/null", O_WRONLY);
  if (out < 0 || devnull < 0 || ::dup2(devnull, STDOUT_FILENO) < 0) return 1;

  // RGB pixels, or CMYK for CMYK files, at full saturation and no hue turn.
  const std::string opened = "/proc/self/fd/" + std::to_string(file);
  cups_image_t* image = cupsImageOpen(opened.c_str(), CUPS_IMAGE_RGB_CMYK, CUPS_IMAGE_WHITE, 100, 0, nullptr);
  if (image == nullptr) return 1;
  const int32_t size[3] = {static_cast<int32_t>(cupsImageGetWidth(image)),
                           static_cast<int32_t>(cupsImageGetHeight(image)),
                           static_cast<int32_t>(cupsImageGetDepth(image))};
  const uint64_t total = uint64_t(size[0]) * uint64_t(size[1]) * uint64_t(size[2]);
  if (size[0] <= 0 || size[1] <= 0 || size[2] <= 0 || total > kMaxWatermarkImageBytes ||
      !WriteAll(out, size, sizeof size)) {
    return 1;
  }
  std::vector<cups_ib_t> row(static_cast<size_t>(size[0]) * static_cast<size_t>(size[2]));
  for (int y = 0; y < size[1]; ++y) {
    cupsImageGetRow(image, 0, y, size[0], row.data());
    if (!WriteAll(out, row.data(), row.size())) return 1;
  }
  cupsImageClose(image);
  return 0;
}
