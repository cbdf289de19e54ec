// The print-type family of controls: the panel's print type list and its
// buttons, the setup windows' text fields (user name, document name,
// passcodes, mailbox number), the document-name source list, the captions,
// the delayed-print clock, and the buttons of the setup and warning
// windows. Each class changes one thing of the class library's control it
// derives from.
#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "DateTimeHelpers.h"
#include "PDEClassLibAccount.h"
#include "PTTables.h"

namespace jba {

class PTPanelContext;

// The print-type panel's context of any control of the panel or its
// windows, or null.
PTPanelContext* PTPanelOf(const BaseControlMNAccount& control);

// The print types a printer offers, by the marked choices of its disk
// options: index 0 to 4 for "Job Type None" to "Job Type MBN".
struct AvailablePrintTypes {
  bool available[5] = {true, true, true, true, true};
};
AvailablePrintTypes AvailablePrintTypesFor(ppd_file_t* ppd);

// The delayed-print date text "YYYY:MM:DD:HH:MM" for the time of day, seen
// at the moment `now`: today when the time has not passed yet (or is now),
// else the next calendar day in local time.
std::string DelayedPrintDateText(int hour, int minute, std::time_t now);
// "HH:MM" read back strictly: two digits, ":", two digits, hour 0-23 and
// minute 0-59; nothing for anything else.
std::optional<LongDateRec> ParseClockText(std::string_view text);

// The counted length of a UTF-8 text (full-width characters count 2), or
// -1 when it is not UTF-8.
int CountedLength(std::string_view text);

// ---- The panel ----------------------------------------------------------------

// The print type list: the types the printer offers; choosing a stored-job
// type opens its setup window; the choice reaches the job's print settings
// at once, so that the other panels of the dialog see it.
class PTListCtrlMN : public PopupControlMNAccount {
 public:
  void CreateControl(platform::Control* view, const char* mailboxKey, const ListCtrlIniData* IniData,
                     const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                     std::string_view usernamein, const char* SummaryInfo, const char* TitleInfo);
  using PopupControlMNAccount::CreateControl;
  bool InitializeMenu(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  bool SetControlValueToUI() override;
  bool UIEventHandler() override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  bool isMailBoxPPDKey() const { return hasMailBox_; }
  // The committed print type (1 to 5).
  int printType() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr.intValue() : kPrintTypeNone; }
  // The print type shown (the UI block).
  int shownPrintType() const { return ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr.intValue() : kPrintTypeNone; }

 private:
  // The value that may be shown: 1 for an item that is missing or disabled.
  int ShowableValue(int value) const;
  // The position of the item with the key, or -1.
  int IndexOfKey(const char* key) const;
  // Tells the job's print settings the print type now shown.
  void PublishPrintType();
  const char* mailboxKey_ = nullptr;
  const char* summaryRef_ = nullptr;
  bool hasMailBox_ = false;
};

// Opens the setup window of the print type shown.
class PTSetupButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};

// Restore: every control of the panel to its default ("Job Type None").
class PTDefaultButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};

// The help button of the panel and of the setup windows.
class PrintTypeHelpBtnMN : public BaseButtonMNAccount {
 public:
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool UIEventHandler() override;
  const std::string& helpPage() const { return page_; }

 private:
  std::string page_;
};

// ---- Captions -------------------------------------------------------------------

class PTStaticTextEditControlMN : public StaticTextEditControlMNAccount {
 public:
  void CreateCaption(platform::Control* view, const char* titleKey) {
    CreateControl(view, nullptr, nullptr, nullptr, nullptr, nullptr, titleKey);
  }
};

// The passcode caption: "[n]" shows the printer's minimum length.
class PTPWStaticTextEditControlMN : public PTStaticTextEditControlMN {
 public:
  void SetPPDKey(const char* key) { kPPDMainKey = key; }
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool InitializeTitle(const platform::Bundle* bundle) override;
  int getMiniPasscode() const { return iMiniValue; }

 private:
  const char* kPPDMainKey = nullptr;
  int iMiniValue = 0;
};

// ---- Text fields ------------------------------------------------------------------

// A text field of the setup windows: checked only while shown and enabled;
// a refusal shows its alert text and gives the field the focus.
class PTTextEditCtrlMN : public TextEditCtrlMNAccount {
 public:
  void CreateControl(platform::Control* view, const TextEditIniData* IniData, const CtrlConstrainInfo* Constrain,
                     const CtrlAccessInfo* AccessInfo, std::string_view usernamein,
                     const TextEditFilterData* FilterData, const char* SummaryInfo);
  using TextEditCtrlMNAccount::CreateControl;

  bool PreInvalidateData() override;
  bool InvalidateData() override;
  bool PreInvalidateDataOnCancel() override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  // A remembered passcode is read for the job only while its window's print
  // type is the one chosen.
  bool NeedsRememberedValueForJob() override;

  // Whether the field is shown and enabled.
  bool ToValidate() const;
  // The alert text refusing the text, or nothing (the checks before and
  // after leaving the field, and the check of a stored value at Cancel).
  virtual std::optional<std::string> PreRefusal(std::string_view text) const;
  virtual std::optional<std::string> Refusal(std::string_view text) const;
  virtual std::optional<std::string> CancelRefusal(std::string_view) const { return std::nullopt; }
  // A value read back from the preferences is taken only when it passes.
  bool Acceptable(std::string_view text) const { return !PreRefusal(text) && !Refusal(text); }

 protected:
  // The localized text of a key, "no translation" without one.
  std::string Text(const char* key) const;
  // The text of the key with the first "[n]" replaced; the text as it is
  // when it has no "[n]".
  std::string TextWithNumber(const char* key, const std::string& number) const;
  std::string FilterMessage() const;
  // Ends editing in the field and reads it.
  void PrepareCheck();
  // The one-button alert with the text, then the focus on the field.
  void Alert(const std::string& text);
  virtual bool ChecksAllSpace() const { return true; }
  const char* summarytextRef = nullptr;
};

// A field whose value is one of the panel's shared blocks: the panel keeps
// it in the preferences and the print settings, the field neither.
class PTSharedTextEditCtrlMN : public PTTextEditCtrlMN {
 public:
  bool SetControlValueToUI() override;
  void SetValueFromUIToControl() override;
  bool SetValueToPreference() override { return true; }
  bool GetValueFromPreference() override { return true; }
  bool SetValueToTicket(platform::PrintSettings*, bool) override { return true; }
  bool SetValueToTicket(platform::PrintSettings*, bool, const ViewArray*) override { return true; }

 protected:
  virtual pde::account::RawBlock* SharedBlock() const = 0;
};

// The user name of the secure and sample windows.
class PTUITextEditCtrlMN : public PTSharedTextEditCtrlMN {
 public:
  std::optional<std::string> PreRefusal(std::string_view text) const override;
  std::optional<std::string> Refusal(std::string_view text) const override;
  std::optional<std::string> CancelRefusal(std::string_view text) const override;

 protected:
  pde::account::RawBlock* SharedBlock() const override;
};

// The document name of every window.
class PTDUTextEditCtrlMN : public PTSharedTextEditCtrlMN {
 protected:
  pde::account::RawBlock* SharedBlock() const override;
  bool ChecksAllSpace() const override { return false; }
};

// The secure passcode: digits, at most 12, at least the printer's minimum.
class PTPWTextEditCtrlMN : public PTTextEditCtrlMN {
 public:
  void SetPPDKey(const char* key) { kPPDMainKey = key; }
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  std::optional<std::string> PreRefusal(std::string_view text) const override;
  std::optional<std::string> Refusal(std::string_view text) const override;
  std::optional<std::string> CancelRefusal(std::string_view text) const override;
  // The check when Print is clicked: a passcode shorter than the minimum
  // asks the passcode warning window; other refusals show the alert. True
  // when printing may go on as the panel's job status says.
  bool InvalidateDataOnPrintCommand() override;
  // A remembered passcode too long for the field's block is kept as none,
  // and told as too long at print; OK's new value replaces it.
  void SetValueFromUIToControl() override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  int minimumLength() const { return iMinPasscode; }
  // The minimum for a PPD value: 0 without the option, never above the
  // field's 12 characters (a larger one could never be met).
  static int MinimumFor(int ppdValue);

 private:
  void ShowErrMsg() override;
  // The alert text naming what is wrong with a passcode of that many
  // characters (or none when it is acceptable): too long, too short, or
  // not digits only.
  std::optional<std::string> LengthRefusal(int length) const;
  const char* kPPDMainKey = nullptr;
  int iMinPasscode = 0;
};

// The mailbox number: 1 to the printer's largest, leading zeros dropped.
class PTMBNTextEditCtrlMN : public PTTextEditCtrlMN {
 public:
  void SetPPDKey(const char* key) { kPPDMainKey = key; }
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  void SetValueFromUIToControl() override;
  // The check when Print is clicked: a remembered number is checked again
  // against the field's rules and the printer's largest (which may have
  // dropped since); a refused one shows the alert and cancels the job.
  bool InvalidateDataOnPrintCommand() override;
  std::optional<std::string> PreRefusal(std::string_view text) const override;
  std::optional<std::string> Refusal(std::string_view text) const override;
  std::optional<std::string> CancelRefusal(std::string_view text) const override { return PreRefusal(text); }
  int maximumNumber() const { return iMaxMailBoxNumber; }

 private:
  const char* kPPDMainKey = nullptr;
  int iMaxMailBoxNumber = 0;
};

// The mailbox passcode: digits, at most 20.
class PTMBNTextEditCtrlExtMN : public PTTextEditCtrlMN {
 public:
  std::optional<std::string> PreRefusal(std::string_view text) const override;
  std::optional<std::string> Refusal(std::string_view text) const override;
};

// The document-name source list of every window: its value is the panel's
// shared block; a change is refused while a field of its validate list is.
class PTListCtrlExtMN : public PopupControlMNAccount {
 public:
  void CreateControl(platform::Control* view, const ListCtrlIniData* IniData, const CtrlConstrainInfo* ConstrainArray,
                     const CtrlAccessInfo* AccessInfo, std::string_view usernamein, CtrlIDList validation,
                     const char* SummaryInfo);
  using PopupControlMNAccount::CreateControl;
  bool SetControlValueToUI() override;
  void SetValueFromUIToControl() override;
  bool UIEventHandler() override;
  bool SetValueToPreference() override { return true; }
  bool GetValueFromPreference() override { return true; }
  bool SetValueToTicket(platform::PrintSettings*, bool) override { return true; }
  bool SetValueToTicket(platform::PrintSettings*, bool, const ViewArray*) override { return true; }
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

 private:
  CtrlIDList validate_ = nullptr;
  const char* summaryRef_ = nullptr;
};

// ---- The delayed-print clock ---------------------------------------------------------

// The start time of a delayed job: a time of day in a date picker, kept as
// "HH:MM" and sent as the date and time of the next such moment.
class ClockControlMN : public BaseControlMNAccount {
 public:
  void CreateControl(platform::Control* view, const LongDateRec* IniData, const CtrlConstrainInfo* ConstrainArray,
                     const CtrlAccessInfo* AccessInfo, std::string_view usernamein, const char* SummaryStr);
  using BaseControlMNAccount::CreateControl;
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  void* GetValueFromUI() override;
  void* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }
  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  const void* GetDefaultDataBlk() const override { return clockIniDataPtr ? &clockIniDataPtr[1] : nullptr; }
  std::uint32_t GetDefaultDataSize() const override { return clockIniDataPtr ? sizeof(LongDateRec) : 0; }
  const void* GetIniDataBlk() const override { return clockIniDataPtr; }
  std::uint32_t GetIniDataSize() const override { return clockIniDataPtr ? sizeof(LongDateRec) : 0; }
  bool ConvertToPreferenceString(PreferenceBuffer& buffer) override;
  bool ConvertFromPreferenceString(const char* text) override;
  // The date is taken when the job is written, so a dialog left open past
  // the time still sends the next such moment.
  bool ConvertToTickectData(TicketBuffer& buffer) override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  LongDateRec committed() const;

 private:
  const LongDateRec* clockIniDataPtr = nullptr;
  const char* summarytextRef = nullptr;
};

// ---- Buttons of the setup windows and the warning windows ---------------------------------

class SetupWndOKButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};
class SetupWndCancelButtonMN : public BaseButtonMNAccount {
 public:
  void CreateControl(platform::Control* view, const char* withTitle, CtrlIDList defaultConstraintArray);
  using BaseButtonMNAccount::CreateControl;
  bool UIEventHandler() override;

 private:
  CtrlIDList resetList_ = nullptr;
};
class SetupWndDefaultButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};

// The passcode warning's OK: the print type back to normal, and print.
class AboutWndOKButtonMN : public BaseButtonMNAccount {
 public:
  void CreateControl(platform::Control* view, const char* withTitle, CtrlIDList withDefaultArray);
  using BaseButtonMNAccount::CreateControl;
  bool UIEventHandler() override;

 private:
  CtrlIDList aboutWndOkButtonDefaultArray = nullptr;
};
// The passcode warning's Cancel: back to the dialog, nothing printed.
class AboutWndCancelButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};
// The warning window's OK.
class ErrWndOKButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};

// Resets the controls of the list (found in the print-type panel) to their
// defaults and replays their events; false at the first that cannot.
bool ResetListedControls(const BaseControlMNAccount& from, CtrlIDList list);

}  // namespace jba
