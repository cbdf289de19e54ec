// Reading files the plug-ins and the platform take from bundles, PPDs and
// preference folders: FIFOs and devices never block or flood a reader, and
// each reader falls back as it does for a missing file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "Interface/InterfaceDocument.h"
#include "PropertyList/PropertyList.h"
#include "System/RegularFile.h"
#include "TestSupport.h"
#include "Toolkit/Image.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(RegularFileTest, OnlyRegularFilesWithinTheCapAreRead) {
  qrk::test::TemporaryFolder folder;
  const fs::path plain = folder.path() / "plain", fifo = folder.path() / "fifo", link = folder.path() / "link";
  std::ofstream(plain) << "0123456789";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_symlink(plain, link);

  struct Case {
    fs::path file;
    RegularFileOptions options;
    const char* error;  // empty: read
  } cases[] = {
      {plain, {10}, ""},
      {link, {10}, ""},
      {plain, {9}, "larger than 9 bytes"},
      {fifo, {}, "not a regular file"},         // would block in open() without O_NONBLOCK
      {"/dev/zero", {}, "not a regular file"},  // would never end
      {folder.path(), {}, "not a regular file"},
      {link, {10, false}, "a symbolic link"},
  };
  for (const Case& c : cases) {
    std::string error;
    bool missing = true;
    auto bytes = ReadRegularFile(c.file, c.options, &error, &missing);
    EXPECT_FALSE(missing) << c.file;
    if (*c.error == '\0') {
      ASSERT_TRUE(bytes) << c.file << ": " << error;
      EXPECT_EQ(*bytes, "0123456789");
    } else {
      EXPECT_FALSE(bytes) << c.file;
      EXPECT_EQ(error, c.error) << c.file;
    }
  }
  bool missing = false;
  EXPECT_FALSE(ReadRegularFile(folder.path() / "none", {}, nullptr, &missing));
  EXPECT_TRUE(missing);
}

TEST(RegularFileTest, ReadersTreatAFifoAsUnreadable) {
  qrk::test::TemporaryFolder folder;
  const fs::path fifo = folder.path() / "AlertIcon.png";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(Image::initWithContentsOfFile(fifo), nullptr);
  std::string error;
  EXPECT_FALSE(ReadPropertyListFile(fifo, &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_EQ(InterfaceDocument::load(fifo, &error), nullptr);
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
