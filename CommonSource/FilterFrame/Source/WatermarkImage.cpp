#include "WatermarkImage.h"

#include <cupsfilters/image.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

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

// In the child: decode the image and send its size and pixels. Never
// returns; _exit keeps the parent's buffered job output from being flushed
// twice.
[[noreturn]] void DecodeInChild(const char* path, int out) {
  alarm(kWatermarkImageSeconds);
  // The library may print; nothing but the job may reach the job's output.
  const int devnull = ::open("/dev/null", O_WRONLY);
  if (devnull >= 0) ::dup2(devnull, STDOUT_FILENO);

  cups_image_t* image =
      cupsImageOpen(path, CUPS_IMAGE_RGB_CMYK, CUPS_IMAGE_WHITE, 100, 0, nullptr);
  if (image == nullptr) _exit(1);
  const int32_t size[3] = {static_cast<int32_t>(cupsImageGetWidth(image)),
                           static_cast<int32_t>(cupsImageGetHeight(image)),
                           static_cast<int32_t>(cupsImageGetDepth(image))};
  const uint64_t total = uint64_t(size[0]) * uint64_t(size[1]) * uint64_t(size[2]);
  if (size[0] <= 0 || size[1] <= 0 || size[2] <= 0 || total > kMaxWatermarkImageBytes ||
      !WriteAll(out, size, sizeof size)) {
    _exit(1);
  }
  std::vector<cups_ib_t> row(static_cast<size_t>(size[0]) * static_cast<size_t>(size[2]));
  for (int y = 0; y < size[1]; ++y) {
    cupsImageGetRow(image, 0, y, size[0], row.data());
    if (!WriteAll(out, row.data(), row.size())) _exit(1);
  }
  cupsImageClose(image);
  _exit(0);
}

}  // namespace

bool ReadWatermarkImage(const char* path, WatermarkImage& image) {
  image = WatermarkImage{};
  if (path == nullptr || path[0] == '\0') return false;
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return false;
  }
  if (child == 0) {
    ::close(channel[0]);
    DecodeInChild(path, channel[1]);
  }
  ::close(channel[1]);

  std::string received;
  char block[65536];
  while (received.size() <= kMaxWatermarkImageBytes + 12) {
    const ssize_t got = ::read(channel[0], block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    received.append(block, static_cast<size_t>(got));
  }
  ::close(channel[0]);
  ::kill(child, SIGKILL);  // a no-op when it has finished
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || received.size() < 12) return false;

  int32_t size[3];
  received.copy(reinterpret_cast<char*>(size), sizeof size);
  const size_t expected = size_t(size[0]) * size_t(size[1]) * size_t(size[2]);
  if (received.size() - sizeof size != expected) return false;
  image.width = size[0];
  image.height = size[1];
  image.depth = size[2];
  image.pixels = received.substr(sizeof size);
  return true;
}
