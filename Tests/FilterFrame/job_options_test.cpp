// The filter's option parser must read every option string exactly as the
// print system's own parser does.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "JobOptions.h"

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// Returns CUPS's reading sorted by name, then value, so option order does not affect the
// comparison. The values are copied into strings before cupsFreeOptions releases the array.
Options WithCups(const std::string& text) {
  cups_option_t* options = nullptr;
  const int count = cupsParseOptions(text.c_str(), 0, &options);
  Options parsed;
  for (int i = 0; i < count; ++i) parsed.emplace_back(options[i].name, options[i].value);
  cupsFreeOptions(count, options);
  std::sort(parsed.begin(), parsed.end());
  return parsed;
}

Options WithFilter(const std::string& text) {
  Options parsed = JobOptions(text.c_str()).All();
  std::sort(parsed.begin(), parsed.end());
  return parsed;
}

// Each case is checked against both parsers. "A=1 a=2" keeps one entry, named as first written,
// with the last value, and a "no" prefix gives "false".
TEST(JobOptions, KnownForms) {
  struct Case {
    std::string text;
    Options expected;
  } cases[] = {
      {"a=1 b='x y' c=\"q\\\"uote\"", {{"a", "1"}, {"b", "x y"}, {"c", "q\"uote"}}},
      {"name=\"Studio, 2nd floor\"", {{"name", "Studio, 2nd floor"}}},
      {"flag nofeed", {{"feed", "false"}, {"flag", "true"}}},
      {"A=1 a=2", {{"A", "2"}}},
      {"a=x\"y\"z", {{"a", "x\"y\"z"}}},
      {"a={b=c d} e", {{"a", "{b=c d}"}, {"e", "true"}}},
      {"{a=b c=d}", {{"a", "b"}, {"c", "d"}}},
      {"a= b", {{"a", ""}, {"b", "true"}}},
      {"=a b=c", {}},
      {"", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WithFilter(c.text), c.expected) << c.text;
    EXPECT_EQ(WithCups(c.text), c.expected) << c.text;
  }
  // Lookup ignores case: "Number-Up" is found as "number-up".
  EXPECT_STREQ(JobOptions("Number-Up=4").Get("number-up"), "4");
  EXPECT_EQ(JobOptions("a=1").Get("b"), nullptr);
}

// The fixed seed makes a failure repeatable. Up to 100000 strings of at most 39 characters are
// drawn from quotes, braces, escapes, whitespace and non-ASCII bytes, and the first mismatch stops
// the test, printed between angle brackets.
TEST(JobOptions, MatchesThePrintSystemOnRandomStrings) {
  std::mt19937 random(5);
  const char alphabet[] = "ab=no \\'\"{},Nx\t\n\r\xc3\xa9\xff\x01";
  for (int round = 0; round < 100000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    // Subtracting one leaves the terminating NUL out of the draw.
    for (int i = 0; i < length; ++i) text += alphabet[random() % (sizeof alphabet - 1)];
    ASSERT_EQ(WithFilter(text), WithCups(text)) << "<" << text << ">";
  }
}

}  // namespace
