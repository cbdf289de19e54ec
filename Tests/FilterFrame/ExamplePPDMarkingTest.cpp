// The example PPDs' options for dialogs without the plug-ins, through the
// print system's own marking path, as those dialogs use it: every option
// and value the filter reads is accepted, each custom option has exactly one
// parameter, and IPP finishings select the printer's choices.
#include <cups/cups.h>
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// Lets the unique_ptr close each PPD when it leaves scope, including when an ASSERT returns from
// the test early.
struct PPDCloser {
  void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using PPD = std::unique_ptr<ppd_file_t, PPDCloser>;

// Loads EXAMPLE_PPD_DIR/<model>.ppd. ppdOpenFile gives null when the file cannot be read, so each
// caller asserts on the result.
PPD Open(const std::string& model) {
  return PPD(ppdOpenFile((std::string(EXAMPLE_PPD_DIR) + "/" + model + ".ppd").c_str()));
}

// Marks `options` (an option string as lp takes it) on the PPD's defaults.
void Mark(ppd_file_t* ppd, const std::string& options) {
  // Resetting to the defaults first means each call shows only the effect of its own options, not
  // earlier marks. The emptied-entry check depends on this.
  ppdMarkDefaults(ppd);
  cups_option_t* parsed = nullptr;
  const int count = cupsParseOptions(options.c_str(), 0, &parsed);
  // cupsMarkOptions also turns a "Custom." value into the Custom choice and maps a finishings
  // option onto the PPD's own choices.
  cupsMarkOptions(ppd, count, parsed);
  cupsFreeOptions(count, parsed);
}

std::string Marked(ppd_file_t* ppd, const char* option) {
  const ppd_choice_t* choice = ppdFindMarkedChoice(ppd, option);
  return choice != nullptr ? choice->choice : "<none>";
}

// The one parameter's value as libcups read it, as text.
std::string CustomValue(ppd_file_t* ppd, const char* option) {
  ppd_coption_t* custom = ppdFindCustomOption(ppd, option);
  if (custom == nullptr) return "<no custom option>";
  // Reports the parameter count instead of a value, so a custom option with zero or several
  // parameters fails with the count visible.
  if (cupsArrayCount(custom->params) != 1) return "<" + std::to_string(cupsArrayCount(custom->params)) + " parameters>";
  const auto* param = static_cast<ppd_cparam_t*>(cupsArrayFirst(custom->params));
  switch (param->type) {
    case PPD_CUSTOM_INT:
      return std::to_string(param->current.custom_int);
    case PPD_CUSTOM_REAL:
      // std::to_string prints six decimals, so the first five characters are compared. For example
      // 8.5 gives "8.500000" and then "8.500", and 202.1 gives "202.1".
      return std::to_string(param->current.custom_real).substr(0, 5);
    case PPD_CUSTOM_STRING:
    case PPD_CUSTOM_PASSCODE:
    case PPD_CUSTOM_PASSWORD:
      return param->current.custom_string != nullptr ? param->current.custom_string : "<null>";
    default:
      return "<type " + std::to_string(param->type) + ">";
  }
}

// One custom option: the text sent after "Custom.", the value libcups should then hold, and the
// parameter type expected.
struct CustomCase {
  const char* option;
  const char* value;    // what the dialog sends after "Custom."
  const char* current;  // what libcups holds
  ppd_cptype_t type;
};

TEST(ExamplePPDMarking, EveryCustomOptionTakesItsValue) {
  const std::vector<CustomCase> cases = {
      {"QRJobUserName", "Ann\\ Lee", "Ann Lee", PPD_CUSTOM_STRING},
      {"QRJobPasscode", "123456", "123456", PPD_CUSTOM_PASSCODE},
      {"QRJobDocumentName", "Plan", "Plan", PPD_CUSTOM_STRING},
      {"QRJobDelayTime", "07:05", "07:05", PPD_CUSTOM_STRING},
      {"QRMailboxNumber", "7", "7", PPD_CUSTOM_INT},
      {"QRMailboxPasscode", "4321", "4321", PPD_CUSTOM_PASSCODE},
      {"QRAccountUserID", "u1", "u1", PPD_CUSTOM_STRING},
      {"QRAccountPassword", "pa\\ ss", "pa ss", PPD_CUSTOM_PASSWORD},
      {"QRAccountID", "A-7", "A-7", PPD_CUSTOM_STRING},
      {"QRTabShiftAmount", "8.5", "8.500", PPD_CUSTOM_REAL},
      {"QRTabNumberStart", "12", "12", PPD_CUSTOM_INT},
      {"QROffsetCount", "25", "25", PPD_CUSTOM_INT},
      {"QRTrimWidth", "202.1", "202.1", PPD_CUSTOM_REAL},
      {"QRSeparatorPages", "3,5,10", "3,5,10", PPD_CUSTOM_STRING},
      {"QRBookletShift", "5", "5", PPD_CUSTOM_INT},
  };
  PPD ppd = Open("Default00");
  ASSERT_NE(ppd, nullptr);
  for (const CustomCase& c : cases) {
    Mark(ppd.get(), std::string(c.option) + "=Custom." + c.value);
    EXPECT_EQ(Marked(ppd.get(), c.option), "Custom") << c.option;
    EXPECT_EQ(CustomValue(ppd.get(), c.option), c.current) << c.option;
    const ppd_coption_t* custom = ppdFindCustomOption(ppd.get(), c.option);
    ASSERT_NE(custom, nullptr) << c.option;
    EXPECT_EQ(static_cast<ppd_cparam_t*>(cupsArrayFirst(custom->params))->type, c.type) << c.option;
    // These options put no code into the PostScript: a passcode would
    // reach the printer in clear.
    EXPECT_EQ(custom->option->section, PPD_ORDER_JCL) << c.option;
  }
}

TEST(ExamplePPDMarking, ChoicesAndEmptiedEntries) {
  PPD ppd = Open("Default00");
  ASSERT_NE(ppd, nullptr);
  // Each print type is marked on reset defaults and must come back as the marked choice.
  for (const char* type : {"Normal", "Secure", "Sample", "Delayed", "Mailbox"}) {
    Mark(ppd.get(), std::string("QRPrintType=") + type);
    EXPECT_EQ(Marked(ppd.get(), "QRPrintType"), type);
  }
  for (const char* fit : {"True", "False"}) {
    Mark(ppd.get(), std::string("QRBookletAutoFit=") + fit);
    EXPECT_EQ(Marked(ppd.get(), "QRBookletAutoFit"), fit);
  }
  // An emptied entry leaves the option at its default, None.
  Mark(ppd.get(), "QRJobPasscode=");
  EXPECT_EQ(Marked(ppd.get(), "QRJobPasscode"), "None");
}

// Whether a model offers job storage decides both the QRPrintType option and the cupsJobPassword
// attribute. Every model must offer the account options.
TEST(ExamplePPDMarking, ModelsOfferWhatTheyHave) {
  const struct {
    const char* model;
    bool storage, mailbox, separator, booklet;
  } models[] = {
      {"Default00", true, true, true, true},    {"Default01", true, true, true, true},
      {"Default02", false, false, true, false}, {"Default03", true, false, false, false},
      {"Disabled", true, true, true, false},
  };
  for (const auto& m : models) {
    PPD ppd = Open(m.model);
    ASSERT_NE(ppd, nullptr) << m.model;
    EXPECT_EQ(ppdFindOption(ppd.get(), "QRPrintType") != nullptr, m.storage) << m.model;
    EXPECT_EQ(ppdFindAttr(ppd.get(), "cupsJobPassword", nullptr) != nullptr, m.storage) << m.model;
    EXPECT_EQ(ppdFindCustomOption(ppd.get(), "QRMailboxNumber") != nullptr, m.mailbox) << m.model;
    EXPECT_EQ(ppdFindCustomOption(ppd.get(), "QRSeparatorPages") != nullptr, m.separator) << m.model;
    EXPECT_EQ(ppdFindCustomOption(ppd.get(), "QRBookletShift") != nullptr, m.booklet) << m.model;
    EXPECT_NE(ppdFindCustomOption(ppd.get(), "QRAccountID"), nullptr) << m.model;
    EXPECT_NE(ppdFindAttr(ppd.get(), "cupsJobAccountId", nullptr), nullptr) << m.model;
    EXPECT_NE(ppdFindAttr(ppd.get(), "cupsJobAccountingUserId", nullptr), nullptr) << m.model;
  }
  // The highest mailbox and the shortest passcode are the parameter's range.
  PPD ppd = Open("Default01");
  ASSERT_NE(ppd, nullptr);
  // Default01 offers the mailbox option according to the table above, so the custom option is
  // looked up without a null check.
  const auto* mailbox =
      static_cast<ppd_cparam_t*>(cupsArrayFirst(ppdFindCustomOption(ppd.get(), "QRMailboxNumber")->params));
  EXPECT_EQ(mailbox->maximum.custom_int, 50);
  const auto* passcode =
      static_cast<ppd_cparam_t*>(cupsArrayFirst(ppdFindCustomOption(ppd.get(), "QRJobPasscode")->params));
  // For a passcode parameter, the minimum and maximum are its allowed lengths.
  EXPECT_EQ(passcode->minimum.custom_passcode, 4);
  EXPECT_EQ(passcode->maximum.custom_passcode, 12);
}

// Each finishings value is marked alone from the defaults and must select the listed choice of the
// listed option.
TEST(ExamplePPDMarking, IPPFinishingsSelectThePrintersChoices) {
  const struct {
    const char* finishings;
    const char* option;
    const char* choice;
  } cases[] = {
      {"4", "QRStaple", "TopLeft"}, {"22", "QRStaple", "TopRight"},    {"28", "QRStaple", "Dual"},
      {"5", "QRPunch", "True"},     {"10", "QRFold", "Half"},          {"100", "QRFold", "Z"},
      {"11", "QRTrimming", "True"}, {"13", "QRSignature", "LeftBind"}, {"14", "QRJog", "Set"},
  };
  PPD ppd = Open("Default00");
  ASSERT_NE(ppd, nullptr);
  for (const auto& c : cases) {
    Mark(ppd.get(), std::string("finishings=") + c.finishings);
    EXPECT_EQ(Marked(ppd.get(), c.option), c.choice) << c.finishings;
  }
}

}  // namespace
