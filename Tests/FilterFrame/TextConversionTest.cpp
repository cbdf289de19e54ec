#include <gtest/gtest.h>

#include <string>

#include "TextConversion.h"

namespace {

std::string Decode(std::string text) {
  text.push_back('\0');
  numstrtochar(text.data(), static_cast<int>(text.size()));
  return std::string(text.c_str());
}

TEST(numstrtochar, DecodesByteStrings) {
  struct Case {
    const char* in;
    std::string out;
  } cases[] = {
      {"/65/66/67", "ABC"},     {"ABC", "ABC"}, {"/97/39/98", "a'b"},
      {"/65//66", "A"},  // an empty field ends the text
      {"/300/65", ""},   // above 256: a 0 byte
      {"/256/65", ""},   // 256 is 0 as well
      {"/65/255", "A\xff"},     {"/", ""},      {"//", ""},
      {"/999999999999", ""},  // huge values stay above 256
      {"/-5", "\xfb"},        // negative values wrap like a byte
      {"/65/x/66", "A"},      // a non-number is 0
      {"/195/169", "\xc3\xa9"},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.in), c.out) << c.in;
}

TEST(numstrtochar, StaysInsideAnUnterminatedBuffer) {
  char buffer[4] = {'/', '6', '5', '/'};  // no terminator within the limit
  numstrtochar(buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "A");
}

TEST(ConvertUTF8ToEncoding, ConvertsWholeOrNothing) {
  struct Case {
    std::string in;
    int size;
    std::string out;
  } cases[] = {
      {"Report", 256, "Report"},
      {"caf\xc3\xa9", 256, "caf\xe9"},
      {"\xc2\xa0\xc3\xbf", 256, "\xa0\xff"},  // the first and last two-byte forms
      {"\xc3(", 256, ""},                     // a lead byte without its continuation
      {"\xf0\x9f\x98\x80", 256, ""},          // beyond the first plane
      {"\xe6\x97\xa5", 256, ""},              // no ISO Latin 1 form
      {"bad \xc3", 256, ""},                  // truncated UTF-8
      {"\xc0\xaf", 256, ""},                  // overlong form
      {std::string(300, 'a'), 255, ""},
      {std::string(254, 'a'), 255, std::string(254, 'a')},
      {std::string(255, 'a'), 255, ""},  // no room for the NUL
      {"", 10, ""},
  };
  for (const Case& c : cases) {
    std::string out(static_cast<size_t>(c.size) + 8, '#');
    const int length = ConvertUTF8ToEncoding(c.in.c_str(), out.data(), c.size);
    EXPECT_EQ(std::string(out.c_str()), c.out) << c.in;
    EXPECT_EQ(length, static_cast<int>(c.out.size()));
    EXPECT_EQ(out.substr(static_cast<size_t>(c.size)), std::string(8, '#')) << "overrun";
  }
}

TEST(ValidateDada, AllowsPrintableLatin1Only) {
  EXPECT_EQ(ValidateDada("Quarterly Report 2026", userNameValidateDataScale), 1);
  EXPECT_EQ(ValidateDada("", docuNameValidateDataScale), 1);
  EXPECT_EQ(ValidateDada("tab\x1f", docuNameValidateDataScaleForProduct02), 0);
  EXPECT_EQ(ValidateDada("y\xff", docuNameValidateDataScaleForProduct03), 0);
  EXPECT_EQ(ValidateDada("\xe9t\xe9", userNameValidateDataScale), 1);

  const ValidateDataScale twoByte = {0, {}, 1, {{0x8140, 0x81FF}}};
  EXPECT_EQ(ValidateDada("\x81\x40\x81\x41", twoByte), 1);
  EXPECT_EQ(ValidateDada("\x81\x40"
                         "a",
                         twoByte),
            0);  // no byte ranges at all
}

TEST(IsAllSpace, BlanksAndFullWidthBlanks) {
  EXPECT_EQ(IsAllSpace("   "), 1);
  EXPECT_EQ(IsAllSpace("\x81\x40 "), 1);
  EXPECT_EQ(IsAllSpace(""), 1);
  EXPECT_EQ(IsAllSpace("\x81\x41"), 0);
  EXPECT_EQ(IsAllSpace(" a "), 0);
  EXPECT_EQ(IsAllSpace("\x81"), 0);
}

}  // namespace
