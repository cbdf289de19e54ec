// Loading plug-in bundles: the test bundle loads end to end; unfit bundles
// are refused with a reason.
#include <gtest/gtest.h>

#include "Bundle/Bundle.h"
#include "Host/PlugInLoader.h"
#include "PlatformMatchers.h"
#include "TestSupport.h"

namespace platform {
namespace {

using qrk::test::Made;

// The folder of built test bundles, passed in by the build as TEST_PLUGINS; TestPanel.plugin lives
// there.
const std::filesystem::path kPlugIns = TEST_PLUGINS;

// Writes a minimal Info.plist with the three keys the cases vary; the values are pasted in
// unescaped, so they must hold no XML markup.
std::string InfoPlist(const std::string& identifier, const std::string& executable, const std::string& principal) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
         "<key>CFBundleIdentifier</key><string>" +
         identifier +
         "</string>"
         "<key>CFBundleExecutable</key><string>" +
         executable +
         "</string>"
         "<key>NSPrincipalClass</key><string>" +
         principal + "</string></dict></plist>";
}

TEST(PlugInLoader, LoadsTheLibraryAndMakesThePrincipalObject) {
  std::string error;
  auto loaded = LoadPlugInBundle(kPlugIns / "TestPanel.plugin", &error);
  ASSERT_THAT(loaded, Made(error));
  EXPECT_EQ(loaded->bundle->bundleIdentifier(), "com.kelvarion.qrk.pde.TestPanel");
  EXPECT_EQ(loaded->principalClass, "TestPanelPlugIn");
  ASSERT_NE(loaded->entry, nullptr);
  // TestPanelPlugIn returns no panels for any type but the print dialog's, so a working entry
  // object answers another type with an empty list.
  EXPECT_TRUE(loaded->entry->PDEPanelsForType("another dialog", nullptr).empty());
}

TEST(PlugInLoader, RefusesUnfitBundles) {
  qrk::test::TemporaryFolder folder;
  const std::string library = (kPlugIns / "TestPanel.plugin/Contents/Linux/TestPanel.so").string();
  struct Case {
    const char* name;
    std::string info;  // empty: no Info.plist
    bool copyLibrary;
    const char* reason;
  };
  // Each case breaks one step and the error must name it: no Info.plist, an executable path
  // leaving Contents/Linux through "..", a class name with a semicolon, an absent library, and a
  // library without the named class.
  const Case cases[] = {
      {"NoInfo", "", false, "Info.plist"},
      {"PathEscape", InfoPlist("com.kelvarion.test.PathEscape", "../TestPanel.so", "TestPanelPlugIn"), true,
       "CFBundleExecutable"},
      {"BadClass", InfoPlist("com.kelvarion.test.BadClass", "TestPanel.so", "Test;Panel"), true, "NSPrincipalClass"},
      {"NoLibrary", InfoPlist("com.kelvarion.test.NoLibrary", "Missing.so", "TestPanelPlugIn"), false, "cannot load"},
      {"NoSuchClass", InfoPlist("com.kelvarion.test.NoSuchClass", "TestPanel.so", "OtherPlugIn"), true,
       "no principal class OtherPlugIn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own bundle folder named after it, so one case's files never reach
    // another.
    const auto bundle = folder.path() / (std::string(c.name) + ".plugin");
    std::filesystem::create_directories(bundle / "Contents/Linux");
    if (!c.info.empty()) qrk::test::WriteFile(bundle / "Contents/Info.plist", c.info);
    if (c.copyLibrary) std::filesystem::copy_file(library, bundle / "Contents/Linux/TestPanel.so");
    std::string error;
    EXPECT_FALSE(LoadPlugInBundle(bundle, &error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

// Class names follow identifier rules: non-empty, only letters, digits and underscores, and not
// starting with a digit.
TEST(PlugInLoader, ClassNamesAreIdentifiers) {
  for (const char* good : {"A", "_x1", "PrintFeaturesPDEPluginqrk"}) EXPECT_TRUE(IsClassName(good)) << good;
  for (const char* bad : {"", "1A", "a-b", "a b", "a/b"}) EXPECT_FALSE(IsClassName(bad)) << bad;
}

}  // namespace
}  // namespace platform
