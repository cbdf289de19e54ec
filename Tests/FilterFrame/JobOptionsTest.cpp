// The filter's option parser must read every option string exactly as the
// print system's own parser does.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FilterFrame.h"
#include "JobOptions.h"

namespace {

using Options = std::vector<std::pair<std::string, std::string>>;

// Parses with libcups as the reference. The pairs are sorted so the comparison ignores order and
// sees only which names and values result.
Options WithCups(const std::string& text) {
  cups_option_t* options = nullptr;
  const int count = cupsParseOptions(text.c_str(), 0, &options);
  Options parsed;
  for (int i = 0; i < count; ++i) parsed.emplace_back(options[i].name, options[i].value);
  cupsFreeOptions(count, options);
  std::sort(parsed.begin(), parsed.end());
  return parsed;
}

// Sorted the same way, so it can be compared with WithCups.
Options WithFilter(const std::string& text) {
  Options parsed = JobOptions(text.c_str()).All();
  std::sort(parsed.begin(), parsed.end());
  return parsed;
}

// A bare name means "true" and a "no" prefix means "false". Names match regardless of case,
// keeping the first spelling and the last value. An empty name such as "=a" drops the rest of the
// string, "b=c" included. Braces are kept inside a value.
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
  // Lookups ignore case, and an absent name gives null.
  EXPECT_STREQ(JobOptions("Number-Up=4").Get("number-up"), "4");
  EXPECT_EQ(JobOptions("a=1").Get("b"), nullptr);
}

TEST(JobOptions, MatchesThePrintSystemOnRandomStrings) {
  // A fixed seed makes any failure repeat. The alphabet mixes quotes, backslash, braces, commas,
  // whitespace, the "no" prefix, high bytes and a control byte.
  std::mt19937 random(5);
  const char alphabet[] = "ab=no \\'\"{},Nx\t\n\r\xc3\xa9\xff\x01";
  for (int round = 0; round < 100000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 40);
    // sizeof alphabet - 1 leaves out the terminating NUL.
    for (int i = 0; i < length; ++i) text += alphabet[random() % (sizeof alphabet - 1)];
    // Stops at the first mismatch and prints the string between angle brackets so leading and
    // trailing whitespace shows.
    ASSERT_EQ(WithFilter(text), WithCups(text)) << "<" << text << ">";
  }
}

// Many options, with names that differ only in case and repeated names far
// apart: the lookup index must find each, keep the first spelling and the
// last value, as the print system does.
TEST(JobOptions, ManyOptionsMatchThePrintSystem) {
  std::mt19937 random(11);
  std::string text;
  for (int i = 0; i < 20000; ++i) {
    // 20000 assignments over 12000 names, so names repeat with both spellings. "Key5=v3 kEY5=v9"
    // must give the single entry Key5=v9.
    const int n = static_cast<int>(random() % 12000);
    text += (random() % 2 ? "Key" : "kEY") + std::to_string(n) + "=v" + std::to_string(i) + " ";
  }
  const Options expected = WithCups(text);
  ASSERT_GT(expected.size(), 8000u);
  EXPECT_EQ(WithFilter(text), expected);
  const JobOptions options(text.c_str());
  for (const auto& [name, value] : expected) ASSERT_STREQ(options.Get(name), value.c_str()) << name;
  // n stays below 12000, so key12000 is never written.
  EXPECT_EQ(options.Get("key12000"), nullptr);
}

// Every reader table of a job reads from one parse of the option string.
TEST(JobOptions, ParsedOncePerJob) {
  std::string options = "number-up=2 ParsedOncePerJob=1";
  for (int i = 0; i < 100; ++i) options += " com.example.k" + std::to_string(i) + "=" + std::to_string(i);
  // The arguments follow the filter's usual argv order: program, job id, user, title, copies, then
  // the option string.
  char* arguments[] = {const_cast<char*>("jobfilter"),
                       const_cast<char*>("1"),
                       const_cast<char*>("alice"),
                       const_cast<char*>("Report"),
                       const_cast<char*>("1"),
                       options.data(),
                       nullptr};
  // ParseCount counts for the whole process, so only the change across the calls is checked.
  const int before = JobOptions::ParseCount();
  StartJob(arguments);
  GetTicketFromPDE(arguments);
  EXPECT_EQ(JobOptions::ParseCount() - before, 1);
  // The same string reuses the job's parse, which the unchanged count confirms, and the lookup
  // ignores case.
  EXPECT_STREQ(ParsedJobOptions(options.c_str()).Get("COM.EXAMPLE.K42"), "42");
  EXPECT_EQ(JobOptions::ParseCount() - before, 1);
  // A different string is not answered from the job's parse.
  EXPECT_EQ(ParsedJobOptions("other=1").Get("com.example.k42"), nullptr);
}

}  // namespace
