// Bundles: loading and lookup by identifier, resources that stay inside the
// bundle, localization tables, version and interface files.
#include <gtest/gtest.h>

#include "Bundle/Bundle.h"
#include "Interface/InterfaceDocument.h"
#include "PlatformMatchers.h"
#include "TestSupport.h"
#include "Toolkit/Button.h"

namespace platform {
namespace {

using qrk::test::Made;

// The sample bundle lives in the folder named by PLATFORM_FIXTURES.
const std::filesystem::path kSample = std::filesystem::path(PLATFORM_FIXTURES) / "Sample.plugin";

// Reports the loader's error text through the Made matcher on failure and returns the bundle or
// null, so callers can ASSERT on it.
Bundle* LoadSample() {
  std::string error;
  Bundle* bundle = Bundle::load(kSample, &error);
  EXPECT_THAT(bundle, Made(error));
  return bundle;
}

TEST(BundleTest, LoadedBundleIsFoundByIdentifier) {
  Bundle* bundle = LoadSample();
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->bundleIdentifier(), "com.example.test.Sample");
  EXPECT_EQ(CFBundleGetBundleWithIdentifier("com.example.test.Sample"), bundle);
  EXPECT_EQ(CFBundleGetBundleWithIdentifier("com.example.test.Other"), nullptr);
  // Loading the same path again returns the same pointer, not a second bundle.
  EXPECT_EQ(LoadSample(), bundle);  // once per process
  EXPECT_EQ(bundle->shortVersionString(), "1.2");
  // Reads an array entry from Info.plist through objectForInfoDictionaryKey.
  const PlistValue* keys = bundle->objectForInfoDictionaryKey("SupportedPPDKeys");
  ASSERT_TRUE(keys && keys->asArray());
  EXPECT_EQ(*keys->asArray(), (PlistArray{"QRStaple", "QRPunch"}));
}

// Each row writes a different Info.plist into one temporary bundle and expects load to fail with
// an error holding the given phrase. The last row is valid but reuses the sample's identifier, so
// a duplicate identifier is refused.
TEST(BundleTest, BrokenBundlesAreRefusedWithAReason) {
  qrk::test::TemporaryFolder folder;
  auto contents = folder.path() / "Broken.plugin" / "Contents";
  std::filesystem::create_directories(contents);
  struct Case {
    std::string info;  // empty: no Info.plist at all
    std::string expected;
  } cases[] = {
      {"", "cannot be read"},
      {"<plist><dict><key>a</key>", "not a property list"},
      {"<plist><array/></plist>", "not a dictionary"},
      {"<plist><dict><key>CFBundleShortVersionString</key><string>1</string></dict></plist>", "no CFBundleIdentifier"},
      {"<plist><dict><key>CFBundleIdentifier</key><string>com.example.test.Sample</string></dict></plist>",
       "already loaded from"},
  };
  // Loads the sample first, so the duplicate-identifier row has a bundle to clash with.
  LoadSample();
  for (const auto& c : cases) {
    // Clears the previous row's file, so the empty row really has no Info.plist.
    std::filesystem::remove(contents / "Info.plist");
    if (!c.info.empty()) qrk::test::WriteFile(contents / "Info.plist", c.info);
    std::string error;
    EXPECT_EQ(Bundle::load(folder.path() / "Broken.plugin", &error), nullptr) << c.info;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// LANGUAGE=ja selects Japanese.lproj, and a resource found only in en.lproj is still found. The
// type may be empty when the name carries the extension. Rows that use "..", an absolute
// subfolder, or a path inside the name or type must give nullopt, so lookups never reach files
// outside the bundle.
TEST(BundleTest, ResourcesAreFoundOnlyInsideTheBundle) {
  qrk::test::ScopedEnvironment language("LANGUAGE", "ja");
  Bundle* bundle = LoadSample();
  ASSERT_NE(bundle, nullptr);
  const auto resources = bundle->resourcePath();
  struct Case {
    std::string name, type, subfolder;
    std::optional<std::filesystem::path> expected;
  } cases[] = {
      {"AlertIcon", "png", "", resources / "AlertIcon.png"},
      {"AlertIcon.png", "", "", resources / "AlertIcon.png"},
      {"JBA_Default01", "htm", "Help", resources / "Help/JBA_Default01.htm"},
      {"Localizable", "strings", "", resources / "Japanese.lproj/Localizable.strings"},  // localized
      {"Localizable01", "strings", "", resources / "en.lproj/Localizable01.strings"},    // development region
      {"QRSample", "ui", "", resources / "QRSample.ui"},
      {"JBA_Default02", "htm", "Help", std::nullopt},
      {"..", "", "", std::nullopt},
      {"Info", "plist", "..", std::nullopt},
      {"Info", "plist", "Help/../..", std::nullopt},
      {"passwd", "", "/etc", std::nullopt},
      {"x/../../Info", "plist", "", std::nullopt},
      {"AlertIcon", "png/..", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CFBundleCopyResourceURL(bundle, c.name, c.type, c.subfolder), c.expected)
        << c.name << " " << c.type << " " << c.subfolder;
  }
  // A null bundle gives nullopt.
  EXPECT_EQ(CFBundleCopyResourceURL(nullptr, "AlertIcon", "png", ""), std::nullopt);
}

// LC_ALL and LC_MESSAGES are cleared, so LANG decides each row. A missing key returns the supplied
// value, or the key itself when that value is empty, and an unknown or escaping table name acts
// the same way. The last row shows that the first table found decides: a key absent from the
// Japanese table is not looked up elsewhere.
TEST(BundleTest, LocalizedStringsFollowTheUsersLanguage) {
  Bundle* bundle = LoadSample();
  ASSERT_NE(bundle, nullptr);
  qrk::test::ScopedEnvironment lcAll("LC_ALL", std::nullopt);
  qrk::test::ScopedEnvironment lcMessages("LC_MESSAGES", std::nullopt);
  struct Case {
    const char* language;
    std::string key, value, table, expected;
  } cases[] = {
      {"ja_JP.UTF-8", "Alert OK Btn", "no translation", "", "了解"},
      {"en_US.UTF-8", "Alert OK Btn", "no translation", "Localizable", "OK"},
      {"fr_FR.UTF-8", "Alert OK Btn", "no translation", "", "OK"},  // development region
      {"C", "Alert OK Btn", "no translation", "Localizable01", "Accept"},
      {"en_US", "Message99", "no translation", "", "no translation"},
      {"en_US", "Message99", "", "", "Message99"},
      {"en_US", "Alert OK Btn", "no translation", "Localizable07", "no translation"},
      {"en_US", "Alert OK Btn", "no translation", "../Info", "no translation"},
      {"ja_JP", "Message22c", "no translation", "", "no translation"},  // first table found decides
  };
  for (const auto& c : cases) {
    // LANGUAGE is cleared inside each row as well, so only that row's LANG applies.
    qrk::test::ScopedEnvironment language("LANGUAGE", std::nullopt);
    qrk::test::ScopedEnvironment lang("LANG", c.language);
    EXPECT_EQ(bundle->localizedStringForKey(c.key, c.value, c.table), c.expected)
        << c.language << " " << c.key << " " << c.table;
  }
}

// Loads QRSample.ui from the Resources folder and binds the setupButton outlet to a Button
// pointer. A name with no .ui file gives null and an error naming the missing file.
TEST(BundleTest, InterfaceFileIsLoadedFromTheResources) {
  Bundle* bundle = LoadSample();
  ASSERT_NE(bundle, nullptr);
  std::string error;
  auto doc = LoadInterfaceFromBundle(*bundle, "QRSample", &error);
  ASSERT_THAT(doc, Made(error));
  Button* setup = nullptr;
  EXPECT_TRUE(doc->bindOutlet("setupButton", setup, &error)) << error;
  EXPECT_EQ(setup->tag(), 101);
  EXPECT_EQ(LoadInterfaceFromBundle(*bundle, "QRPrintJBA_Default01", &error), nullptr);
  EXPECT_NE(error.find("has no interface file QRPrintJBA_Default01.ui"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
