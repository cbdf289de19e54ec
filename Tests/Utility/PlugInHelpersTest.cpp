/*
 * Plays the Account plug-in by defining ThisPlugInIdentity, then checks the plug-in helpers
 * against the Account.plugin fixture bundle. It covers identity and bundle lookup, help-book
 * registration and page opening, resource-name splitting, and the 255-byte string cut. It also
 * covers the print-session helpers that read a PPD handle from session data and build keys for
 * each printer. The help test clears the display variables and sets LANGUAGE, so the help opens
 * without a graphical session and finds the English names.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Bundle/Bundle.h"
#include "Help/HelpViewer.h"
#include "PlatformMatchers.h"
#include "PlugInBundle.h"
#include "PrintSessionHelpers.h"
#include "TestSupport.h"

// These tests play the Account plug-in.
const PlugInIdentity& ThisPlugInIdentity() { return kAccountPlugInIdentity; }

namespace {

using qrk::test::Made;

// The fixture bundle; both bundle tests load it from here.
const std::filesystem::path kAccountBundle = std::filesystem::path(UTILITY_FIXTURES) / "Account.plugin";

TEST(PlugInBundle, IdentityAndOwnBundle) {
  EXPECT_EQ(GetAppClientID(), "com.kelvarion.qrk.AccountKind");
  std::string error;
  platform::Bundle* loaded = platform::Bundle::load(kAccountBundle, &error);
  // Made is given the loader's error text so that a failed load can report it.
  ASSERT_THAT(loaded, Made(error));
  // Loading the fixture must yield the same object that the plug-in reports as its own bundle.
  EXPECT_EQ(GetAppBundleRef(), loaded);
}

// Help visits are recorded, not shown on screen, so the test can read back the exact URL opened.
TEST(PlugInBundle, HelpBookIsRegisteredAndOpenedByItsLocalizedName) {
  qrk::test::ScopedEnvironment display("DISPLAY", std::nullopt);
  qrk::test::ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
  qrk::test::ScopedEnvironment language("LANGUAGE", "en");
  std::string error;
  const platform::Bundle* bundle = platform::Bundle::load(kAccountBundle, &error);
  ASSERT_THAT(bundle, Made(error));
  ASSERT_EQ(RegisterMyHelpBook(), 0);

  platform::ClearHelpVisits();
  EXPECT_EQ(GotoHelpPage(bundle, "JBA.htm", "setup", "Help Book Name"), 0);
  ASSERT_EQ(platform::HelpVisits().size(), 1u);
  const std::string page = std::filesystem::canonical(kAccountBundle / "Contents/Resources/Help/JBA.htm").string();
  EXPECT_EQ(platform::HelpVisits()[0].url, "file://" + page + "#setup");

  // An unknown key names the book "no translation", which is not registered.
  EXPECT_EQ(GotoHelpPage(bundle, "JBA.htm", "", "No Such Key"), platform::kHelpNotFound);
  EXPECT_EQ(GotoHelpPage(bundle, "Missing.htm", "", "Help Book Name"), platform::kHelpNotFound);
  // A null bundle and a null book name both give -43.
  EXPECT_EQ(GotoHelpPage(nullptr, "JBA.htm", "", "Help Book Name"), -43);
  EXPECT_EQ(GotoHelpPage(bundle, "JBA.htm", "", nullptr), -43);
}

// The name is split at its first '-': part 0 is what comes before it and part 1 is the rest, later
// dashes included. Without a dash, part 0 is the whole name and part 1 is empty; part 2 is always
// empty.
TEST(PlugInBundle, ResourceNames) {
  struct Case {
    std::string name;
    int part;
    std::string expected;
  } cases[] = {
      {"JBA_-JBA.htm", 0, "JBA_"},
      {"JBA_-JBA.htm", 1, "JBA.htm"},
      {"a-b-c", 1, "b-c"},
      {"-x", 0, ""},
      {"plain", 0, "plain"},
      {"plain", 1, ""},
      {"a-b", 2, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetAppResourceName(c.name, c.part), c.expected) << c.name << " " << c.part;

  // Kind 0 takes the first prefix, kind 1 the second, and any other kind takes no prefix.
  EXPECT_EQ(GetAppFullResourceName("Panel", 0, "JBA_", "PT_"), "JBA_Panel");
  EXPECT_EQ(GetAppFullResourceName("Panel", 1, "JBA_", "PT_"), "PT_Panel");
  EXPECT_EQ(GetAppFullResourceName("Panel", 2, "JBA_", "PT_"), "Panel");
}

// The 254 x's plus a three-byte character would make 257 bytes. Cutting at 255 would split that
// character, so it is dropped whole and 254 bytes remain.
TEST(PlugInBundle, StringsAreCutAt255BytesBetweenCharacters) {
  EXPECT_EQ(NSStringCreateWithCFString(std::string(300, 'x').c_str()), std::string(255, 'x'));
  const std::string split = std::string(254, 'x') + "\xE5\xB1\xB1";
  EXPECT_EQ(NSStringCreateWithCFString(split.c_str()), std::string(254, 'x'));
  EXPECT_EQ(NSStringCreateWithCFString(nullptr), std::nullopt);

  // Releasing resets the holder to nullopt; releasing it again, or passing null, does nothing.
  std::optional<std::string> reference = "held";
  ReleaseCFString(&reference);
  EXPECT_EQ(reference, std::nullopt);
  ReleaseCFString(&reference);
  ReleaseCFString(nullptr);
}

// The session data holds the raw bytes of a ppd_file_t pointer. The 0x1 start value shows that a
// missing key still resets the output to nullptr. The four 0xEE filler bytes show that data longer
// than a pointer is accepted, and only its first pointer-sized bytes are read.
TEST(PrintSessionHelpers, PPDHandleFromTheSessionData) {
  platform::PrintSession session;
  ppd_file_t* ppd = reinterpret_cast<ppd_file_t*>(0x1);
  EXPECT_EQ(GetPPDRefFromSession(&session, &ppd), platform::kPMKeyNotFound);
  EXPECT_EQ(ppd, nullptr);

  ppd_file_t file = {};
  ppd_file_t* handle = &file;
  std::vector<std::uint8_t> bytes(sizeof handle + 4, 0xEE);
  std::memcpy(bytes.data(), &handle, sizeof handle);
  session.setData(kPMPPDReference, bytes);
  EXPECT_EQ(GetPPDRefFromSession(&session, &ppd), 0);
  EXPECT_EQ(ppd, &file);

  // Data too short for a handle is refused rather than read past.
  session.setData(kPMPPDReference, {1, 2, 3});
  EXPECT_EQ(GetPPDRefFromSession(&session, &ppd), -50);
  EXPECT_EQ(ppd, nullptr);
  EXPECT_EQ(GetPPDRefFromSession(nullptr, &ppd), -50);
  EXPECT_EQ(GetPPDRefFromSession(&session, nullptr), -50);
}

// CreateKeyWithCurrentPrinter puts the printer name in front of the key and answers 1 on success,
// 0 on any null. SetPrinterString works the other way round: 0 on success, after appending the
// name to the existing text. It answers 1, leaving the text untouched, when there is no current
// printer, the printer's name is empty, or either argument is null.
TEST(PrintSessionHelpers, PerPrinterKeys) {
  std::string key = "";
  EXPECT_EQ(CreateKeyWithCurrentPrinter("com.kelvarion.qrn.printsettings.PrintTypeReference", "Office_4F", &key), 1);
  EXPECT_EQ(key, "Office_4Fcom.kelvarion.qrn.printsettings.PrintTypeReference");
  EXPECT_EQ(CreateKeyWithCurrentPrinter(nullptr, "p", &key), 0);
  EXPECT_EQ(CreateKeyWithCurrentPrinter("k", nullptr, &key), 0);
  EXPECT_EQ(CreateKeyWithCurrentPrinter("k", "p", nullptr), 0);

  platform::PrintSession session;
  std::string out = "pre-";
  EXPECT_EQ(SetPrinterString(&session, &out), 1);
  session.setCurrentPrinter(platform::Printer(""));
  EXPECT_EQ(SetPrinterString(&session, &out), 1);
  EXPECT_EQ(out, "pre-");
  session.setCurrentPrinter(platform::Printer("Office_4F"));
  EXPECT_EQ(SetPrinterString(&session, &out), 0);
  EXPECT_EQ(out, "pre-Office_4F");
  EXPECT_EQ(SetPrinterString(nullptr, &out), 1);
  EXPECT_EQ(SetPrinterString(&session, nullptr), 1);
}

}  // namespace
