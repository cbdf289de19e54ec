// Conflict queries against the PPD's marking, and the choice lists built
// from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PDEClassLibFeatures.h"
#include "TestPPD.h"
#include "TestSupport.h"
#include "XppdTestSupport.h"

namespace pde::test {
namespace {

const std::vector<std::string> kAllKeywords = {"OptA", "OptB", "Tray", "Staple", "Bins", "tray"};

class XppdQuery : public ::testing::Test {
 protected:
  void SetUp() override {
    ppd = OpenPPD(FixturePath("constraints.ppd"));
    ASSERT_TRUE(ppd);
    CQuickXPPDFeatures worker;
    worker.setKeywords(kAllKeywords);
    worker.SetXppd(ppd.get(), &map);
  }
  PPDHandle ppd;
  XppdMultimapFeatures map;
};

TEST_F(XppdQuery, FollowsTheCurrentMarking) {
  struct Case {
    const char* markOption;  // null: the defaults
    const char* markChoice;
    const char* option;
    const char* choice;
    bool conflicted;
  };
  const Case cases[] = {
      // Defaults: OptA None, OptB Off, Staple False, Bins Upper, Tray Auto.
      {nullptr, nullptr, "OptB", "Q", true},  // Tray Auto forbids OptB Q
      {nullptr, nullptr, "OptB", "P", false},
      {nullptr, nullptr, "Staple", "True", false},  // Auto is Tray's first choice
      {"Tray", "T2", "Staple", "True", true},
      {"Tray", "T2", "OptB", "Q", false},
      {"Tray", "T2", "OptB", "P", false},  // "*tray T2 *optb p" is keyed in its own spelling
      {"OptA", "X", "OptB", "P", true},
      {"OptA", "X", "OptB", "Off", false},  // never keyed
      {"Staple", "True", "Bins", "Lower", true},
      {"Staple", "True", "Bins", "Upper", false},
      {nullptr, nullptr, "Nope", "X", false},  // absent key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.markOption ? c.markOption : "defaults") + " -> " + c.option + ":" + c.choice);
    ppdMarkDefaults(ppd.get());
    if (c.markOption) Mark(ppd.get(), c.markOption, c.markChoice);
    EXPECT_EQ(IsPPDChoiceConflicted(ppd.get(), &map, c.option, c.choice), c.conflicted);
  }
}

TEST_F(XppdQuery, ValuesNamingNoChoiceOfThisPPDAreIgnored) {
  // As a cache file made for another PPD could hold them.
  XppdMultimapFeatures stale;
  stale.insert("OptB:P", {9, 0, 0});
  stale.insert("OptB:P", {0, 7, 0});
  stale.insert("OptB:P", {0, 0, 3});
  stale.insert("OptB:P", {1, 2, 0});  // Tray Auto, marked by default
  EXPECT_TRUE(IsPPDChoiceConflicted(ppd.get(), &stale, "OptB", "P"));
  stale.clear();
  stale.insert("OptB:P", {0xFFFF, 0xFFFF, 0xFFFF});
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), &stale, "OptB", "P"));
  EXPECT_FALSE(IsPPDChoiceConflicted(nullptr, &stale, "OptB", "P"));
  EXPECT_FALSE(IsPPDChoiceConflicted(ppd.get(), nullptr, "OptB", "P"));
}

TEST_F(XppdQuery, ChoiceListAppendsOneEntryPerChoiceWithItsMark) {
  Mark(ppd.get(), "OptA", "X");
  PPDChoiceList list = {{"kept", "", "", ""}};
  std::int16_t count = 5;
  EXPECT_EQ(GetUIListFromPPD(ppd.get(), &map, "OptB", &list, &count), 0);
  const PPDChoiceList expected = {{"kept", "", "", ""},
                                  {"OptB", "Off", "Off", kConflictFalse},
                                  {"OptB", "P", "Pe", kConflictTrue},
                                  {"OptB", "Q", "Qu", kConflictTrue}};
  EXPECT_EQ(list, expected);
  EXPECT_EQ(count, 8);

  // The translation arrives in UTF-8 whatever the PPD's encoding (ISO
  // Latin 1 here).
  PPDChoiceList optA;
  EXPECT_TRUE(InitializeValueFromPPD(ppd.get(), &map, &optA, "opta"));
  ASSERT_EQ(optA.size(), 3u);
  EXPECT_EQ(optA[2][0], "OptA");
  EXPECT_EQ(optA[2][2], "Wh\xC3\xA9");
}

TEST_F(XppdQuery, TranslationsOfAPPDWithoutEncodingLineArriveInUTF8) {
  // Without a LanguageEncoding line the PPD reader takes the file as ISO
  // Latin 1 and hands the texts over in UTF-8 already.
  std::ifstream fixture(FixturePath("constraints.ppd"), std::ios::binary);
  std::string text, line;
  while (std::getline(fixture, line)) {
    if (line.rfind("*LanguageEncoding:", 0) != 0) text += line + "\n";
  }
  // A folder of this run alone: suites of other checkouts may run at once.
  qrk::test::TemporaryFolder folder;
  std::ofstream(folder.path() / "plain.ppd", std::ios::binary) << text;
  const PPDHandle plain = OpenPPD(folder.path() / "plain.ppd");
  ASSERT_EQ(plain->lang_encoding, nullptr);

  PPDChoiceList optA;
  EXPECT_TRUE(InitializeValueFromPPD(plain.get(), &map, &optA, "OptA"));
  ASSERT_EQ(optA.size(), 3u);
  EXPECT_EQ(optA[2][2], "Wh\xC3\xA9");
}

TEST_F(XppdQuery, ChoiceListOfAnUnknownOptionAddsNothing) {
  PPDChoiceList list;
  std::int16_t count = 2;
  EXPECT_EQ(GetUIListFromPPD(ppd.get(), &map, "Unknown", &list, &count), 0);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(count, 2);
  EXPECT_TRUE(InitializeValueFromPPD(ppd.get(), &map, &list, "Unknown"));
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(GetUIListFromPPD(ppd.get(), &map, "OptB", nullptr, &count), 0);
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace pde::test
