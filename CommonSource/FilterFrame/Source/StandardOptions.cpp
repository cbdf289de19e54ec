// Filling the job's settings from PPD options and IPP attributes.
#include "StandardOptions.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "CustomOptionValue.h"
#include "JobContext.h"
#include "JobOptions.h"
#include "PrintTypeTable.h"
#include "StandardOptionNames.h"
#include "StandardOptionRules.h"
#include "Tickets/TicketKeys.h"
#include "Tickets/TicketValues.h"
#include "Watermark.h"
#include "WatermarkGeometry.h"

namespace {

constexpr PrintTypeOption& PT = jobContext.qpjlOptionPrintType;
constexpr WatermarkOption& W = jobContext.psOptionWatermark;
constexpr JBAOption& J = jobContext.qpjlOptionJBA;
constexpr FeaturesOption& F = jobContext.qpjlOptionFeatures;

// Field limits of the plug-ins' windows.
constexpr int kUserNameLength = 24;
constexpr int kPasscodeLength = 12;
constexpr int kMailboxNumberDigits = 3;
constexpr int kMailboxPasscodeLength = 20;
constexpr int kDocumentNameLength = 24;
constexpr int kDocumentNameLength02 = 12;
constexpr int kDocumentNameLength03 = 64;
constexpr int kAccountUserIDLength = 32;
constexpr int kAccountPasswordMinLength = 4;
constexpr int kAccountPasswordLength = 12;
constexpr int kAccountIDLength = 32;
constexpr int32_t kMostTabShiftTenths = 150;
constexpr int32_t kMostTrimWidthTenths = 9999;
constexpr int32_t kMostBookletShift = 25;
constexpr int32_t kMostNumberingStart = 254;
constexpr int32_t kMostOffsetPages = 65000;
constexpr int32_t kMostOffsetCopies = 9999;
constexpr int32_t kLeastOffsetCount = 2;
// What the feature windows show before the user changes anything.
constexpr char kDefaultTabShift[] = "127";
constexpr char kDefaultNumberingStart[] = "3";
constexpr char kDefaultOffsetCount[] = "2";
// The print-type panel of this driver always writes product type 0; types 2
// and 3 have their own document name lengths.
constexpr int32_t kProductType = 0;
constexpr int32_t kProductType02 = 2;
constexpr int32_t kProductType03 = 3;
constexpr int32_t kSeparatorFromOption = 2;
constexpr int32_t kSwitchOn = 1;

class Reader {
 public:
  Reader(const JobOptions& options, const QueueSettings& queue, std::time_t now)
      : options_(options), queue_(queue), now_(now) {}

  bool Has(const char* key) const { return options_.Get(key) != nullptr; }

  // A plug-in key's integer value, as the filter's readers take it.
  int32_t Integer(const char* key, int32_t absent) const {
    const char* value = options_.Get(key);
    return value != nullptr ? std::atoi(value) : absent;
  }

  // Whether Text would give a value, without copying it (it may be a
  // password).
  bool Present(const char* name) const {
    const char* value = options_.Get(name);
    return value != nullptr && value[0] != '\0' && std::strcmp(value, "None") != 0 &&
           std::strcmp(value, "Custom.") != 0;
  }

  // The value of a PPD option or IPP attribute; nothing when it is absent
  // or emptied.
  std::optional<std::string> Text(const char* name) const { return CustomOptionText(options_.Get(name)); }

  // A choice of a PPD option, by its position (from 1) in `choices`; 0
  // when absent, -1 (with a warning) when it is no such choice.
  int Choice(const char* name, std::initializer_list<std::string_view> choices) const {
    const std::optional<std::string> text = Text(name);
    if (!text) return 0;
    int position = 1;
    for (std::string_view choice : choices) {
      if (*text == choice) return position;
      ++position;
    }
    Warn(name, "is no choice of the printer");
    return -1;
  }

  // True/False options: 1 on, 0 off, -1 absent or no such choice. The
  // scheduler passes a boolean option on as a bare name ("Foo", read as
  // "true") or "noFoo" ("false").
  int Switch(const char* name) const {
    const std::optional<std::string> text = Text(name);
    if (!text) return -1;
    if (strcasecmp(text->c_str(), "True") == 0) return 1;
    if (strcasecmp(text->c_str(), "False") == 0) return 0;
    Warn(name, "is no choice of the printer");
    return -1;
  }

  static void Warn(const char* name, const char* why) {
    std::fprintf(stderr, "WARNING: The option %s %s; the setting is left out.\n", name, why);
  }

  const QueueSettings& Queue() const { return queue_; }
  std::time_t Now() const { return now_; }

 private:
  const JobOptions& options_;
  const QueueSettings& queue_;
  std::time_t now_;
};

// Copies `text` into a record field, whole or not at all.
template <size_t N>
bool Store(char (&field)[N], const std::string& text) {
  std::memset(field, 0, N);
  if (text.size() >= N) return false;
  std::memcpy(field, text.data(), text.size());
  return true;
}

// A password from `name`: checked by `check`, then protected into `field`.
// Answers whether the field was filled; the clear copies are wiped.
template <size_t N, typename Check>
bool StorePassword(const Reader& reader, const char* name, std::optional<std::string>& clear, Check check,
                   char (&field)[N]) {
  bool stored = false;
  std::string protectedText;
  if (!check(*clear)) {
    Reader::Warn(name, "does not fit the field's rules");
  } else if (!ProtectedPassword(*clear, reader.Queue().qspKey, &protectedText) || !Store(field, protectedText)) {
    Reader::Warn(name, "is too long to be protected");
  } else {
    stored = true;
  }
  WipeString(*clear);
  WipeString(protectedText);
  WipeParsedJobOptionValue(name);
  return stored;
}

// The print type and stored-job fields. Answers 0 with `error` set when a
// stored job chosen here cannot be kept.
int ReadPrintType(const Reader& r, std::string* error) {
  bool fromOptions = false;
  if (!r.Has(PrintTypeTicketKey)) {
    const int type = r.Choice(kPrintTypeOption, {"Normal", "Secure", "Sample", "Delayed", "Mailbox"});
    if (type > 0) {
      PT.PrintType = type;  // the positions are the plug-in's values
      fromOptions = true;
    } else if (r.Text(kJobPasswordAttribute)) {
      // IPP's job password asks for a job held until it is typed at the
      // printer: secure print.
      PT.PrintType = OptionSecurePrint;
      fromOptions = true;
    }
  }

  // User name: a stored job chosen here without a valid one takes the job's
  // owner, as the plug-in's field asks for a name.
  if (!r.Has(PrintTypeUserNameTicketKey)) {
    std::string name;
    if (auto text = r.Text(kJobUserNameOption)) {
      if (CheckLatin1Field(*text, 1, kUserNameLength, true, &name)) {
        Store(PT.UserName, name);
      } else {
        Reader::Warn(kJobUserNameOption, "is not 1 to 24 characters of ISO Latin 1");
      }
    }
    if (fromOptions && PT.UserName[0] == '\0' &&
        (PT.PrintType == OptionSecurePrint || PT.PrintType == OptionSamplePrint)) {
      std::string owner(jobContext.StdUserName);
      if (owner.size() > static_cast<size_t>(kUserNameLength)) owner.resize(kUserNameLength);
      Store(PT.UserName, owner);
    }
  }

  // Secure print passcode: the driver's option, else IPP's job password.
  if (!r.Has(PrintTypePasswordTicketKey)) {
    const char* source = r.Present(kJobPasscodeOption) ? kJobPasscodeOption : kJobPasswordAttribute;
    std::optional<std::string> passcode = r.Text(source);
    const bool given = passcode.has_value();
    bool stored = false;
    if (given) {
      // A job password sent as a hash cannot be given to the printer.
      const std::optional<std::string> encryption = r.Text(kJobPasswordEncryptionAttribute);
      const bool clear = source == kJobPasscodeOption || !encryption || *encryption == "none";
      const int32_t minimum = r.Queue().minPasscodeDigits;
      stored = StorePassword(
          r, source, passcode,
          [&](const std::string& p) { return clear && CheckDigitsField(p, minimum, kPasscodeLength); }, PT.Password);
    }
    if (!stored && PT.PrintType == OptionSecurePrint && (fromOptions || given) &&
        (given || r.Queue().minPasscodeDigits > 0)) {
      *error = "Secure print needs a passcode of " + std::to_string(r.Queue().minPasscodeDigits) +
               " to 12 digits (option " + kJobPasscodeOption + " or " + kJobPasswordAttribute +
               "); the job is stopped rather than printed openly.";
      return 0;
    }
  }

  // Document name: an entered name, else the job's title.
  if (!r.Has(DocumentNameTicketKey)) {
    if (auto text = r.Text(kJobDocumentNameOption)) {
      const int32_t product = r.Integer(PrintTypeProductTypeTicketKey, kProductType);
      const int limit = product == kProductType02   ? kDocumentNameLength02
                        : product == kProductType03 ? kDocumentNameLength03
                                                    : kDocumentNameLength;
      std::string name;
      if (CheckLatin1Field(*text, 1, limit, false, &name)) {
        Store(PT.DocumentName, name);
      } else {
        Reader::Warn(kJobDocumentNameOption, "is too long for the printer or not ISO Latin 1 text");
      }
    }
  }
  if (!r.Has(DocumentNameTypeTicketKey)) {
    PT.DocumentNameType = PT.DocumentName[0] != '\0' ? OptionDocumentNameEnterName : OptionDocumentNameAutoRetrieve;
  }
  // The stored job's name from the title, cut as the plug-in's product cuts it.
  if (fromOptions && !r.Has(PrintTypeProductTypeTicketKey)) InvalidateStdDocumentNameForProduct(kProductType);

  // Delayed print: the time of day.
  if (!r.Has(DelayPrintTicketKey)) {
    if (auto text = r.Text(kJobDelayTimeOption)) {
      std::string when;
      if (CheckDelayTime(*text, r.Now(), &when)) {
        Store(PT.DelayPrintTime, when);
      } else {
        Reader::Warn(kJobDelayTimeOption, "is no time of day HH:MM");
      }
    }
    if (fromOptions && PT.PrintType == OptionDelayPrint && PT.DelayPrintTime[0] == '\0') {
      *error = std::string("Delayed print needs a time of day HH:MM (option ") + kJobDelayTimeOption +
               "); the job is stopped rather than printed at once.";
      return 0;
    }
  }

  // Mailbox: the number up to the printer's highest, and its passcode.
  if (!r.Has(PrintTypeMBNTicketKey)) {
    if (auto text = r.Text(kMailboxNumberOption)) {
      std::string number;
      if (CheckWholeNumber(*text, kMailboxNumberDigits, 1, r.Queue().maxMailboxNumber, &number)) {
        Store(PT.MailboxNumber, number);
      } else {
        Reader::Warn(kMailboxNumberOption, "is no mailbox of the printer");
      }
    }
    if (fromOptions && PT.PrintType == OptionMBN && PT.MailboxNumber[0] == '\0') {
      *error = "Mailbox print needs a mailbox from 1 to " + std::to_string(r.Queue().maxMailboxNumber) + " (option " +
               kMailboxNumberOption + "); the job is stopped rather than printed openly.";
      return 0;
    }
  }
  if (!r.Has(PrintTypeMBNPasswordTicketKey)) {
    if (std::optional<std::string> passcode = r.Text(kMailboxPasscodeOption)) {
      const bool stored = StorePassword(
          r, kMailboxPasscodeOption, passcode,
          [](const std::string& p) { return CheckDigitsField(p, 1, kMailboxPasscodeLength); }, PT.MailboxPassword);
      if (!stored && PT.PrintType == OptionMBN) {
        *error = std::string("The mailbox passcode (option ") + kMailboxPasscodeOption +
                 ") is not 1 to 20 digits; the job is stopped rather than printed openly.";
        return 0;
      }
    }
  }
  return 1;
}

// Accounting: the user's own settings with a typed user ID (or the login
// name), a password and an account ID.
void ReadAccounting(const Reader& r) {
  bool any = false;
  if (!r.Has(JBAUserIDTextEditTicket)) {
    const char* source = r.Present(kAccountUserIDOption) ? kAccountUserIDOption : kJobAccountingUserIDAttribute;
    if (auto text = r.Text(source)) {
      std::string id;
      if (CheckLatin1Field(*text, 1, kAccountUserIDLength, true, &id)) {
        Store(J.UserID, id);
        J.UserIDNotExist = 0;  // the job owner is this user ID, not the login name
        any = true;
      } else {
        Reader::Warn(source, "is not 1 to 32 characters of ISO Latin 1");
      }
    }
  }
  if (!r.Has(JBAUserPasswordTextEditTicket)) {
    if (std::optional<std::string> password = r.Text(kAccountPasswordOption)) {
      any |= StorePassword(
          r, kAccountPasswordOption, password,
          [](const std::string& p) {
            return CheckLatin1Password(p, kAccountPasswordMinLength, kAccountPasswordLength);
          },
          J.UserPassword);
    }
  }
  if (!r.Has(JBAAccountIDTextEditTicket)) {
    const char* source = r.Present(kAccountIDOption) ? kAccountIDOption : kJobAccountIDAttribute;
    if (auto text = r.Text(source)) {
      std::string id;
      if (CheckLatin1Field(*text, 1, kAccountIDLength, false, &id)) {
        Store(J.AccountID, id);
        any = true;
      } else {
        Reader::Warn(source, "is not 1 to 32 characters of ISO Latin 1");
      }
    }
  }
  if (!any) return;
  // The settings the accounting window would have written with them.
  if (!r.Has(JBAManageTypeListTicketKey)) J.ManageType = JBAModeListUser;
  if (!r.Has(JBAUserSettingRadioBtnTicket)) J.UserSettingRadio = OptionRadioSelected;
  if (!r.Has(JBAUserIDListCtrlTicket)) {
    J.UserIDList = J.UserID[0] != '\0' ? OptionComInUserTypeEnterName : OptionComInUserTypeUseLogin;
  }
  if (!r.Has(JBAInfoListTicketKey)) J.InfoList = JBAInfoListNotExist;
}

// A feature switched by the printer's True/False option or, when that is
// not in the options, by its value option alone.
void ReadSwitch(const Reader& r, const char* switchKey, const char* switchOption, bool valueGiven, int32_t* field) {
  if (r.Has(switchKey)) return;
  const int chosen = r.Switch(switchOption);
  if (chosen >= 0) {
    *field = chosen;
  } else if (valueGiven) {
    *field = kSwitchOn;
  }
}

// A value option in tenths of a millimetre, or whole numbers, into `field`;
// answers whether a valid value was given.
template <size_t N, typename Check>
bool ReadValue(const Reader& r, const char* key, const char* name, const char* rule, Check check, char (&field)[N]) {
  if (r.Has(key)) return false;
  const std::optional<std::string> text = r.Text(name);
  if (!text) return false;
  std::string value;
  if (!check(*text, &value) || !Store(field, value)) {
    Reader::Warn(name, rule);
    return false;
  }
  return true;
}

// Answers whether a setting drawn into the PostScript (separator pages,
// booklet image shift, auto fit) came from the options.
bool ReadFeatures(const Reader& r) {
  // Tab margin shift: the amount in tenths of a millimetre.
  const bool tabAmount = ReadValue(
      r, TabMarginMMShiftTicket, kTabShiftAmountOption, "is not 0 to 15.0 millimetres",
      [](const std::string& t, std::string* v) { return CheckTenthsOfMillimetre(t, 0, kMostTabShiftTenths, v); },
      F.TabMarginShift);
  ReadSwitch(r, TabMarginSwitchTicket, kTabShiftOption, tabAmount, &F.TabMarginSwitch);
  // Switched on here without an amount: the window's default amount.
  if (!r.Has(TabMarginSwitchTicket) && F.TabMarginSwitch == OptionTabMargin && !r.Has(TabMarginMMShiftTicket) &&
      F.TabMarginShift[0] == '\0') {
    Store(F.TabMarginShift, kDefaultTabShift);
  }

  // Trimming: the finished width in tenths of a millimetre.
  const bool trimWidth = ReadValue(
      r, TrimmerMMCuttingSizeTicket, kTrimWidthOption, "is not 0.1 to 999.9 millimetres",
      [](const std::string& t, std::string* v) { return CheckTenthsOfMillimetre(t, 1, kMostTrimWidthTenths, v); },
      F.TrimmerCuttingSize);
  ReadSwitch(r, TrimmerSwitchTicket, kTrimmingOption, trimWidth, &F.TrimmerSwitch);

  // Separator pages: the page list, with the separator tray's choice.
  const bool pages = ReadValue(r, SeparatorPageTicket, kSeparatorPagesOption,
                               "is not 1 to 20 page numbers from 2 to 9999", CheckSeparatorPageList, F.SeparatorPages);
  if (!r.Has(SeparatorPageListTicket)) {
    const int tray = r.Choice(kSeparatorOption, {"None", "Tray1", "Tray2", "MSI"});
    if (tray > 0) {
      F.SeparatorList = tray;
    } else if (pages) {
      F.SeparatorList = kSeparatorFromOption;
    }
  }

  // Numbering in sequence: the first number.
  const bool start = ReadValue(
      r, NumInSequenceLArrowTicket, kNumberingStartOption, "is not 1 to 254",
      [](const std::string& t, std::string* v) { return CheckWholeNumber(t, 3, 1, kMostNumberingStart, v); },
      F.NumInSequenceValue);
  ReadSwitch(r, NumInSequenceSwitchTicket, kNumberingOption, start, &F.NumInSequenceSwitch);
  if (!r.Has(NumInSequenceSwitchTicket) && F.NumInSequenceSwitch == OptionNumInSequence &&
      !r.Has(NumInSequenceLArrowTicket) && F.NumInSequenceValue[0] == '\0') {
    Store(F.NumInSequenceValue, kDefaultNumberingStart);
  }

  // Offset stacking: by pages or by copies, with the count.
  if (!r.Has(OffsetStackingListTicket)) {
    const int kind = r.Choice(kOffsetOption, {"None", "Job", "Set", "Pages", "Copies"});
    if (kind > 0) {
      F.OffsetStackingList = kind;  // the positions are the plug-in's values
    } else if (r.Present(kOffsetCountOption)) {
      F.OffsetStackingList = OptionOffsetStackingEndOfSetPage;
    }
  }
  const bool byCopies = F.OffsetStackingList == OptionOffsetStackingEndOfSetCopy;
  const bool byPages = F.OffsetStackingList == OptionOffsetStackingEndOfSetPage;
  if ((byPages || byCopies) && !r.Has(OffsetStackingListTicket)) {
    const char* key = byCopies ? OffsetStackingUnitsLArrowTicket : OffsetStackingPagesLArrowTicket;
    char(&field)[6] = byCopies ? F.OffsetStackingUnits : F.OffsetStackingPages;
    const int32_t most = byCopies ? kMostOffsetCopies : kMostOffsetPages;
    const bool count = ReadValue(
        r, key, kOffsetCountOption, byCopies ? "is not 2 to 9999" : "is not 2 to 65000",
        [&](const std::string& t, std::string* v) { return CheckWholeNumber(t, 5, kLeastOffsetCount, most, v); },
        field);
    if (!count && !r.Has(key)) Store(field, kDefaultOffsetCount);
  }

  // Booklet image shift in whole millimetres, written doubled as the
  // plug-in writes it, and auto fit.
  const bool shift = ReadValue(
      r, BookletMarginMMShiftTicket, kBookletShiftOption, "is not 0 to 25 millimetres",
      [](const std::string& t, std::string* v) {
        std::string millimetres;
        if (!CheckWholeNumber(t, 2, 0, kMostBookletShift, &millimetres)) return false;
        *v = std::to_string(2 * std::stoi(millimetres));
        return true;
      },
      F.BookletMarginShift);
  if (!r.Has(BookletMarginSwitchTicket) && shift) F.BookletMarginSwitch = kSwitchOn;
  bool autoFit = false;
  if (!r.Has(AutoFitSwitchTicket)) {
    const int chosen = r.Switch(kBookletAutoFitOption);
    if (chosen >= 0) F.AutoFitSwitch = chosen;
    autoFit = chosen >= 0;
  }
  return pages || shift || autoFit;
}

// The text watermark: a preset, or a text of one's own, across the middle
// of the page in a fixed-pitch font, so that the text's width (which the
// drawing centres) is known without font metrics.
constexpr int kWatermarkTextLength = 40;
constexpr char kWatermarkFont[] = "Courier-Bold";
constexpr double kCharacterWidth = 0.6;  // of the font size, every character of the font
constexpr double kShareOfDiagonal = 0.75;
constexpr int32_t kSmallestWatermark = 12;
constexpr int32_t kLargestWatermark = 120;
constexpr int32_t kWatermarkAngle = 45;
constexpr float kWatermarkGrey = 0.5f;
constexpr int32_t kFullDensity = 100;
constexpr int32_t kTextWatermark = 0;
// IPP orientation-requested values
constexpr int kIppLandscape = 4;
constexpr int kIppReverseLandscape = 5;
constexpr int kIppReversePortrait = 6;

struct WatermarkPreset {
  const char* choice;
  const char* text;
};
constexpr WatermarkPreset kWatermarkPresets[] = {
    {"Draft", "DRAFT"},
    {"Confidential", "CONFIDENTIAL"},
    {"Copy", "COPY"},
    {"DoNotCopy", "DO NOT COPY"},
};

// The job's paper: its PageSize or media choice, else the queue's default.
const QueuePaperSize* JobPaperSize(const Reader& r) {
  const QueueSettings& queue = r.Queue();
  for (const char* name : {kPageSizeOption, kMediaAttribute}) {
    if (auto text = r.Text(name)) {
      if (const QueuePaperSize* size = queue.FindPaperSize(text->substr(0, text->find(',')))) return size;
    }
  }
  return queue.FindPaperSize(queue.defaultPageSize);
}

int32_t JobOrientation(const Reader& r) {
  const auto requested = r.Text(kOrientationAttribute);
  const int value = requested ? std::atoi(requested->c_str()) : 0;
  if (value == kIppLandscape) return kOrientationLandscape;
  if (value == kIppReverseLandscape) return kOrientationReverseLandscape;
  if (value == kIppReversePortrait) return kOrientationReversePortrait;
  if (r.Switch(kLandscapeOption) == 1) return kOrientationLandscape;
  return kOrientationPortrait;
}

// Answers whether the options set a watermark.
bool ReadWatermark(const Reader& r) {
  // The dialog component's keys carry a whole watermark: any of them wins.
  if (r.Has(WMARKNameTicket) || r.Has(WMARKTypeTicket)) return false;
  std::string name, text;
  const std::optional<std::string> preset = r.Text(kWatermarkOption);
  if (preset) {
    for (const WatermarkPreset& p : kWatermarkPresets) {
      if (*preset == p.choice) {
        name = p.choice;
        text = p.text;
      }
    }
    if (name.empty()) Reader::Warn(kWatermarkOption, "is no choice of the printer");
  }
  if (auto own = r.Text(kWatermarkTextOption)) {
    if (CheckLatin1Field(*own, 1, kWatermarkTextLength, true, &text)) {
      name = kWatermarkTextOption;
    } else {
      Reader::Warn(kWatermarkTextOption, "is not 1 to 40 characters of ISO Latin 1");
    }
  }
  if (name.empty()) return false;
  const QueuePaperSize* paper = JobPaperSize(r);
  if (paper == nullptr) {
    Reader::Warn(name == kWatermarkTextOption ? kWatermarkTextOption : kWatermarkOption,
                 "needs the job's paper size, which the printer's PPD does not give");
    return false;
  }

  // As large as fits three quarters of the page's diagonal.
  const double diagonal = std::hypot(paper->width, paper->height);
  const auto characters = static_cast<double>(text.size());
  const auto size =
      static_cast<int32_t>(std::clamp(std::floor(kShareOfDiagonal * diagonal / (kCharacterWidth * characters)),
                                      static_cast<double>(kSmallestWatermark), static_cast<double>(kLargestWatermark)));
  Store(W.Name, name);
  Store(W.Text, text);
  Store(W.Font, kWatermarkFont);
  W.Type = kTextWatermark;
  W.Options = 0;
  W.OnlyFirst = 0;
  W.FontType = kFontTypeHex;  // any ISO Latin 1 byte is safe in a hexadecimal string
  W.FontSize = size;
  W.ColorR = W.ColorG = W.ColorB = kWatermarkGrey;
  W.ColorA = 1.0f;
  W.Density = kFullDensity;
  W.Angle = kWatermarkAngle;
  W.Scale = 100.0f;
  W.PosHorizontal = W.PosVertical = 0.0f;
  W.Width = static_cast<float>(kCharacterWidth * size * characters);
  W.Height = static_cast<float>(size);
  W.hOffset = W.vOffset = 0.0f;
  W.PaperWidth = paper->width;
  W.PaperHeight = paper->height;
  W.Orientation = JobOrientation(r);
  return true;
}

// The layout direction of CUPS's "number-up-layout" (the order in which the
// print chain fills a sheet), as the layout direction setting numbers it;
// the chain's own default (left to right, from the top) when absent or
// unknown.
const char* LayoutDirectionOf(const std::optional<std::string>& layout) {
  static constexpr std::pair<const char*, const char*> kDirections[] = {
      {"lrtb", "1"}, {"lrbt", "2"}, {"rltb", "3"}, {"rlbt", "4"},
      {"tblr", "5"}, {"tbrl", "6"}, {"btlr", "7"}, {"btrl", "8"},
  };
  for (const auto& [name, direction] : kDirections) {
    if (layout && strcasecmp(layout->c_str(), name) == 0) return direction;
  }
  return "1";
}

// The page layout as the print chain imposes it from the pages per sheet
// and their order, for jobs whose watermark or PostScript blocks need it: a
// job from another dialog carries "number-up" (and "number-up-layout") but
// not the layout's rows and columns, and without them the blocks would have
// no place and the watermark would be drawn once across the whole sheet.
void ReadLayout(const Reader& r) {
  if (r.Has(LayoutRowsOptionKey) || r.Has(LayoutColumnsOptionKey)) return;
  const int32_t n = std::max(1, r.Integer(NumberUpOptionKey, 1));
  int32_t rows = 1, columns = n;
  if (n == 4) rows = columns = 2;
  if (n == 6) {
    rows = 3;
    columns = 2;
  }
  if (n == 9) rows = columns = 3;
  if (n == 16) rows = columns = 4;
  Store(jobContext.StdLayoutRowInfo, std::to_string(rows));
  Store(jobContext.StdLayoutColumnInfo, std::to_string(columns));
  if (!r.Has(LayoutDirectionOptionKey)) {
    Store(jobContext.StdLayoutDirectionInfo, LayoutDirectionOf(r.Text(kNumberUpLayoutOption)));
  }
}

// The sheet N-up pages are fitted onto, for the watermark's cells.
void ReadSheet(const Reader& r) {
  const QueuePaperSize* paper = JobPaperSize(r);
  if (paper == nullptr) return;
  const QueuePrintableArea& area = paper->printable;
  jobContext.sheet = {static_cast<double>(paper->width),
                      static_cast<double>(paper->height),
                      area.left,
                      area.bottom,
                      area.right,
                      area.top};
}

}  // namespace

int StandardOptionsGetTicket(char* const* arguments, const QueueSettings& queue, std::time_t now, std::string* error) {
  const JobOptions& options = ParsedJobOptions(arguments != nullptr ? arguments[5] : nullptr);
  const Reader reader(options, queue, now);
  if (ReadPrintType(reader, error) == 0) return 0;
  ReadAccounting(reader);
  const bool blocks = ReadFeatures(reader);
  // The dialog component's watermark was read with its own keys.
  const bool dialogWatermark = jobContext.psOptionWatermark.Name[0] != '\0';
  if (ReadWatermark(reader) || blocks || dialogWatermark) ReadLayout(reader);
  ReadSheet(reader);
  jobContext.chainOrientation = JobOrientation(reader);
  return 1;
}
