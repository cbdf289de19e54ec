// Running the image decoder program and reading the pixels it answers.
#include "WatermarkImage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>

std::string WatermarkImageDecoderPath() {
  char self[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return "jobfilter-image";
  const std::string program(self, static_cast<size_t>(length));
  return program.substr(0, program.rfind('/') + 1) + "jobfilter-image";
}

void LimitWatermarkImageDecoder() {
  alarm(kWatermarkImageSeconds);  // survives the exec
  const rlimit memory{kWatermarkImageDecoderMemory, kWatermarkImageDecoderMemory};
  ::setrlimit(RLIMIT_AS, &memory);
}

bool ReadWatermarkImage(const char* path, WatermarkImage& image) {
  image = WatermarkImage{};
  if (path == nullptr || path[0] == '\0') return false;
  const std::string decoder = WatermarkImageDecoderPath();
  int channel[2];
  if (::pipe2(channel, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(channel[0]);
    ::close(channel[1]);
    return false;
  }
  if (child == 0) {
    // Only the decoder's output goes to the pipe; _exit keeps the parent's
    // buffered job output from being flushed a second time.
    LimitWatermarkImageDecoder();
    ::signal(SIGPIPE, SIG_DFL);  // the filter ignores it; the decoder starts as any program
    if (::dup2(channel[1], STDOUT_FILENO) < 0) _exit(1);
    ::execl(decoder.c_str(), decoder.c_str(), path, static_cast<char*>(nullptr));
    _exit(1);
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
