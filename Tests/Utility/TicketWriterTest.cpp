/*
 * Unit tests for the plug-in side of job tickets. They cover storing values in print settings
 * (locking, the 255-byte cut, byte filtering), the ticket string encoding and its decoding,
 * scrambled Base64 protection of passwords, and reading the scramble key from a bundle's
 * Info.plist. Each test builds its own PrintSettings, and most cases check both the status code
 * and what ends up stored, or that the output is left untouched on failure. Stored reads a value
 * back with "<absent>" when the lookup fails. MakeBundle writes a minimal bundle folder and loads
 * it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Bundle/Bundle.h"
#include "PasswordProtection.h"
#include "PlatformMatchers.h"
#include "QSPEncrypt.h"
#include "QSPKeySetting.h"
#include "TestSupport.h"
#include "TicketValueEncoding.h"
#include "TicketWriter.h"
#include "Tickets/TicketKeys.h"

namespace {

using platform::PrintSettings;
using qrk::test::Made;

std::string Stored(const PrintSettings& settings, const char* key) {
  std::string value;
  return platform::PMPrintSettingsGetValue(&settings, key, &value) == platform::kPMNoError ? value : "<absent>";
}

// U+FFE4 (EF BF A4) is stored as U+00A6 (C2 A6), at every occurrence and not only the first.
TEST(TicketWriter, StoresTextWithTheBrokenBarReplaced) {
  PrintSettings settings;
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("a\xEF\xBF\xA4"
                                                   "b\xEF\xBF\xA4",
                                                   &settings, DocumentNameTicketKey, false),
            0);
  EXPECT_EQ(Stored(settings, DocumentNameTicketKey),
            "a\xC2\xA6"
            "b\xC2\xA6");
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("", &settings, DocumentNameTicketKey, false), 0);
  EXPECT_EQ(Stored(settings, DocumentNameTicketKey), "");
}

// Status -50 covers a null value, null settings, or a null or empty key. Status -108 covers
// invalid UTF-8, and then nothing is stored. A value written with lock true refuses later writes
// with kPMKeyLocked and keeps the first value.
TEST(TicketWriter, AnswersParameterMemoryAndLockStatuses) {
  PrintSettings settings;
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock(nullptr, &settings, DocumentNameTicketKey, false), -50);
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("x", nullptr, DocumentNameTicketKey, false), -50);
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("x", &settings, nullptr, false), -50);
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("x", &settings, "", false), -50);
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("bad \xE9", &settings, DocumentNameTicketKey, false), -108);
  EXPECT_EQ(Stored(settings, DocumentNameTicketKey), "<absent>");

  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("first", &settings, DocumentNameTicketKey, true), 0);
  EXPECT_EQ(SetValueToSettingsWithTicketKeyAndLock("second", &settings, DocumentNameTicketKey, false),
            platform::kPMKeyLocked);
  EXPECT_EQ(Stored(settings, DocumentNameTicketKey), "first");
}

// A 300-byte text keeps its first 255 bytes. For example, 254 bytes plus a two-byte character
// would need 256, so the character is dropped; 253 plus two fits exactly. After a dropped
// three-byte character, the following "x" is dropped too.
TEST(TicketWriter, CStringsAreCutAt255Bytes) {
  PrintSettings settings;
  const std::string longText(300, 'h');
  EXPECT_EQ(SetCStringToTicket(&settings, longText.c_str(), JBAHostNameStringTicket, false), 0);
  EXPECT_EQ(Stored(settings, JBAHostNameStringTicket), std::string(255, 'h'));
  // A character that would be cut is left out whole; the rest is stored.
  struct Case {
    std::string text, stored;
  } cases[] = {
      {std::string(254, 'h') + "\xC3\xA9", std::string(254, 'h')},
      {std::string(253, 'h') + "\xC3\xA9", std::string(253, 'h') + "\xC3\xA9"},
      {std::string(253, 'h') + "\xE5\xB1\xB1" + "x", std::string(253, 'h')},
      {std::string(252, 'h') + "\xE5\xB1\xB1" + "x", std::string(252, 'h') + "\xE5\xB1\xB1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SetCStringToTicket(&settings, c.text.c_str(), JBAIPAddressStringTicket, false), 0);
    EXPECT_EQ(Stored(settings, JBAIPAddressStringTicket), c.stored);
  }
  EXPECT_EQ(SetCStringToTicket(&settings, "bad \xE9", JBAIPAddressStringTicket, false), -108);
  EXPECT_EQ(SetCStringToTicket(&settings, nullptr, JBAIPAddressStringTicket, false), -50);
}

// Each character that is not kept becomes one "_" per byte of its UTF-8 form, so the three-byte
// apostrophe gives "___". Text that is all spaces becomes empty, but leading spaces before other
// text stay. The result holds at most 32 bytes. A limit of 11 keeps 10, as if the limit counted
// the NUL; a limit of 0 or 64 keeps 32. A lone 0xFF byte is invalid UTF-8 and gives -108.
TEST(TicketWriter, ByteFilterCleansMachineNames) {
  struct Case {
    std::string name;
    uint8_t low, high;
    int limit;
    std::string expected;
  } cases[] = {
      {"Office Mac", 0x20, 0xFE, 64, "Office Mac"},
      {"Anna\xE2\x80\x99s Mac", 0x20, 0xFE, 64, "Anna___s Mac"},
      {"tab\there\x7F", 0x20, 0x7E, 64, "tab_here_"},
      {"   ", 0x20, 0xFE, 64, ""},
      {"", 0x20, 0xFE, 64, ""},
      {std::string(40, 'n'), 0x20, 0xFE, 64, std::string(32, 'n')},
      {std::string(40, 'n'), 0x20, 0xFE, 0, std::string(32, 'n')},
      {std::string(40, 'n'), 0x20, 0xFE, 11, std::string(10, 'n')},
      // 31 bytes and a two-byte character: the character is not split.
      {std::string(31, 'n') + "\xC3\xA9", 0x20, 0xFE, 64, std::string(31, 'n')},
      {"Jos\xC3\xA9", 0x20, 0xFE, 64, "Jos\xC3\xA9"},
      // A character with a byte outside the range becomes one "_" per byte.
      {"Jos\xC3\xA9", 0x20, 0xBF, 64, "Jos__"},
      {"  x", 0x20, 0xFE, 64, "  x"},
  };
  for (const Case& c : cases) {
    PrintSettings settings;
    EXPECT_EQ(SetCFStringToTicketWithByteFilter(&settings, c.name.c_str(), JBAMacHostNameStringTicket, false, c.low,
                                                c.high, c.limit),
              0)
        << c.name;
    EXPECT_EQ(Stored(settings, JBAMacHostNameStringTicket), c.expected) << c.name;
  }
  PrintSettings settings;
  EXPECT_EQ(SetCFStringToTicketWithByteFilter(&settings, nullptr, JBAMacHostNameStringTicket, false, 0x20, 0xFE, 64),
            -50);
  EXPECT_EQ(SetCFStringToTicketWithByteFilter(&settings, "\xFF", JBAMacHostNameStringTicket, false, 0x20, 0xFE, 64),
            -108);
}

// The byte-string form, "/" and each byte in decimal, is used when the text holds a quote, comma
// or backslash, or begins with "/"; a "/" further in does not trigger it. Each 0xFF byte becomes
// "/255", four characters, hence 4 × 255.
TEST(TicketValueEncoding, ByteStringFormWhenTheTextNeedsIt) {
  struct Case {
    std::string text, written;
  } cases[] = {
      {"abc", "abc"},
      {"a'b", "/97/39/98"},
      {"a,b", "/97/44/98"},
      {"a\\", "/97/92"},
      {"/x", "/47/120"},
      {"x/y", "x/y"},
      {"\xC3\xA9,", "/195/169/44"},
      {"\xEF\xBF\xA4,", "/194/166/44"},  // U+FFE4 is written as U+00A6 before encoding
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeTicketString(c.text), c.written) << c.text;
  EXPECT_EQ(EncodeTicketByteString(std::string(255, '\xFF')).size(), 4u * 255);
}

// Base64 turns every 3 bytes into 4 characters. So 12 bytes give 16 characters and 189 bytes give
// 252, while 190 bytes would need 256 and fail with kQSPBufferTooSmall. On failure out keeps
// "kept".
TEST(TicketValueEncoding, ProtectedValuesAreScrambledBase64) {
  std::string out = "stale";
  ASSERT_EQ(EncodeQSPTicketValue("", 0x01020304, &out), 0);
  EXPECT_EQ(out, "");
  // "abc" scrambled with 04 03 02 01 is 65 61 61: "ZWFh".
  ASSERT_EQ(EncodeQSPTicketValue("abc", 0x01020304, &out), 0);
  EXPECT_EQ(out, "ZWFh");
  ASSERT_EQ(EncodeQSPTicketValue("123456789012", 0x01020304, &out), 0);
  EXPECT_EQ(out.size(), 16u);
  ASSERT_EQ(EncodeQSPTicketValue(std::string(189, 'p'), 0x01020304, &out), 0);
  EXPECT_EQ(out.size(), 252u);

  // Base64 text beginning with "/" is stored in the byte-string form.
  ASSERT_EQ(EncodeQSPTicketValue("a", 0x9D, &out), 0);
  EXPECT_EQ(out, "/47/65/61/61");  // "/A=="

  out = "kept";
  EXPECT_EQ(EncodeQSPTicketValue(std::string(190, 'p'), 0x01020304, &out), kQSPBufferTooSmall);
  EXPECT_EQ(EncodeQSPTicketValue(std::string(256, 'p'), 0x01020304, &out), kQSPBufferTooSmall);
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(EncodeQSPTicketValue("abc", 0x01020304, nullptr), kQSPMissingPointer);
}

// ProtectPassword gives the plain Base64 text, and the protected text never contains the password
// itself. The ticket form of the same value differs only when that text begins with "/".
TEST(PasswordProtection, RevealGivesBackWhatProtectWrote) {
  const std::string cases[] = {"", "a", "abc", "123456789012", "p\xC3\xA4ss w\xC3\xB6rd,'/", std::string(189, 'p')};
  for (const std::string& password : cases) {
    std::string protectedText, revealed = "stale";
    ASSERT_EQ(ProtectPassword(password, 0x5A3C96E1, &protectedText), 0) << password;
    if (!password.empty()) {
      EXPECT_EQ(protectedText.find(password), std::string::npos);
    }
    ASSERT_EQ(RevealPassword(protectedText, 0x5A3C96E1, &revealed), 0) << protectedText;
    EXPECT_EQ(revealed, password);
  }
  // The ticket's form is the same text, byte-string encoded only when it begins with "/".
  std::string protectedText, ticket;
  ASSERT_EQ(ProtectPassword("a", 0x9D, &protectedText), 0);
  ASSERT_EQ(EncodeQSPTicketValue("a", 0x9D, &ticket), 0);
  EXPECT_EQ(protectedText, "/A==");
  EXPECT_EQ(ticket, "/47/65/61/61");
}

// Rejected inputs are: characters outside Base64, a length that is not a multiple of 4, and texts
// that unscramble to a zero byte or to 0x80. A 256-character text is too long. In each failing
// case out is left as it was.
TEST(PasswordProtection, DamagedTextRevealsNothing) {
  struct Case {
    std::string text;
    int32_t status;
  };
  // "AA==" is one zero byte and "gA==" the byte 0x80 once unscrambled with key 0.
  const Case cases[] = {
      {"not base64!", kQSPNotBase64},
      {"YWJ", kQSPNotBase64},
      {"AA==", kQSPNotBase64},
      {"gA==", kQSPNotBase64},
      {std::string(256, 'A'), kQSPBufferTooSmall},
  };
  for (const Case& c : cases) {
    std::string out = "kept";
    EXPECT_EQ(RevealPassword(c.text, 0, &out), c.status) << c.text;
    EXPECT_EQ(out, "kept");
  }
  EXPECT_EQ(RevealPassword("YWJj", 0, nullptr), kQSPMissingPointer);
  EXPECT_EQ(ProtectPassword("abc", 0, nullptr), kQSPMissingPointer);
}

// A bundle folder with the given Info.plist entries besides its identifier.
platform::Bundle* MakeBundle(const std::filesystem::path& folder, const std::string& identifier,
                             const std::string& extraEntries) {
  // Only the identifier and the given entries go into Info.plist; Contents/Resources is created
  // empty.
  std::filesystem::create_directories(folder / "Contents/Resources");
  std::ofstream(folder / "Contents/Info.plist")
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
      << "<key>CFBundleIdentifier</key><string>" << identifier << "</string>" << extraEntries << "</dict></plist>\n";
  std::string error;
  platform::Bundle* bundle = platform::Bundle::load(folder, &error);
  EXPECT_THAT(bundle, Made(error));
  return bundle;
}

// QRQSPKey is accepted as a "0x" hex string, a decimal string, or an integer up to 0xFFFFFFFF. A
// value out of range, a negative number, bad hex, an empty string or a boolean gives -50 and
// leaves the key at 7. A missing entry, or a null bundle, gives kQSPDefaultKey with status 0.
TEST(QSPKeySetting, KeyComesFromTheBundleWithADefault) {
  qrk::test::TemporaryFolder folder;
  struct Case {
    std::string entries;
    int status;
    uint32_t key;
  } cases[] = {
      {"", 0, kQSPDefaultKey},
      {"<key>QRQSPKey</key><string>0x01020304</string>", 0, 0x01020304},
      {"<key>QRQSPKey</key><string>16909060</string>", 0, 0x01020304},
      {"<key>QRQSPKey</key><integer>4294967295</integer>", 0, 0xFFFFFFFF},
      {"<key>QRQSPKey</key><integer>4294967296</integer>", -50, 7},
      {"<key>QRQSPKey</key><integer>-1</integer>", -50, 7},
      {"<key>QRQSPKey</key><string>0x1G</string>", -50, 7},
      {"<key>QRQSPKey</key><string></string>", -50, 7},
      {"<key>QRQSPKey</key><true/>", -50, 7},
  };
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    const platform::Bundle* bundle =
        MakeBundle(folder.path() / (std::to_string(n) + ".plugin"), "test.qspkey." + std::to_string(n), c.entries);
    uint32_t key = 7;
    EXPECT_EQ(GetQSPKeyFromBundle(bundle, &key), c.status) << c.entries;
    EXPECT_EQ(key, c.key) << c.entries;
  }
  uint32_t key = 7;
  EXPECT_EQ(GetQSPKeyFromBundle(nullptr, &key), 0);
  EXPECT_EQ(key, kQSPDefaultKey);
  EXPECT_EQ(GetQSPKeyFromBundle(nullptr, nullptr), -50);
}

}  // namespace

// Values read back on the plug-in side decode exactly as the filter decodes
// them: the encoder's output comes back whole, and the edge forms end the
// text where the filter ends it.
TEST(TicketByteStringTest, DecodingMatchesTheFilter) {
  // Anything EncodeTicketString writes decodes back whole. A field above 255, an empty field, or
  // an oversized number ends the text, keeping the bytes before it. Text not beginning with "/"
  // comes back unchanged.
  for (const std::string text : {"a'b", "/etc/passwd", "A,B'C\\D", "B\xc3\xbcro", "plain"}) {
    EXPECT_EQ(DecodeTicketByteString(EncodeTicketString(text)), text) << text;
  }
  EXPECT_EQ(DecodeTicketByteString("/97/256/98"), "a") << "256 ends the text";
  EXPECT_EQ(DecodeTicketByteString("/97//98"), "a") << "an empty field ends the text";
  EXPECT_EQ(DecodeTicketByteString("/97/999999999999"), "a");
  EXPECT_EQ(DecodeTicketByteString("no/slash/first"), "no/slash/first");
  EXPECT_EQ(DecodeTicketByteString(""), "");
}
