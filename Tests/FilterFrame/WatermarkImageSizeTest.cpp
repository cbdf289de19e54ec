// The image size read from file headers before the decoder runs, and the
// decoder's limits.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "WatermarkImage.h"
#include "WatermarkImageSize.h"

namespace {

// Writes the bytes into an anonymous in-memory file, so DeclaredImageSize gets a real descriptor
// without touching the file system. A short write only fails the current case.
std::optional<ImageSize> SizeOf(const std::string& bytes) {
  // MFD_CLOEXEC keeps the descriptor out of any program a forked child execs.
  const int fd = memfd_create("image", MFD_CLOEXEC);
  EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  const auto size = DeclaredImageSize(fd);
  close(fd);
  return size;
}

// Writes the low n bytes of v with the most significant first: Be(1200, 2) gives 0x04 0xB0, since
// 1200 = 4 × 256 + 176.
std::string Be(uint32_t v, int n) {
  std::string out;
  for (int i = n - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}
// Writes the same bytes least significant first: Le(300, 2) gives 0x2C 0x01, since 300 = 256 + 44.
std::string Le(uint32_t v, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}
// Fills header fields that the size reader must step over.
std::string Zeros(size_t n) { return std::string(n, '\0'); }

// Each case pairs hand-built header bytes with the size expected, or nullopt where no size may be
// given. A BMP height stored negative, Le(uint32_t(-30000), 4), is still expected as 30000.
TEST(DeclaredImageSize, EveryFormatTheLibraryReads) {
  const std::string gifExtension = std::string("!\xf9\x04", 3) + Zeros(4) + Zeros(1);
  const std::string jpegApp = std::string("\xff\xe0", 2) + Be(16, 2) + "JFIF" + Zeros(10);
  // The segment length counts its own two bytes: 2 + 1 + 2 + 2 + 10 = 17. Height 1200 precedes
  // width 30000, yet the expected size is {30000, 1200}, so ImageSize holds width first.
  const std::string jpegFrame =
      std::string("\xff\xc2", 2) + Be(17, 2) + "\x08" + Be(1200, 2) + Be(30000, 2) + Zeros(10);
  // bytes is a std::string, so embedded zero bytes survive.
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<ImageSize> expected;
  } cases[] = {
      {"GIF, colour table and extension first",
       "GIF89a" + Le(10, 2) + Le(10, 2) + "\x81" + Zeros(2) + Zeros(12) + gifExtension + "," + Zeros(4) + Le(40000, 2) +
           Le(300, 2) + Zeros(8),
       ImageSize{40000, 300}},
      {"BMP", "BM" + Zeros(12) + Le(40, 4) + Le(30000, 4) + Le(uint32_t(-30000), 4) + Zeros(8),
       ImageSize{30000, 30000}},
      {"BMP, old header", "BM" + Zeros(12) + Le(12, 4) + Le(640, 2) + Le(480, 2) + Zeros(8), ImageSize{640, 480}},
      {"SGI", "\x01\xda" + Zeros(4) + Be(65535, 2) + Be(2, 2) + Be(3, 2) + Zeros(8), ImageSize{65535, 2}},
      {"Sun raster", "\x59\xa6\x6a\x95" + Be(100000, 4) + Be(70000, 4) + Zeros(8), ImageSize{100000, 70000}},
      {"PNM with comments", "P6\n# made by hand\n 30000\t# wide\n30000\n255\n" + Zeros(4), ImageSize{30000, 30000}},
      {"PBM", "P1\n2 3\n010101\n", ImageSize{2, 3}},
      {"PIX", Be(2000, 2) + Be(1000, 2) + Zeros(4) + Be(24, 2) + Zeros(8), ImageSize{2000, 1000}},
      {"PNG", std::string("\x89PNG\r\n\x1a\n", 8) + Be(13, 4) + "IHDR" + Be(70000, 4) + Be(5, 4) + Zeros(8),
       ImageSize{70000, 5}},
      {"JPEG, frame after an application segment", std::string("\xff\xd8", 2) + jpegApp + jpegFrame,
       ImageSize{30000, 1200}},
      {"TIFF, big-endian",
       "MM" + Be(42, 2) + Be(8, 4) + Be(2, 2) + Be(256, 2) + Be(4, 2) + Be(1, 4) + Be(50000, 4) + Be(257, 2) +
           Be(3, 2) + Be(1, 4) + Be(7, 2) + Zeros(2),
       ImageSize{50000, 7}},
      {"TIFF, little-endian",
       "II" + Le(42, 2) + Le(8, 4) + Le(2, 2) + Le(257, 2) + Le(4, 2) + Le(1, 4) + Le(9, 4) + Le(256, 2) + Le(3, 2) +
           Le(1, 4) + Le(8, 2) + Zeros(2),
       ImageSize{8, 9}},
      // Damaged, cut short or unknown: no size, and the decoder refuses it.
      {"PNG cut short", std::string("\x89PNG\r\n\x1a\n", 8) + Be(13, 4) + "IHDR", std::nullopt},
      {"PNM without height", "P6\n30000", std::nullopt},
      {"PNM size beyond 32 bits", "P6\n99999999999 1\n255\n", std::nullopt},
      {"PAM", "P7\nWIDTH 2\nHEIGHT 2\n", std::nullopt},
      {"JPEG with image data before a frame",
       std::string("\xff\xd8", 2) + jpegApp + std::string("\xff\xda", 2) + Zeros(20), std::nullopt},
      {"TIFF directory outside the file", "II" + Le(42, 2) + Le(0xFFFFFFF0, 4) + Zeros(8), std::nullopt},
      {"zero width", std::string("\x89PNG\r\n\x1a\n", 8) + Be(13, 4) + "IHDR" + Be(0, 4) + Be(5, 4), std::nullopt},
      {"text", "not an image at all", std::nullopt},
      {"empty", "", std::nullopt},
  };
  // The name labels whichever case fails.
  for (const Case& c : cases) EXPECT_EQ(SizeOf(c.bytes), c.expected) << c.name;
}

// The decoder child cannot take more address space than the pixel cap, and
// cannot raise the limit.
TEST(WatermarkImageDecoder, RunsUnderAMemoryLimit) {
  // The limit is set in a child process only, so the test process keeps its own address-space
  // limit.
  const pid_t child = fork();
  if (child == 0) {
    LimitWatermarkImageDecoder();
    rlimit memory{};
    getrlimit(RLIMIT_AS, &memory);
    // Both limits must equal the cap. With the hard limit at the cap, an unprivileged child cannot
    // lift the soft one above it.
    const bool held = memory.rlim_cur == kMaxWatermarkImageBytes && memory.rlim_max == kMaxWatermarkImageBytes;
    // _exit skips the gtest and atexit handlers inherited from the parent, so only the exit code
    // carries the result.
    _exit(held ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal fails WIFEXITED and so fails the test.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
