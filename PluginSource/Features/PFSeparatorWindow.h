// The separator window: where in the job the separator sheets go. The user
// types page numbers separated by commas; the field checks the list, keeps
// it sorted with one blank between the numbers (the form the job carries
// under SeparatorPageTicket) and shows it again with commas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "PFWindows.h"

namespace platform {
class InterfaceDocument;
}

// What the check of a page list found.
enum SeparatorPageListCheck : int {
  kPageListValid = 0,
  kPageListFormatError = 1,   // a character, a comma or a page number out of place
  kPageListTooManyPages = 2,  // more positions than the field takes
};

// Checks a typed page list (blanks anywhere, numbers separated by ","):
// every character passes the filter, no "," first or last, not blanks only,
// no ",," once the blanks are gone, at most maxPages numbers (tested before
// the values), and every number from 2 to 9999. A null filter lets every
// character through; an empty text is a format error.
SeparatorPageListCheck CheckSeparatorPageList(std::string_view typed, std::int32_t maxPages,
                                              const InputFilterData* filter);
// The stored form of a typed list: blanks removed, the numbers in ascending
// order, each without leading zeros, one blank between them ("10, 3,5"
// gives "3 5 10"). An empty text gives the empty text.
std::string StoredSeparatorPageList(std::string_view typed);
// The shown form of a stored list: its numbers in their order with ","
// between them ("3 5 10" gives "3,5,10").
std::string ShownSeparatorPageList(std::string_view stored);
// A stored list read back from saved settings, in its stored form, when it
// has that form (numbers one blank apart, nothing else) and passes the
// typing check; nothing otherwise.
std::optional<std::string> CheckedStoredSeparatorPageList(std::string_view stored, std::int32_t maxPages);

// The page list field.
class PFSepTextEditCtrlMN : public TextEditCtrlMNFeatures {
 public:
  void CreateControl(platform::Control* view, const pde::TextEditIniData* IniData,
                     const pde::CtrlConstrainInfo* Constrain, const pde::CtrlAccessInfo* AccessInfo,
                     const char* usernamein, const pde::TextEditFilterData* FilterData, const char* titleInfo,
                     std::int32_t maxPageList);
  using TextEditCtrlMNFeatures::CreateControl;

  // Whether the field is checked at all: neither hidden nor constrained,
  // and its view read into the UI block (read in either case).
  bool ToValidate();
  // The view's text within the length limits and the character filter.
  bool PreInvalidateData() override;
  // The check of a typed text, with this field's filter and position count.
  SeparatorPageListCheck IsPageInputValid(std::string_view typed) const;
  // On OK: an empty or refused list shows its message and keeps the window
  // open.
  bool InvalidateData() override;
  // The same decision without a message; *error gets the message key.
  bool InvalidateDataAndReturnError(std::string* error) override;
  // On Cancel: passes while a list was confirmed before; otherwise the
  // window's Cancel puts the separator list back to its default.
  bool PreInvalidateDataOnCancel() override;
  bool InvalidateDataOnCancel() override;

  // Typed form (UI block) to stored form (data block).
  void SetValueFromUIToControl() override;
  // Stored form to shown form in the view.
  bool SetControlValueToUI() override;
  // The list saved in the print settings, checked again as if typed; a
  // list that fails is not taken (answers false: the field gets its
  // default, the empty list).
  bool GetValueToPreset() override;
  // A hidden field keeps no preference.
  bool SetValueToPreference() override;

  // Whether the summary has an entry: the window belongs to the panel and
  // its separator list is not off.
  bool ToGetSummaryText() const;
  // The localised title with the confirmed list in its stored form.
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

  // The alert of a refused list: "Message22d" for too many positions,
  // "Message22c" for anything else; then the field takes the focus.
  void ShowErrMsg(int kind);
  using TextEditCtrlMNFeatures::ShowErrMsg;

 private:
  // The decision of InvalidateData: 0 accepted, else the message kind.
  int CheckForOK();

  const char* titletextRef = nullptr;
  std::int32_t maxPageDefineNum = 0;
};

// The separator window: a caption, the page list field, a note beside it,
// and the shared buttons.
class PFSeparatorWndMN : public PFFeatureWindowMN {
 public:
  // The base window set-up, then the caption, the field and the note on
  // the document's outlets (a missing outlet gives a control without view).
  void CreatePanel(platform::Window* window, const char* theWinTitleStr, const platform::InterfaceDocument& document);
  using PFFeatureWindowMN::CreatePanel;

  PFSepTextEditCtrlMN* pageField() const { return SepWindowPageEtxtCtrl; }

 private:
  StaticTextEditControlMNFeatures* SeparatorPagetSTxtCtrl = nullptr;
  PFSepTextEditCtrlMN* SepWindowPageEtxtCtrl = nullptr;
  StaticTextEditControlMNFeatures* SepWindowPageStatxtCtrl = nullptr;
};
