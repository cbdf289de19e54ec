// Property lists as files give them: nesting and sharing far beyond any
// real file are refused before they can exhaust the stack or memory, and
// dates keep their whole range through reading and writing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "PropertyList/PropertyList.h"

namespace platform {
namespace {

std::string Xml(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>\n";
}

std::string NestedArraysXml(std::size_t levels) {
  std::string body;
  for (std::size_t i = 0; i < levels; ++i) body += "<array>";
  body += "<string>x</string>";
  for (std::size_t i = 0; i < levels; ++i) body += "</array>";
  return Xml(body);
}

// A binary property list of the given objects (each its marker and
// contents, references 4 bytes wide), object 0 on top.
std::string Binary(const std::vector<std::string>& objects) {
  std::string list = "bplist00";
  std::vector<std::uint32_t> offsets;
  for (const auto& object : objects) {
    offsets.push_back(static_cast<std::uint32_t>(list.size()));
    list += object;
  }
  auto be = [](std::uint64_t value, int size) {
    std::string out;
    for (int i = size - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
  };
  const std::uint64_t table = list.size();
  for (std::uint32_t offset : offsets) list += be(offset, 4);
  list += std::string(6, '\0') + "\x04\x04" + be(objects.size(), 8) + be(0, 8) + be(table, 8);
  return list;
}

std::string Ref(std::uint32_t object) {
  std::string out;
  for (int i = 3; i >= 0; --i) out += static_cast<char>((object >> (8 * i)) & 0xFF);
  return out;
}

// A chain of arrays, each holding `fan` references to the next, ending in
// an integer.
std::string ArrayChain(std::uint32_t levels, int fan) {
  std::vector<std::string> objects;
  for (std::uint32_t i = 0; i < levels; ++i) {
    std::string array(1, static_cast<char>(0xA0 | fan));
    for (int k = 0; k < fan; ++k) array += Ref(i + 1);
    objects.push_back(array);
  }
  objects.push_back(std::string("\x10\x01", 2));
  return Binary(objects);
}

TEST(PropertyListTest, NestingAndSharingBeyondAnyRealFileAreRefused) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // nullptr: read
  } cases[] = {
      {"XML 30000 levels (600 KB)", NestedArraysXml(30000), "nested more than 256 levels deep"},
      {"binary chain of 30000 one-element arrays", ArrayChain(30000, 1), "nested more than 256 levels deep"},
      {"binary shared 30 times over: 2^30 values", ArrayChain(30, 2), "stands for more than 262144 values"},
      {"binary array holding itself", Binary({"\xA1" + Ref(0)}), "refers to itself"},
      {"binary reference to a missing object", Binary({"\xA1" + Ref(7)}), "missing object"},
      {"XML at the limit", NestedArraysXml(kMaxPropertyListDepth - 2), nullptr},
      {"binary at the limit", ArrayChain(kMaxPropertyListDepth - 1, 1), nullptr},
      {"binary shared but small", ArrayChain(12, 2), nullptr},
  };
  for (const Case& c : cases) {
    std::string error;
    auto value = ParsePropertyList(c.bytes, &error);
    if (c.reason) {
      EXPECT_FALSE(value) << c.name;
      EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    } else {
      EXPECT_TRUE(value) << c.name << ": " << error;
    }
  }

  PlistValue deep("leaf");
  for (std::size_t i = 0; i < kMaxPropertyListDepth; ++i) deep = PlistValue(PlistArray{deep});
  EXPECT_FALSE(PropertyListToXml(deep));
}

// libplist aborts the process when it hands out a text or key holding a
// NUL byte. XML cannot hold one and is refused; a binary text may, and is
// read; a binary key cannot be, and is refused.
TEST(PropertyListTest, NulBytesNeverAbortTheReader) {
  std::string error;
  EXPECT_FALSE(ParsePropertyList(Xml("<array><string>QRSt" + std::string(1, '\0') + "aple</string></array>"), &error));
  EXPECT_NE(error.find("XML with a NUL byte"), std::string::npos) << error;

  const std::string nulText(
      "\x53"
      "a\0b",
      4);  // an ASCII text of 3 bytes
  EXPECT_TRUE(ParsePropertyList(Binary({"\xA1" + Ref(1), nulText}), &error)) << error;

  EXPECT_FALSE(ParsePropertyList(Binary({"\xD1" + Ref(1) + Ref(2), nulText, "\x51x"}), &error));
  EXPECT_NE(error.find("NUL byte in a key"), std::string::npos) << error;
}

// Seconds from 2001-01-01 to the given UTC date.
double Since2001(int year, int month, int day) {
  auto days = [](int y, int m, int d) {  // days from 1970-01-01
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097LL + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
  };
  return double(days(year, month, day) - days(2001, 1, 1)) * 86400;
}

TEST(PropertyListTest, DatesKeepTheirWholeRange) {
  struct Case {
    const char* text;
    double seconds;
  } cases[] = {
      {"2100-01-01T00:00:00Z", Since2001(2100, 1, 1)},
      {"1900-01-01T00:00:00Z", Since2001(1900, 1, 1)},
      {"2069-01-20T03:14:08Z", Since2001(2069, 1, 20) + 3 * 3600 + 14 * 60 + 8},
      {"2026-12-15T18:30:00Z", Since2001(2026, 12, 15) + 18 * 3600 + 30 * 60},
      {"9999-12-31T00:00:00Z", Since2001(9999, 12, 31)},
  };
  for (const Case& c : cases) {
    const std::string xml = Xml(std::string("<date>") + c.text + "</date>");
    auto value = ParsePropertyList(xml);
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(*value, PlistValue(PlistValue::DateSeconds{c.seconds})) << c.text;
    auto written = PropertyListToXml(*value);
    ASSERT_TRUE(written) << c.text;
    EXPECT_NE(written->find(std::string("<date>") + c.text + "</date>"), std::string::npos) << *written;
  }

  // The binary form holds fractions and any double; both come through.
  for (double seconds : {-3000000000.25, 4102444800.5}) {
    std::uint64_t bits;
    std::memcpy(&bits, &seconds, sizeof bits);
    std::string date = "\x33";
    for (int i = 7; i >= 0; --i) date += static_cast<char>((bits >> (8 * i)) & 0xFF);
    auto value = ParsePropertyList(Binary({date}));
    ASSERT_TRUE(value) << seconds;
    EXPECT_EQ(*value, PlistValue(PlistValue::DateSeconds{seconds}));
  }
}

}  // namespace
}  // namespace platform
