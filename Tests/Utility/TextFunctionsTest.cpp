/*
 * Unit tests for the plug-in text helpers and the PPD encoding helpers. They cover range filters
 * checked byte by byte and character by character, input validation, space and digit tests, two
 * width rules and prefix shortening, PPD language names, and byte-to-UTF-8 conversion. The tests
 * share no state except the two constant filters.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlugInTextFunctions.h"
#include "TextEncoding.h"

namespace {

// Printable ASCII and the digits only, as two filters.
constexpr InputFilterData kAscii = {1, {{0x20, 0x7E}}};
// The leading count tells how many entries of the range table are in use; each range holds an
// inclusive low and high bound.
constexpr InputFilterData kDigitsAndHighLatin = {2, {{'0', '9'}, {0xC0, 0xFF}}};

// A byteValid of -1 marks a code that does not fit in a byte: casting 0x3042 to uint8_t would test
// 0x42 instead, so that byte check is skipped. A null filter rejects every code.
TEST(PlugInText, ByteAndCharacterRanges) {
  struct Case {
    int32_t code;
    const InputFilterData* filter;
    int byteValid, wordValid;
  } cases[] = {
      {' ', &kAscii, 1, 1},
      {'~', &kAscii, 1, 1},
      {0x1F, &kAscii, 0, 0},
      {0x7F, &kAscii, 0, 0},
      {'5', &kDigitsAndHighLatin, 1, 1},
      {0xE9, &kDigitsAndHighLatin, 1, 1},
      {'a', &kDigitsAndHighLatin, 0, 0},
      {0x3042, &kAscii, -1, 0},
      {'a', nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    if (c.byteValid >= 0) {
      EXPECT_EQ(ISByteValid(static_cast<uint8_t>(c.code), c.filter), c.byteValid) << c.code;
    }
    EXPECT_EQ(ISWordValid(static_cast<char16_t>(c.code), c.filter), c.wordValid) << c.code;
    // ISWordSpace is expected to agree with ISWordValid on every case here.
    EXPECT_EQ(ISWordSpace(static_cast<char16_t>(c.code), c.filter), c.wordValid) << c.code;
  }
}

TEST(PlugInText, ByteBoundsCountByTheirLowEightBits) {
  // The byte check compares only the low eight bits of each bound, so 0x141 to 0x15A behaves as
  // 0x41 to 0x5A. The character check uses the full values, so 'A' (0x41) falls below 0x141 and is
  // rejected.
  const InputFilterData wide = {1, {{0x141, 0x15A}}};  // bytes 0x41 to 0x5A
  EXPECT_EQ(ISByteValid('A', &wide), 1);
  EXPECT_EQ(ISByteValid('a', &wide), 0);
  EXPECT_EQ(ISWordValid(u'A', &wide), 0);
}

// A count of 25 is limited to the table's 20 entries, so range 19 still counts.
TEST(PlugInText, RangeCountsOutsideTheTableAreHeldToIt) {
  // A count beyond the 20 ranges of the record must not read past it; the
  // last real range still counts.
  InputFilterData filter = {25, {}};
  filter.ranges[19][0] = 'x';
  filter.ranges[19][1] = 'z';
  EXPECT_EQ(ISWordValid(u'y', &filter), 1);
  filter.count = -3;
  EXPECT_EQ(ISWordValid(u'y', &filter), 0);
  // The unused ranges are all {0, 0}, so reading even one of them would accept '\0'. A result of 0
  // shows that a negative count reads no range at all.
  EXPECT_EQ(ISWordValid(u'\0', &filter), 0);
}

TEST(PlugInText, ValidateInputChecksEveryCharacterAgainstTheCharacterFilter) {
  // validateInput uses the second member, kAscii. The first member would reject "User 01", and
  // that text passes. The tab and U+00E9 fall outside 0x20 to 0x7E.
  TextEditFilterData field = {kDigitsAndHighLatin, kAscii};  // the byte filter is not consulted
  EXPECT_EQ(validateInput(u"", &field), 1);
  EXPECT_EQ(validateInput(u"User 01", &field), 1);
  EXPECT_EQ(validateInput(u"User\t01", &field), 0);
  EXPECT_EQ(validateInput(u"caf\u00E9", &field), 0);
  // Empty text passes even without a field; any character with a null field fails.
  EXPECT_EQ(validateInput(u"a", nullptr), 0);
  EXPECT_EQ(validateInput(u"", nullptr), 1);

  // validateDensityInput takes a byte string and a filter directly. A null string fails, while an
  // empty one passes.
  EXPECT_EQ(validateDensityInput("", &kDigitsAndHighLatin), 1);
  EXPECT_EQ(validateDensityInput("120", &kDigitsAndHighLatin), 1);
  EXPECT_EQ(validateDensityInput("12a", &kDigitsAndHighLatin), 0);
  EXPECT_EQ(validateDensityInput(nullptr, &kDigitsAndHighLatin), 0);
}

TEST(PlugInText, SpacesAndDigits) {
  // Only U+0020 and U+3000 count as spaces, so a tab fails, and empty text counts as all space.
  EXPECT_EQ(IsAllSpace(u""), 1);
  EXPECT_EQ(IsAllSpace(u" \u3000 "), 1);
  EXPECT_EQ(IsAllSpace(u" a "), 0);
  EXPECT_EQ(IsAllSpace(u"\t"), 0);

  std::u16string out = u"stale";
  // Only U+0020 is removed; U+3000 stays. The old content of out is replaced, not appended to.
  RemoveAllSpaces(u" a b\u3000c ", &out);
  EXPECT_EQ(out, u"ab\u3000c");
  RemoveAllSpaces(u"   ", &out);
  EXPECT_EQ(out, u"");

  EXPECT_EQ(ExistNumericString(u""), 0);
  EXPECT_EQ(ExistNumericString(u"abc"), 0);
  EXPECT_EQ(ExistNumericString(u"ab9"), 1);
  // Only the ASCII digits 0 to 9 count.
  EXPECT_EQ(ExistNumericString(u"\uFF11"), 0);  // a full-width digit is not a digit here
}

TEST(PlugInText, WidthsFollowTheirOwnRules) {
  struct Case {
    std::u16string text;
    // GetStringLength counts code units up to U+00FF as 1 and every other unit as 2. A surrogate
    // pair therefore counts 4, so "a" plus an emoji gives 1 + 4 = 5.
    int stringLength;  // Latin 1 counts 1
  } cases[] = {
      {u"", 0}, {u"abc", 3}, {u"\u00E9", 1}, {u"\u00FF", 1}, {u"\u0100", 2}, {u"\u5C71\u7530", 4}, {u"a\U0001F600", 5},
  };
  for (const Case& c : cases) EXPECT_EQ(GetStringLength(c.text), c.stringLength);

  // GetUTF8StringLength counts 1 for a character up to U+00FF and 2 for wider ones. Any malformed
  // UTF-8 makes the whole result 0.
  EXPECT_EQ(GetUTF8StringLength("abc"), 3);
  EXPECT_EQ(GetUTF8StringLength("\xC3\xA9"), 1);
  EXPECT_EQ(GetUTF8StringLength("\xE5\xB1\xB1"), 2);
  EXPECT_EQ(GetUTF8StringLength(""), 0);
  EXPECT_EQ(GetUTF8StringLength("ab\xC3"), 0);        // cut character
  EXPECT_EQ(GetUTF8StringLength("\xC0\xAF"), 0);      // overlong form
  EXPECT_EQ(GetUTF8StringLength("\xED\xA0\x80"), 0);  // surrogate
}

// Unlike GetStringLength, U+00E9 counts 2 here. For "a😀b" with limit 4: "a" costs 1 and the pair
// would bring the total to 5, so only "a" is kept.
TEST(PlugInText, ShortenStringKeepsTheLongestPrefixThatFits) {
  struct Case {
    std::u16string text;
    int limit;
    std::u16string expected;
  } cases[] = {
      {u"ab\u5C71", 3, u"ab"},
      {u"ab\u5C71", 4, u"ab\u5C71"},
      {u"\u00E9a", 1, u""},  // the accented e counts 2 here
      {u"\u00E9a", 3, u"\u00E9a"},
      {u"", 5, u""},
      {u"abc", 0, u""},
      {u"a\U0001F600b", 4, u"a"},  // a surrogate pair is never split
      {u"a\U0001F600b", 5, u"a\U0001F600"},
  };
  for (const Case& c : cases) EXPECT_EQ(GetShortenString(c.text, c.limit), c.expected) << c.limit;
}

// Name matching is case-sensitive, so "utf-8" falls back to MacRoman. A missing name or a null PPD
// also gives MacRoman with status 0; only a null output pointer gives -50.
TEST(TextEncoding, PPDLanguageEncodings) {
  struct Case {
    const char* name;
    CFStringEncoding encoding;
  } cases[] = {
      {"ISOLatin1", kCFStringEncodingISOLatin1},
      {"WindowsANSI", kCFStringEncodingWindowsLatin1},
      {"JIS83-RKSJ", kCFStringEncodingMacJapanese},
      {"UTF-8", kCFStringEncodingUTF8},
      {"UTF8", kCFStringEncodingUTF8},
      {"MacStandard", kCFStringEncodingMacRoman},
      {"utf-8", kCFStringEncodingMacRoman},
      {nullptr, kCFStringEncodingMacRoman},
  };
  for (const Case& c : cases) {
    ppd_file_t ppd = {};
    ppd.lang_encoding = const_cast<char*>(c.name);
    CFStringEncoding encoding = kCFStringEncodingUTF8;
    EXPECT_EQ(GetCFStringEncodingFromPPD(&ppd, &encoding), 0);
    EXPECT_EQ(encoding, c.encoding) << (c.name ? c.name : "(none)");
  }
  CFStringEncoding encoding = kCFStringEncodingUTF8;
  EXPECT_EQ(GetCFStringEncodingFromPPD(nullptr, &encoding), 0);
  EXPECT_EQ(encoding, kCFStringEncodingMacRoman);
  EXPECT_EQ(GetCFStringEncodingFromPPD(nullptr, nullptr), -50);
}

// Bytes that are invalid in the given encoding give nullopt. The 600-byte case shows that longer
// input is converted whole.
TEST(TextEncoding, BytesConvertToUTF8) {
  EXPECT_EQ(ConvertBytesToUTF8("Caf\xE9", kCFStringEncodingISOLatin1), "Caf\xC3\xA9");
  EXPECT_EQ(ConvertBytesToUTF8("\x80", kCFStringEncodingWindowsLatin1), "\xE2\x82\xAC");
  EXPECT_EQ(ConvertBytesToUTF8("\x8E", kCFStringEncodingMacRoman), "\xC3\xA9");
  EXPECT_EQ(ConvertBytesToUTF8("\x8E\x52", kCFStringEncodingMacJapanese), "\xE5\xB1\xB1");
  EXPECT_EQ(ConvertBytesToUTF8("\xC3\xA9", kCFStringEncodingUTF8), "\xC3\xA9");
  EXPECT_EQ(ConvertBytesToUTF8("\xE9", kCFStringEncodingUTF8), std::nullopt);
  EXPECT_EQ(ConvertBytesToUTF8("\x8E", kCFStringEncodingMacJapanese), std::nullopt);  // cut character
  EXPECT_EQ(ConvertBytesToUTF8(std::string(600, 'x'), kCFStringEncodingISOLatin1), std::string(600, 'x'));
}

}  // namespace
