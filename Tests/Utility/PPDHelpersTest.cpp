/*
 * Opens a fixture PPD and small generated PPDs with the CUPS reader, then checks the helpers that
 * look up options, defaults, titles, marked choices, keyword prefixes and numbers. The helpers
 * answer null, missing and short inputs with fixed values: 0, -1, -50, nullopt, or the keyword
 * unchanged. Every PPD is held in a unique_ptr that calls ppdClose, so a failed ASSERT still
 * closes it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <string>

#include "PPDHelpers.h"
#include "TestSupport.h"

namespace {

// Lets unique_ptr own a ppd_file_t, so each early return from a test closes the file.
struct PPDCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PPD = std::unique_ptr<ppd_file_t, PPDCloser>;

// UTILITY_FIXTURES is a macro that is pasted into a string literal. On failure the reader's error
// text is recorded and null is returned; every caller then asserts on it.
PPD OpenFixture() {
  PPD ppd(ppdOpenFile(UTILITY_FIXTURES "/helpers.ppd"));
  EXPECT_NE(ppd, nullptr) << ppdErrorString(ppdLastError(nullptr));
  return ppd;
}

TEST(PPDHelpers, OptionsAndAttributes) {
  PPD ppd = OpenFixture();
  ASSERT_NE(ppd, nullptr);
  // Answers 1 or 0 rather than a bool, and 0 for a null PPD.
  EXPECT_EQ(CheckPPDKeyIsExist(ppd.get(), "QRTrimming"), 1);
  EXPECT_EQ(CheckPPDKeyIsExist(ppd.get(), "QRStapling"), 0);
  EXPECT_EQ(CheckPPDKeyIsExist(nullptr, "QRTrimming"), 0);

  EXPECT_EQ(CDFKeyExist(ppd.get(), "QRQMailBoxSettings"), 1);
  EXPECT_EQ(CDFKeyExist(ppd.get(), "QRQLayoutSettings"), 0);
  EXPECT_EQ(CDFKeyExist(ppd.get(), "QRQCDFSettingLong19"), 1);
  // Names are cut to 19 bytes.
  EXPECT_EQ(CDFKeyExist(ppd.get(), "QRQCDFSettingLong19Extra"), 1);
  EXPECT_EQ(CDFKeyExist(nullptr, "QRQMailBoxSettings"), 0);

  // Starting from "stale" shows that a missing option resets the output to nullopt while the call
  // still answers 0; only a null output answers -50.
  std::optional<std::string> text = "stale";
  EXPECT_EQ(GetUIDefaultFromPPD(ppd.get(), "QRTrimming", &text), 0);
  EXPECT_EQ(text, "T25");
  EXPECT_EQ(GetUIDefaultFromPPD(ppd.get(), "QRStapling", &text), 0);
  EXPECT_EQ(text, std::nullopt);
  EXPECT_EQ(GetUIDefaultFromPPD(ppd.get(), "QRTrimming", nullptr), -50);

  EXPECT_EQ(GetUITitleFromPPD(ppd.get(), "QRTrimming", &text), 0);
  EXPECT_EQ(text, "Trimm\xC3\xA9ng");
  EXPECT_EQ(GetUITitleFromPPD(ppd.get(), "QRStapling", &text), 0);
  EXPECT_EQ(text, std::nullopt);
}

// The reader gives option texts in UTF-8 whatever the file's encoding, also
// when the file names none (its texts are then ISO Latin 1).
TEST(PPDHelpers, TitlesAreReadAsTheReaderGivesThem) {
  // Each case writes the same minimal PPD, whose option title holds one byte above 127; only the
  // LanguageEncoding line differs, and every case expects the same UTF-8 bytes.
  struct Case {
    std::string encodingLine;
    std::string expected;
  } cases[] = {
      {"*LanguageEncoding: ISOLatin1\n", "Agrafage \xC3\xA9"},
      {"*LanguageEncoding: WindowsANSI\n", "Agrafage \xC3\xA9"},
      {"", "Agrafage \xC3\xA9"},
  };
  qrk::test::TemporaryFolder folder;
  for (const Case& c : cases) {
    // The temporary ofstream is flushed and closed at the end of its statement, before ppdOpenFile
    // reads the file; each pass overwrites the same file.
    const std::filesystem::path file = folder.path() / "title.ppd";
    std::ofstream(file) << "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                        << "*LanguageVersion: English\n"
                        << c.encodingLine
                        << "*PCFileName: \"TITLE.PPD\"\n*Manufacturer: \"QW\"\n*Product: \"(Title)\"\n"
                        << "*ModelName: \"Title\"\n*ShortNickName: \"Title\"\n*NickName: \"Title\"\n"
                        << "*OpenUI *QRStapling/Agrafage \xE9: PickOne\n*DefaultQRStapling: None\n"
                        << "*QRStapling None/Aucun: \"\"\n*CloseUI: *QRStapling\n";
    PPD ppd(ppdOpenFile(file.c_str()));
    ASSERT_NE(ppd, nullptr) << ppdErrorString(ppdLastError(nullptr));
    std::optional<std::string> title;
    EXPECT_EQ(GetUITitleFromPPD(ppd.get(), "QRStapling", &title), 0);
    EXPECT_EQ(title, c.expected) << c.encodingLine;
  }
}

// The fixture's QRTrimming choices are T10, T25 and T40 in that order, with T25 as the default. So
// the defaults give index 1 and marking T40 gives 2. With a null PPD the default's index 1 comes
// back even though T40 is marked; a null option gives -1.
TEST(PPDHelpers, MarkedChoiceElseDefault) {
  PPD ppd = OpenFixture();
  ASSERT_NE(ppd, nullptr);
  const ppd_option_t* option = ppdFindOption(ppd.get(), "QRTrimming");
  ASSERT_NE(option, nullptr);
  ppdMarkDefaults(ppd.get());
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(option, ppd.get(), "QRTrimming"), 1);
  ppdMarkOption(ppd.get(), "QRTrimming", "T40");
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(option, ppd.get(), "QRTrimming"), 2);
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(option, nullptr, "QRTrimming"), 1);
  EXPECT_EQ(GetIndexOfMarkedOptionWithKey(nullptr, ppd.get(), "QRTrimming"), -1);
}

// The Manufacturer attribute's value is pointed at each case's text and put back afterwards, so
// that ppdClose frees the reader's own string and not a literal. Keywords shorter than two
// characters, an unknown manufacturer and a null PPD all leave the keyword unchanged.
TEST(PPDHelpers, KeywordTakesTheBrandPrefixOfTheManufacturer) {
  PPD ppd = OpenFixture();
  ASSERT_NE(ppd, nullptr);
  ppd_attr_t* manufacturer = ppdFindAttr(ppd.get(), "Manufacturer", nullptr);
  ASSERT_NE(manufacturer, nullptr);
  char* const original = manufacturer->value;
  struct Case {
    const char* manufacturer;
    const char* keyword;
    std::string expected;
  } cases[] = {
      {"QW", "QRTrimming", "QWTrimming"},
      {"Varnel", "QRTrimming", "VLTrimming"},
      {"Dovra", "VLTrimming", "QRTrimming"},
      {"Other", "QRTrimming", "QRTrimming"},
      {"Varnel", "Q", "Q"},
      {"Varnel", "", ""},
  };
  for (const Case& c : cases) {
    manufacturer->value = const_cast<char*>(c.manufacturer);
    EXPECT_EQ(FixPPDKeywordAccordingToType(ppd.get(), c.keyword), c.expected) << c.manufacturer;
  }
  manufacturer->value = original;
  EXPECT_EQ(FixPPDKeywordAccordingToType(nullptr, "QRTrimming"), "QRTrimming");
}

// A missing key gives -1 from the passcode minimum but 0 from the mailbox maximum.
TEST(PPDHelpers, NumbersFromChoicesAndAttributes) {
  PPD ppd = OpenFixture();
  ASSERT_NE(ppd, nullptr);
  EXPECT_EQ(GetPWMiniIntValueFromPPD(ppd.get(), "QRPasscodeMin"), 4);
  EXPECT_EQ(GetPWMiniIntValueFromPPD(ppd.get(), "QRStapling"), -1);
  EXPECT_EQ(GetMBMaxNumberFromPPD(ppd.get(), "QRQMailBoxSettings"), 120);  // first 3 characters of 1205
  EXPECT_EQ(GetMBMaxNumberFromPPD(ppd.get(), "QRQNoSuchSetting"), 0);
  EXPECT_EQ(GetMBMaxNumberFromPPD(nullptr, "QRQMailBoxSettings"), 0);

  // Digits are collected from anywhere in the text: "a1b2c3" gives 123. The count limits how many
  // characters are scanned, so 3 sees only "a1b" and gives 1. The scan also stops at an embedded
  // NUL, so the text after it is ignored. Overflow clamps to INT_MAX, and null gives 0.
  struct Case {
    const char* text;
    int count;
    int expected;
  } cases[] = {
      {"Len4Digits", 255, 4},
      {"a1b2c3", 255, 123},
      {"a1b2c3", 3, 1},
      {"none", 255, 0},
      {"12\0"
       "34",
       5, 12},
      {"99999999999", 255, INT_MAX},
      {nullptr, 5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(getIntFromString(c.text, c.count), c.expected) << (c.text ? c.text : "null");
}

// Stands in for the class library's choice object.
struct TestChoice {
  std::string keyword;
  // ArrayFromPPDOption needs only this static factory taking a ppd_choice_t*; the keyword is
  // copied from the choice's name.
  static TestChoice choiceWithChoice(const ppd_choice_t* choice) { return {choice->choice}; }
};

// Choices come back in file order. A null option gives nullopt, not an empty list.
TEST(PPDHelpers, ChoiceListInPPDOrder) {
  PPD ppd = OpenFixture();
  ASSERT_NE(ppd, nullptr);
  const auto choices = ArrayFromPPDOption<TestChoice>(ppdFindOption(ppd.get(), "QRTrimming"));
  ASSERT_TRUE(choices.has_value());
  ASSERT_EQ(choices->size(), 3u);
  EXPECT_EQ((*choices)[0].keyword, "T10");
  EXPECT_EQ((*choices)[2].keyword, "T40");
  EXPECT_FALSE(ArrayFromPPDOption<TestChoice>(nullptr).has_value());
}

}  // namespace
