// The help viewer: registering a bundle's help book and going to a page,
// recorded without a display and handed to the desktop's opener with one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Help/HelpViewer.h"
#include "PlatformMatchers.h"
#include "TestSupport.h"

namespace platform {
namespace {

using qrk::test::Succeeds;

// The fixture bundle whose help book SetUp registers, inside the folder named by
// PLATFORM_FIXTURES.
const std::filesystem::path kSample = std::filesystem::path(PLATFORM_FIXTURES) / "Sample.plugin";

class HelpViewerTest : public ::testing::Test {
 protected:
  // Visits are cleared first so each test sees only its own AHGotoPage calls, and the Sample
  // bundle's book is registered so its pages resolve by book name.
  void SetUp() override {
    ClearHelpVisits();
    ASSERT_THAT(AHRegisterHelpBook(kSample), Succeeds());
  }
  std::string PageUrl() const {
    return "file://" + std::filesystem::canonical(kSample / "Contents/Resources/Help/JBA_Default01.htm").string();
  }
};

TEST_F(HelpViewerTest, PageIsRecordedWithoutADisplay) {
  // With both display variables unset, the viewer only records the visit, and opened stays false.
  qrk::test::ScopedEnvironment display("DISPLAY", std::nullopt);
  qrk::test::ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
  EXPECT_THAT(AHGotoPage("Sample Help", "JBA_Default01.htm", "setup"), Succeeds());
  // The anchor is percent-encoded: the space becomes %20 and # becomes %23, so the anchor cannot
  // end the fragment early.
  EXPECT_THAT(AHGotoPage("Sample Help", "JBA_Default01.htm", "a b#c"), Succeeds());
  ASSERT_EQ(HelpVisits().size(), 2u);
  EXPECT_EQ(HelpVisits()[0].url, PageUrl() + "#setup");
  EXPECT_FALSE(HelpVisits()[0].opened);
  EXPECT_EQ(HelpVisits()[1].url, PageUrl() + "#a%20b%23c");
}

TEST_F(HelpViewerTest, WrongBooksAndPagesAreRefused) {
  struct Case {
    std::string book, page;
    int status;
  } cases[] = {
      {"Other Help", "JBA_Default01.htm", kHelpNotFound},
      {"Sample Help", "Missing.htm", kHelpNotFound},
      {"Sample Help", "../Info.plist", kHelpBadParameter},
      {"Sample Help", "/etc/passwd", kHelpBadParameter},
      {"Sample Help", "", kHelpBadParameter},
  };
  // An unknown book or page gives kHelpNotFound; a page that leaves the book's folder, an absolute
  // path or an empty name gives kHelpBadParameter.
  for (const auto& c : cases) EXPECT_EQ(AHGotoPage(c.book, c.page, ""), c.status) << c.book << " " << c.page;
  // Refused calls leave no visit behind.
  EXPECT_TRUE(HelpVisits().empty());
  EXPECT_EQ(AHRegisterHelpBook(std::filesystem::path(PLATFORM_FIXTURES) / "NoSuch.plugin"), kHelpNotFound);
}

TEST_F(HelpViewerTest, DisplayHandsThePageToTheOpener) {
  // An opener of our own on the PATH records what it was asked to open.
  qrk::test::TemporaryFolder bin;
  auto log = bin.path() / "opened";
  // The fake opener writes each argument on a line of its own, so the log must hold exactly the
  // URL and one newline.
  qrk::test::WriteFile(bin.path() / "xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log.string() + "'\n");
  ::chmod((bin.path() / "xdg-open").c_str(), 0755);
  // The test folder comes first on PATH, so this script is found as xdg-open ahead of any
  // installed one.
  qrk::test::ScopedEnvironment path("PATH", bin.path().string() + ":/usr/bin:/bin");
  qrk::test::ScopedEnvironment display("DISPLAY", ":0");

  EXPECT_THAT(AHGotoPage("Sample Help", "JBA_Default01.htm", "setup"), Succeeds());
  EXPECT_EQ(qrk::test::ReadFile(log), PageUrl() + "#setup\n");
  ASSERT_EQ(HelpVisits().size(), 1u);
  EXPECT_TRUE(HelpVisits()[0].opened);

  // A script that exits 3 makes the opener fail: the call reports kHelpCannotOpen, and the newest
  // visit is recorded with opened false.
  qrk::test::WriteFile(bin.path() / "xdg-open", "#!/bin/sh\nexit 3\n");
  EXPECT_EQ(AHGotoPage("Sample Help", "JBA_Default01.htm", ""), kHelpCannotOpen);
  EXPECT_FALSE(HelpVisits().back().opened);
}

}  // namespace
}  // namespace platform
