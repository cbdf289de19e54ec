// Reading action scripts: every form of every action, and the bad lines
// with the reason and line they are reported with.
#include <gtest/gtest.h>

#include <sstream>

#include "ActionScript.h"
#include "ActionSource.h"
#include "PlatformMatchers.h"
#include "StandardOptions.h"

namespace qrkprint {
namespace {

using qrk::test::Made;

TEST(ActionScriptTest, GoodLines) {
  const char* script =
      "# a comment line\n"
      "\n"
      "panel \"Print Features\"   # trailing comment\n"
      "click 104\n"
      "pick 105 2\n"
      "pick 105 \"By pages\"\n"
      "type 3001 \"ab \\\"c\\\" \\\\ #1\"\n"
      "set 3001 \"\"\n"
      "step 3005 up\n"
      "step 3005 down\n"
      "date 5010 2026-12-31 23:59\n"
      "ppd QRJog True\n"
      "answer 0\n"
      "answer \"Cancel\"\n"
      "help\r\n"
      "print\n"
      "cancel";
  std::string error;
  auto actions = ParseActions(script, &error);
  ASSERT_THAT(actions, Made(error));
  ASSERT_EQ(actions->size(), 15u);
  const auto& a = *actions;
  EXPECT_EQ(a[0].kind, ActionKind::Panel);
  EXPECT_EQ(a[0].text, "Print Features");
  EXPECT_EQ(a[0].line, 3);
  EXPECT_EQ(a[1].tag, 104);
  EXPECT_EQ(a[2].index, 2);
  // A quoted title leaves index empty; a number leaves text to the title-less form.
  EXPECT_EQ(a[3].index, std::nullopt);
  EXPECT_EQ(a[3].text, "By pages");
  EXPECT_EQ(a[4].kind, ActionKind::Type);
  EXPECT_EQ(a[4].text, "ab \"c\" \\ #1") << "escapes and a # inside quotes";
  EXPECT_EQ(a[5].kind, ActionKind::Set);
  EXPECT_EQ(a[5].text, "");
  EXPECT_TRUE(a[6].up);
  EXPECT_FALSE(a[7].up);
  EXPECT_EQ(a[8].kind, ActionKind::Date);
  EXPECT_EQ(a[9].text, "QRJog");
  EXPECT_EQ(a[9].choice, "True");
  EXPECT_EQ(a[10].index, 0);
  EXPECT_EQ(a[11].text, "Cancel");
  EXPECT_EQ(a[12].kind, ActionKind::Help);
  EXPECT_EQ(a[13].kind, ActionKind::Print);
  EXPECT_EQ(a[13].line, 16);
}

// Each key name is read to one spelling: a letter after Alt is upper-cased, so "Alt+p" and "Alt+P"
// both read as "Alt+P", while other names are kept as written.
TEST(ActionScriptTest, KeysAreReadToOneSpellingEach) {
  const std::pair<const char*, const char*> cases[] = {
      {"Return", "Return"}, {"Escape", "Escape"}, {"Backtab", "Backtab"},           {"Alt+p", "Alt+P"},
      {"Alt+P", "Alt+P"},   {"Ctrl+W", "Ctrl+W"}, {"Ctrl+Shift+7", "Ctrl+Shift+7"},
  };
  for (const auto& [written, read] : cases) {
    std::string error;
    auto actions = ParseActions(std::string("key ") + written, &error);
    ASSERT_THAT(actions, Made(error)) << written;
    EXPECT_EQ(actions->at(0).kind, ActionKind::Key);
    EXPECT_EQ(actions->at(0).text, read);
  }
}

TEST(ActionScriptTest, BadLinesNameTheLineAndTheReason) {
  struct Case {
    const char* line;
    const char* reason;
  } cases[] = {
      {"press 12", "unknown action \"press\""},
      {"\"click\" 12", "unknown action"},
      {"click", "expected: click TAG"},
      {"click 12 13", "expected: click TAG"},
      {"click twelve", "is not a tag"},
      {"click 0", "is not a tag"},
      {"click -4", "is not a tag"},
      {"click \"12\"", "is not a tag"},
      {"pick 5 x", "neither an item number nor a quoted title"},
      {"pick 5 -1", "neither an item number nor a quoted title"},
      {"type 5 abc", "must be in double quotes"},
      {"type 5 \"abc", "not closed"},
      {"type 5 \"a\\nb\"", "may follow a backslash"},
      {"type 5 \"a\"b", "a blank must follow"},
      {"step 5 left", "up or down"},
      {"date 5 2026-02-30 10:00", "not a date and time"},
      {"date 5 2026-12-01 24:00", "not a date and time"},
      {"date 5 26-12-01 10:00", "not a date and time"},
      {"date 5 2026-12-01", "expected: date TAG"},
      {"ppd QRJog", "expected: ppd KEYWORD CHOICE"},
      {"answer", "expected: answer"},
      {"print now", "expected: print"},
      {"panel", "expected: panel NAME"},
      {"cancel\nclick 4", "nothing can follow cancel"},
      {"key", "expected: key NAME"},
      {"key Enterr", "is not a key"},
      {"key \"Return\"", "is not a key"},
      {"key Alt+", "is not a key"},
      {"key Alt+Alt+P", "is not a key"},
      {"key Meta+P", "is not a key"},
      {"key Alt+PQ", "is not a key"},
  };
  for (const Case& c : cases) {
    std::string error;
    const std::string script = std::string("click 1\n# fine so far\n") + c.line + "\nclick 2\n";
    EXPECT_FALSE(ParseActions(script, &error)) << c.line;
    // rfind(where, 0) only matches at position 0, so this checks that the message starts with the
    // line, not just contains it.
    const std::string where = std::string(c.line).find('\n') == std::string::npos ? "line 3: " : "line 4: ";
    EXPECT_EQ(error.rfind(where, 0), 0u) << c.line << " -> " << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << " -> " << error;
  }
}

// The three bytes before "panel" must be skipped, otherwise the first word would not read as the
// panel action.
TEST(ActionScriptTest, AnEditorsByteOrderMarkIsNotPartOfTheFirstAction) {
  std::string error;
  auto actions = ParseActions("\xEF\xBB\xBFpanel \"Features\"\nprint\n", &error);
  ASSERT_TRUE(actions) << error;
  EXPECT_EQ((*actions)[0].kind, ActionKind::Panel);
  EXPECT_EQ((*actions)[0].text, "Features");
}

// Quoted puts script text in double quotes, writes control bytes as escapes such as \x00, \x1b or
// \n, and cuts text past 80 characters with "...": 100 x's are cut, exactly 80 are kept whole.
TEST(ActionScriptTest, MessagesQuoteScriptTextShortAndWithControlBytesEscaped) {
  EXPECT_EQ(Quoted("Features"), "\"Features\"");
  EXPECT_EQ(Quoted(std::string("a\0b\x1b\n", 5)), "\"a\\x00b\\x1b\\n\"");
  EXPECT_EQ(Quoted(std::string(100, 'x')), "\"" + std::string(80, 'x') + "...\"");
  EXPECT_EQ(Quoted(std::string(80, 'x')), "\"" + std::string(80, 'x') + "\"");
  // Eighty characters, not bytes: a UTF-8 letter is not cut in two.
  std::string umlauts;
  // Each letter is two bytes, so 81 of them are 162 bytes; cutting at 80 characters keeps the
  // first 160 bytes.
  for (int i = 0; i < 81; ++i) umlauts += "\xC3\xA4";
  EXPECT_EQ(Quoted(umlauts), "\"" + umlauts.substr(0, 160) + "...\"");

  std::string error;
  // A megabyte of text after an unknown action and a NUL byte: the message stays under 200 bytes
  // because the quoted text is cut, and the NUL shows escaped.
  EXPECT_FALSE(ParseActions(std::string("press\0", 6) + std::string(1 << 20, 'x'), &error));
  EXPECT_LT(error.size(), 200u);
  EXPECT_NE(error.find("\\x00"), std::string::npos) << error;
}

TEST(ActionSourceTest, EndlessOrHugeScriptsAreRefusedNamingTheLine) {
  struct Case {
    std::string script;
    const char* error;  // empty: read whole
  } cases[] = {
      {"click 1\n" + std::string(kMaxActionLineBytes, 'x') + "\nprint\n", ""},
      {"click 1\n" + std::string(kMaxActionLineBytes + 1, 'x'), "line 2: longer than 65536 bytes"},
      {std::string(kMaxActionLineBytes * 3, '\0'), "line 1: longer than"},
      {[] {
         std::string many;
         while (many.size() <= kMaxActionScriptBytes) many += "click 1\n";
         return many;
       }(),
       "larger than 4194304 bytes"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.script);
    std::string error;
    auto text = ReadActionScript(in, &error);
    // An empty expected error means the script must come back whole and unchanged.
    if (*c.error == '\0') {
      ASSERT_TRUE(text) << error;
      EXPECT_EQ(*text, c.script);
    } else {
      EXPECT_FALSE(text);
      // The message must begin with the expected text, line number included.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
  }
}

// The dialog's standard options and the -o check share one table: what
// the dialog offers is what the command takes.
TEST(StandardOptionsTest, ValuesAreCheckedAgainstTheTable) {
  // Page ranges must rise, start at 1 or more and not end in a comma, and an open end such as "9-"
  // is only taken in the last range: "1,3-2", "0-4", "5,2", "1," and "2-,4" are refused.
  struct Case {
    const char* name;
    const char* value;
    bool taken;
  } cases[] = {
      {"sides", "two-sided-short-edge", true},
      {"sides", "duplex", false},
      {"SIDES", "one-sided", true},  // names compare as CUPS compares them
      {"orientation-requested", "6", true},
      {"orientation-requested", "7", false},
      {"number-up", "16", true},
      {"number-up", "3", false},
      {"number-up-layout", "btrl", true},
      {"number-up-layout", "lr", false},
      {"collate", "false", true},
      {"outputorder", "backwards", false},
      {"page-ranges", "1-3,5,9-", true},
      {"page-ranges", "1,3-2", false},
      {"page-ranges", "0-4", false},
      {"page-ranges", "5,2", false},
      {"page-ranges", "1,", false},
      {"page-ranges", "2-,4", false},
      {"media", "anything", true},  // not one of the table's: left to the print system
  };
  for (const Case& c : cases) {
    // No problem returned means the value is taken.
    EXPECT_EQ(!StandardOptionProblem(c.name, c.value), c.taken) << c.name << "=" << c.value;
  }
  // Every option that lists choices must take its own default, so the table cannot offer a default
  // the check refuses.
  for (const StandardOption& option : StandardOptions()) {
    if (option.choices.empty()) continue;
    EXPECT_FALSE(StandardOptionProblem(option.name, option.defaultValue)) << option.name << " refuses its default";
  }
}

}  // namespace
}  // namespace qrkprint
