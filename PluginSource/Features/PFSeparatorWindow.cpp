// The separator window and its page list field.
#include "PFSeparatorWindow.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

#include "Interface/InterfaceDocument.h"
#include "PlugInTextFunctions.h"
#include "Preferences/Preferences.h"
#include "Printing/PrintSettings.h"
#include "SeparatorWindowTables.h"
#include "TicketValueEncoding.h"
#include "Toolkit/TextField.h"
#include "Utf.h"

namespace {

// Message key for a list with too many positions. InvalidateDataAndReturnError and ShowErrMsg both
// use it, so the returned key and the alert agree.
constexpr char kPageListTooManyMessageKey[] = "Message22d";

// The value of an entry's leading digits, held at INT_MAX; 0 for an entry
// without digits (an empty entry).
int EntryValue(std::string_view entry) {
  // Reads only the leading digits and stops at the first other character, so "12a" gives 12 and
  // "0042" gives 42. The long long accumulator is held at INT_MAX on every step, so "99999999999"
  // gives INT_MAX instead of overflowing. That value then fails the 9999 limit in
  // CheckSeparatorPageList.
  long long value = 0;
  for (char c : entry) {
    if (c < '0' || c > '9') break;
    value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  }
  return static_cast<int>(value);
}

// Keeps empty entries. ",," gives three empty views and an empty text gives one empty entry, so
// the result always has at least one element. The views point into text, so text must outlive the
// vector.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> entries;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    entries.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return entries;
    start = end + 1;
  }
}

// Drops only the ' ' character. Other whitespace stays in the text.
std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

// The entries' values in ascending order (equal values all kept).
std::vector<int> SortedValues(std::string_view list) {
  std::vector<int> values;
  // Split always yields at least one entry, so values is never empty. CheckSeparatorPageList
  // depends on this when it reads front() and back().
  for (std::string_view entry : Split(list, ',')) values.push_back(EntryValue(entry));
  std::stable_sort(values.begin(), values.end());
  return values;
}

// A page number as the field writes it: decimal without leading zeros; 0
// (which no accepted list holds) as the empty text.
std::string PageText(int value) { return value > 0 ? std::to_string(value) : std::string(); }

}  // namespace

SeparatorPageListCheck CheckSeparatorPageList(std::string_view typed, std::int32_t maxPages,
                                              const InputFilterData* filter) {
  // The checks run in this order, and the first failure decides the result. One consequence is
  // that too many positions is reported before any value is looked at.
  if (typed.empty()) return kPageListFormatError;
  const auto text = Utf8ToUtf16(typed);
  if (!text) return kPageListFormatError;
  if (filter) {
    for (char16_t c : *text) {
      if (ISWordValid(c, filter) != 1) return kPageListFormatError;
    }
  }
  // This tests the raw text, so " ,3" gets past it because its first character is a blank. It
  // still fails later: the compact text is ",3", which splits into "" and "3" with values 0 and 3,
  // and 0 is below 2.
  if (text->front() == u',' || text->back() == u',') return kPageListFormatError;
  if (IsAllSpace(*text) == 1) return kPageListFormatError;
  std::u16string compact;
  RemoveAllSpaces(*text, &compact);
  int commas = 0;
  for (std::size_t i = 0; i < compact.size(); ++i) {
    if (compact[i] != u',') continue;
    // Runs after the blanks are removed, so ", ," is caught as ",," here. The i + 1 bound keeps
    // the look-ahead inside the string.
    if (i + 1 < compact.size() && compact[i + 1] == u',') return kPageListFormatError;
    ++commas;
  }
  // The number of positions is commas + 1. With maxPages 5, "2,3,4,5,6,7" has 5 commas, which is
  // more than 4, so it gives kPageListTooManyPages even though every value would pass.
  if (commas > maxPages - 1) return kPageListTooManyPages;
  const auto list = Utf16ToUtf8(compact);
  if (!list) return kPageListFormatError;
  const std::vector<int> values = SortedValues(*list);
  // The vector is sorted, so front() is the smallest value and back() the largest. Only leading
  // digits count, so with a null filter "3a" is read as 3.
  if (values.front() < 2 || values.back() > 9999) return kPageListFormatError;
  return kPageListValid;
}

std::string StoredSeparatorPageList(std::string_view typed) {
  // The text is not checked again here. Each entry goes through EntryValue and PageText, so "007"
  // is stored as "7".
  const std::string compact = WithoutBlanks(typed);
  if (compact.empty()) return std::string();
  std::string stored;
  // A blank goes in front of every number except the first. Example: "10, 3,5" becomes "3,5,10"
  // after blank removal, sorts to 3 5 10, and is stored as "3 5 10".
  for (int value : SortedValues(compact)) stored += (stored.empty() ? "" : " ") + PageText(value);
  return stored;
}

// Keeps the stored order without sorting and puts a comma in place of each single blank. Each
// number is rewritten through EntryValue and PageText.
std::string ShownSeparatorPageList(std::string_view stored) {
  if (stored.empty()) return std::string();
  std::string shown;
  bool first = true;
  for (std::string_view entry : Split(stored, ' ')) {
    if (!first) shown += ',';
    shown += PageText(EntryValue(entry));
    first = false;
  }
  return shown;
}

std::optional<std::string> CheckedStoredSeparatorPageList(std::string_view stored, std::int32_t maxPages) {
  // The stored shape: digits, one blank between numbers, nothing else.
  if (stored.empty() || stored.front() == ' ' || stored.back() == ' ') return std::nullopt;
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const char c = stored[i];
    // stored[i + 1] stays in range because the last character was checked above and is never a
    // blank. "3  5" and "3,5" are both refused.
    if (c == ' ' ? stored[i + 1] == ' ' : (c < '0' || c > '9')) return std::nullopt;
  }
  // Then the rules of typing, on the list as it would have been typed.
  std::string typed(stored);
  // Blanks become commas so the typing rules apply unchanged: "10 3" is checked as "10,3". No
  // character filter is passed, because only digits can remain at this point.
  std::replace(typed.begin(), typed.end(), ' ', ',');
  if (CheckSeparatorPageList(typed, maxPages, nullptr) != kPageListValid) return std::nullopt;
  // The result is sorted again and leading zeros are dropped, so "10 03" is returned as "3 10".
  return StoredSeparatorPageList(typed);
}

// ---------------------------------------------------------------- page list field

void PFSepTextEditCtrlMN::CreateControl(platform::Control* view, const pde::TextEditIniData* IniData,
                                        const pde::CtrlConstrainInfo* Constrain, const pde::CtrlAccessInfo* AccessInfo,
                                        const char* usernamein, const pde::TextEditFilterData* FilterData,
                                        const char* titleInfo, std::int32_t maxPageList) {
  TextEditCtrlMNFeatures::CreateControl(view, IniData, Constrain, AccessInfo, usernamein, FilterData);
  // titletextRef is the localisation key for the summary title. maxPageDefineNum is the position
  // count that IsPageInputValid passes on.
  titletextRef = titleInfo;
  maxPageDefineNum = maxPageList;
}

bool PFSepTextEditCtrlMN::ToValidate() {
  // GetValueFromUI runs before the condition is evaluated, so the UI block is read even when the
  // field is hidden or constrained.
  const bool read = GetValueFromUI() != nullptr;
  return ctrlHideCount < 1 && ctrlConstrainCount <= 0 && read;
}

bool PFSepTextEditCtrlMN::PreInvalidateData() {
  if (!textEditIniDataPtr) return true;
  GetValueFromUI();
  // Also refuses an empty text. This is why CheckForOK can reach its zero-size test only when
  // there is no ini data.
  if (ctrlDataSize == 0 || ctrlDataSize < textEditIniDataPtr->minLength ||
      ctrlDataSize > textEditIniDataPtr->maxLength) {
    return false;
  }
  if (!textEditFilterDataPtr) return true;
  const auto text = Utf8ToUtf16(ctrlUIDataBlkPtr.text());
  // Text that fails to decode from UTF-8 counts as refused.
  return text && validateInput(*text, &textEditFilterDataPtr->filters) == 1;
}

SeparatorPageListCheck PFSepTextEditCtrlMN::IsPageInputValid(std::string_view typed) const {
  // Only the character-filter part of the filter data is passed on. Without filter data every
  // character is allowed through.
  return CheckSeparatorPageList(typed, maxPageDefineNum,
                                textEditFilterDataPtr ? &textEditFilterDataPtr->filters.characterFilter : nullptr);
}

int PFSepTextEditCtrlMN::CheckForOK() {
  // A hidden or constrained field always passes.
  if (!ToValidate()) return kPageListValid;
  // PreInvalidateData reads the view again, which updates ctrlDataSize and the UI block before the
  // tests below.
  if (!PreInvalidateData()) return kPageListFormatError;
  // A zero size gets here only when the field has no ini data, and in that case the empty list is
  // accepted.
  if (ctrlDataSize == 0) return kPageListValid;
  return IsPageInputValid(ctrlUIDataBlkPtr.text());
}

bool PFSepTextEditCtrlMN::InvalidateData() {
  // The same decision as InvalidateDataAndReturnError, but failures are reported through
  // ShowErrMsg.
  const int kind = CheckForOK();
  if (kind == kPageListValid) return true;
  ShowErrMsg(kind);
  return false;
}

bool PFSepTextEditCtrlMN::InvalidateDataAndReturnError(std::string* error) {
  const int kind = CheckForOK();
  if (kind == kPageListValid) return true;
  // The key is "Message22d" for too many positions. Any other failure gives the filter's key, or
  // the empty string when there is no filter data.
  if (error) {
    *error = kind == kPageListTooManyPages                                     ? kPageListTooManyMessageKey
             : textEditFilterDataPtr && textEditFilterDataPtr->errorMessageKey ? textEditFilterDataPtr->errorMessageKey
                                                                               : "";
  }
  return false;
}

bool PFSepTextEditCtrlMN::PreInvalidateDataOnCancel() {
  if (!textEditIniDataPtr) return true;
  // Passes when the data block holds a confirmed, non-empty list.
  return ctrlDataBlkPtr && !ctrlDataBlkPtr.text().empty();
}

bool PFSepTextEditCtrlMN::InvalidateDataOnCancel() {
  // A hidden or constrained field, or one that already has a confirmed list, lets Cancel through
  // without an alert.
  if (!ToValidate() || PreInvalidateDataOnCancel()) return true;
  ShowErrMsg(kPageListFormatError);
  return false;
}

void PFSepTextEditCtrlMN::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  // The block is cleared first, so an empty view leaves an empty stored list and no earlier text
  // survives.
  ctrlDataBlkPtr.zero();
  if (ctrlDataSize == 0) return;
  ctrlDataBlkPtr.setText(StoredSeparatorPageList(ctrlUIDataBlkPtr.text()));
}

bool PFSepTextEditCtrlMN::SetControlValueToUI() {
  // ctrlDataSize is set from the UTF-16 length of the shown text before the view is checked. It is
  // updated even when there is no view to write to.
  const std::string shown = ctrlDataBlkPtr ? ShownSeparatorPageList(ctrlDataBlkPtr.text()) : std::string();
  const auto wide = Utf8ToUtf16(shown);
  ctrlDataSize = ctrlDataBlkPtr && wide ? static_cast<std::uint32_t>(GetStringLength(*wide)) : 0;
  if (!ControlPtr || !ctrlDataAccessInfoPtr) return false;
  ControlPtr->setStringValue(shown);
  return true;
}

bool PFSepTextEditCtrlMN::GetValueToPreset() {
  BasePrintPanelMNFeatures* window = GetParenetPanel();
  platform::PrintSettings* settings = window ? window->GetCurrentPMPrintSettings() : nullptr;
  // Without settings, access info or a ticket key, the field is left as it is and false is
  // returned.
  if (!settings || !ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) return false;
  std::string value;
  if (platform::PMPrintSettingsGetValue(settings, ctrlDataAccessInfoPtr->ticketKey, &value) != platform::kPMNoError ||
      !ctrlDataBlkPtr) {
    return false;
  }
  // Saved settings are outside input: a list the field would refuse when
  // typed is not taken either, and the field keeps its default instead.
  const std::string decoded = DecodeTicketByteString(value);
  const std::optional<std::string> stored =
      CheckedStoredSeparatorPageList(std::string_view(decoded).substr(0, pde::kTextBlockSize - 1), maxPageDefineNum);
  if (!stored) return false;
  ctrlDataBlkPtr.zero();
  ctrlDataBlkPtr.setText(*stored);
  SetControlValueToUI();
  return true;
}

bool PFSepTextEditCtrlMN::SetValueToPreference() {
  // Writes nothing for a hidden field but still reports success.
  if (ctrlHideCount >= 1) return true;
  return TextEditCtrlMNFeatures::SetValueToPreference();
}

bool PFSepTextEditCtrlMN::ToGetSummaryText() const {
  // A parent window that is not a PFFeatureWindowMN gives no summary entry.
  const auto* window = dynamic_cast<const PFFeatureWindowMN*>(GetParenetPanel());
  return window && window->IsFeatureOn();
}

int PFSepTextEditCtrlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!ToGetSummaryText() || !dictionary || !orderArray || !titletextRef) return 0;
  const BasePrintPanelMNFeatures* window = GetParenetPanel();
  const auto localized = LocalizedText(window->GetPDEBundleRef(), titletextRef, LocalizeTableName);
  // Falls back to the raw key when localisation fails or returns kNoTranslation.
  const std::string title = localized && *localized != kNoTranslation ? *localized : std::string(titletextRef);
  // The confirmed list, whatever the view holds now.
  (*dictionary)[title] = ctrlDataBlkPtr ? std::string(ctrlDataBlkPtr.text()) : std::string();
  orderArray->push_back(title);
  // Returns 0 on every path, whether or not an entry was added.
  return 0;
}

void PFSepTextEditCtrlMN::ShowErrMsg(int kind) {
  // No alert is shown without a filter key, a parent panel or a bundle. The filter key itself only
  // acts as a gate, because the message key is chosen below.
  if (!textEditFilterDataPtr || !textEditFilterDataPtr->errorMessageKey || !ctrlParentPanelPtr) return;
  const platform::Bundle* bundle = ctrlParentPanelPtr->GetPDEBundleRef();
  if (!bundle) return;
  RunLocalizedAlert(bundle, kind == kPageListTooManyPages ? kPageListTooManyMessageKey : "Message22c",
                    LocalizeTableName);
  // After the alert the focus goes back to the field, so the user can correct the list.
  if (ControlPtr) (void)ControlPtr->becomeFirstResponder();
}

// ---------------------------------------------------------------- window

void PFSeparatorWndMN::CreatePanel(platform::Window* window, const char* theWinTitleStr,
                                   const platform::InterfaceDocument& document) {
  PFFeatureWindowMN::CreatePanel(window, theWinTitleStr);
  // Each control is adopted, then created on its outlet, then registered with the window, in that
  // order.
  SeparatorPagetSTxtCtrl = AdoptControl(std::make_unique<StaticTextEditControlMNFeatures>());
  SeparatorPagetSTxtCtrl->CreateControl(ControlOutlet(document, "SeparatorPagetSTxt"), nullptr, nullptr, nullptr,
                                        nullptr, nullptr, "Separator Page Statics Text");
  RunTimeAddNewControl(SeparatorPagetSTxtCtrl);
  SepWindowPageEtxtCtrl = AdoptControl(std::make_unique<PFSepTextEditCtrlMN>());
  // Only the field gets ini data, access info, the current-user preferences domain, a filter and
  // kMaxSeparatorPages as its position count. The two captions get titles only.
  SepWindowPageEtxtCtrl->CreateControl(ControlOutlet(document, "SepWindowPageEtxt"), &features::SepPageIniData, nullptr,
                                       &features::SepPageTextEditAccessInfo, platform::kCFPreferencesCurrentUser.data(),
                                       &features::SepPageFilterData, "Separator Location Title",
                                       features::kMaxSeparatorPages);
  RunTimeAddNewControl(SepWindowPageEtxtCtrl);
  SepWindowPageStatxtCtrl = AdoptControl(std::make_unique<StaticTextEditControlMNFeatures>());
  SepWindowPageStatxtCtrl->CreateControl(ControlOutlet(document, "SepWindowPageStatxt"), nullptr, nullptr, nullptr,
                                         nullptr, nullptr, "Separator Location Side Title");
  RunTimeAddNewControl(SepWindowPageStatxtCtrl);
}
