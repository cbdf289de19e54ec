// The accounting family of controls: the panel's three lists, its two
// buttons, and the text fields, radio buttons, lists, check boxes and
// buttons of the settings and input windows. Each class changes one thing
// of the class library's control it derives from.
#pragma once

#include <string>

#include "JBATables.h"
#include "PDEClassLibAccount.h"

namespace jba {

class JBAInfoWndMN;
class JBAPanelContext;

// The accounting panel's context of any control of the panel or its
// windows, or null.
JBAPanelContext* PanelOf(const BaseControlMNAccount& control);
// A control anywhere in the panel or its windows, by tag.
BaseControlMNAccount* FindJBAControl(const BaseControlMNAccount& from, const CtrlID* id);

// Whether the stored value of a numeric control lies in its range; an
// out-of-range preference is taken as absent, so the control falls back to
// its default.
bool IntegerInRange(const void* block, int minimum, int maximum);

// ---- The panel --------------------------------------------------------------

// The account mode list: which settings window is in force.
class JBAListCtrlMN : public PopupControlMNAccount {
 public:
  void CJBAListCtrl(platform::Control* view, const ListCtrlIniData* theIniDataBlock,
                    const CtrlConstrainInfo* theConstrainArray, const CtrlAccessInfo* theAccessInfo,
                    CtrlIDList theConstriansArray, const char* theSummaryRef, std::string_view usernamein);
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  bool GetValueFromPreference() override;
  // Ordinary users see the shared settings but cannot change them.
  void InitializeConstrains();
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  std::uint32_t whichPreferenceKey = 1;

 private:
  void DisableForOrdinaryUsers();
  CtrlIDList adminConstrains_ = nullptr;
  const char* summaryRef_ = nullptr;
};

// The info list: which identification is fixed. It is never shown; its
// value comes from the shared preferences.
class JBAInfoListCtrlMN : public PopupControlMNAccount {
 public:
  void JBAInfoListCtrl(platform::Control* view, const ListCtrlIniData* theIniDataBlock,
                       const CtrlConstrainInfo* theConstrainArray, const CtrlAccessInfo* theAccessInfo,
                       const char* theSummaryRef, std::string_view usernamein);
  int DoSelfUpdate() override;
  bool SimulationUIEventHandler() override;
  bool GetValueFromPreference() override;
};

// The info-set list: the mode derived from the info list, which decides
// what the windows disable and hide. Never shown.
class JBAInfoSetListCtrlMN : public PopupControlMNAccount {
 public:
  void JBAInfoSetListCtrl(platform::Control* view, const ListCtrlIniData* theIniDataBlock,
                          const CtrlConstrainInfo* theConstrainArray, const CtrlAccessInfo* theAccessInfo,
                          const PerValueTable* thePanelConstrainArrayUser,
                          const PerValueTable* thePanelConstrainArrayAdmin, std::string_view usernamein);
  int Update() override;
  int DoSelfUpdate() override;
  // Disables the mode's list in the settings window in force.
  void InitializeConstrains();

 private:
  const PerValueTable* userTable_ = nullptr;
  const PerValueTable* adminTable_ = nullptr;
};

// The caption of the info list, hidden with it.
class JBAInfoSettingStaticTextCtrlMN : public StaticTextEditControlMNAccount {
 public:
  void JBAInfoSettingStaticTextCtrl(platform::Control* view, const char* withTitle);
  int DoSelfUpdate() override;
};

// Opens the settings window of the account mode.
class JBADetailSettingButMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};

// Shows the help page of the panel or window it belongs to.
class JBAWndHelpButtonMN : public BaseButtonMNAccount {
 public:
  void JBAWndHelpButton(platform::Control* view, const char* HelpFileName);
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool UIEventHandler() override;
  const std::string& helpPage() const { return page_; }

 private:
  const char* nominal_ = nullptr;
  std::string page_;
};

// ---- Settings and input window controls ---------------------------------------

// A text field of the accounting windows: title, all-spaces permission,
// validation that skips hidden and disabled fields, the rules for the
// value sent, and the summary.
class JBAWndTextEditCtrlMN : public TextEditCtrlMNAccount {
 public:
  void JBAWndTextEditCtrl(platform::Control* view, const TextEditIniData* IniData, const CtrlConstrainInfo* Constrain,
                          const CtrlAccessInfo* AccessInfo, std::string_view usernamein,
                          const TextEditFilterData* FilterData, const char* TitleTextRef, bool IsCanSpace);
  bool InvalidateData() override;
  bool SetValueToPreference() override;
  // A stored value is taken only when it passes the checks typed input
  // passes; otherwise the field takes its default.
  bool GetValueFromPreference() override;
  bool TakeRememberedText(const char* text) override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  bool IsHidden() const;
  bool IsDisabled() const { return ctrlConstrainCount > 0; }
  // Why a value is refused (a message key), or null when it is acceptable.
  virtual const char* RefusalOf(std::string_view text) const;

 protected:
  // The checks of typed input, without the hidden and disabled rules.
  bool CheckShownValue();
  void Refuse(const char* messageKey);
  virtual bool EmptyIsChecked() const { return false; }
  const char* titletextRef = nullptr;
  bool bCanAllSpace = false;
};

// The user ID: empty is refused; "UnknownUser" is sent when the billing ID
// is fixed or no identification is asked (info-set mode 8).
class JBAWndUserIDTextEditCtrlMN : public JBAWndTextEditCtrlMN {
 public:
  bool ConvertToTickectData(TicketBuffer& buffer) override;
  // The committed user ID checked as typed input is: a refused or empty
  // one shows the field's alert and answers false.
  bool CheckRememberedForPrint();
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

 protected:
  bool EmptyIsChecked() const override { return true; }
};

// The login name, shown instead of the user ID when the login name is the
// user ID; never read from the preferences, never refused.
class JBAWndLoginTECtrlMN : public JBAWndTextEditCtrlMN {
 public:
  // Takes the login name as initial and default text.
  void JBAWndLoginTECtrl(platform::Control* view, const TextEditIniData* IniData, const CtrlConstrainInfo* Constrain,
                         const CtrlAccessInfo* AccessInfo, std::string_view usernamein,
                         const TextEditFilterData* FilterData, const char* TitleTextRef, bool IsCanSpace);
  bool GetValueFromPreference() override { return false; }
  bool InvalidateData() override { return true; }
  const char* RefusalOf(std::string_view) const override { return nullptr; }
  bool ConvertToTickectData(TicketBuffer& buffer) override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  // The login name the field shows, or "UnknownUser" when the name does not
  // pass the field's filter.
  static std::string LoginNameFor(const std::string& login, const TextEditFilterData* filter, std::uint32_t maxLength);

 private:
  TextEditIniData loginIniData_{};
};

// The account ID, and (as JBAWndTextEditCtrlExtPwdMN) the user password:
// sent empty when the billing ID is fixed or in info-set mode 8.
class JBAWndAcntTextEditCtrlMN : public JBAWndTextEditCtrlMN {
 public:
  bool IsOutputNullToTicket() override;
};
class JBAWndTextEditCtrlExtPwdMN : public JBAWndTextEditCtrlMN {
 public:
  bool IsOutputNullToTicket() override;
};

// The storage (billing) ID: its own tables; sent empty when the user ID is
// fixed.
class JBAWndStrgIDTextEditCtrlMN : public JBAWndTextEditCtrlMN {
 public:
  bool InitializeCtrlFormat() override;
  bool IsOutputNullToTicket() override;
};

// The storage password: digits only, at least the PPD's minimum length;
// sent empty when the user ID is fixed.
class JBAWndStrgTextEditCtrlExtPwdMN : public JBAWndTextEditCtrlExtPwdMN {
 public:
  void SetPPDKey(const char* PPDKey) { kPPDMainKey = PPDKey; }
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool InvalidateData() override;
  const char* RefusalOf(std::string_view text) const override;
  bool IsOutputNullToTicket() override;
  int DoSelfUpdate() override;
  int minimumLength() const { return iMinPasscode; }

 protected:
  void ShowErrMsg() override;
  const char* kPPDMainKey = nullptr;
  int iMinPasscode = 0;
};

// The input window's fields: stored only while the last input is
// remembered; otherwise what was stored is removed.
class JBAInputWndTextEditCtrlMN : public JBAWndTextEditCtrlMN {
 public:
  bool SetValueToPreference() override;
  bool IsOutputNullToTicket() override;
};
// Length tested also when empty, before the other tests.
class JBAInputWndTextEditCtrlExtMN : public JBAInputWndTextEditCtrlMN {
 public:
  bool PreInvalidateData() override;

 protected:
  bool EmptyIsChecked() const override { return true; }
};
class JBAInputWndStrgIDTextEditCtrlExtMN : public JBAInputWndTextEditCtrlExtMN {
 public:
  bool InitializeCtrlFormat() override;
};
class JBAInputWndStrgTextEditCtrlPwdMN : public JBAInputWndTextEditCtrlMN {
 public:
  void SetPPDKey(const char* PPDKey) { kPPDMainKey = PPDKey; }
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool InvalidateData() override;
  const char* RefusalOf(std::string_view text) const override;
  int minimumLength() const { return iMinPasscode; }

 protected:
  void ShowErrMsg() override;
  const char* kPPDMainKey = nullptr;
  int iMinPasscode = 0;
};

// A radio button of the settings windows: a change is refused while a
// field of its validate list is refused.
class JBAWndRadioButtonMN : public RadioButtonMNAccount {
 public:
  void JBAWndRadioButton(platform::Control* view, const pde::RadioButtonIniData* IniData,
                         const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                         std::string_view usernamein, CtrlIDList Validate);
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  bool GetValueFromPreference() override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

 protected:
  bool ValidateList();
  CtrlIDList validate_ = nullptr;
};

// A radio button of the input window: authentication (1) or storage (2);
// the info-set mode may force its value.
class JBAWndRadioButtonExtMN : public JBAWndRadioButtonMN {
 public:
  void JBAWndRadioButtonExt(platform::Control* view, const pde::RadioButtonIniData* IniData,
                            const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                            std::string_view usernamein, CtrlIDList Validate, int whichRadioBtn);
  bool SetControlValueToUI() override;
  bool UIEventHandler() override;
  int GetSummaryText(platform::PlistDictionary*, platform::PlistArray*) override { return 0; }
  int iModeRadioBtn = 1;
};

// The user-ID source list: clears the password when changed.
class JBAWndListCtrlMN : public PopupControlMNAccount {
 public:
  void JBAWndListCtrl(platform::Control* view, const ListCtrlIniData* IniData, const CtrlConstrainInfo* ConstrainArray,
                      const CtrlAccessInfo* AccessInfo, CtrlIDList ValidateArray, CtrlIDList ClearArray,
                      std::string_view usernamein);
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  bool GetValueFromPreference() override;
  bool ValidateConstrains();
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

 private:
  CtrlIDList validate_ = nullptr;
  CtrlIDList clear_ = nullptr;
};

// A check box of the settings windows whose hide lists act on the input
// window's fields.
class JBAWndCheckBoxMN : public CheckBoxMNAccount {
 public:
  void JBAWndCheckBox(platform::Control* view, const pde::CheckBoxIniData* IniData, const CtrlConstrainInfo* Constrain,
                      const CtrlAccessInfo* AccessInfo, std::string_view usernamein);
  void HideControlConstrains(CtrlIDList list) override;
  void ShowControlConstrains(CtrlIDList list) override;
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  bool GetValueFromPreference() override;
  // Hides the list of the current value.
  void InitializeConstrains();
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  int value() const { return ctrlDataBlkPtr ? ctrlDataBlkPtr.intValue() : 0; }
};

// Remember the last input: loads or resets the input window.
class JBAWndLastInputCheckBoxMN : public JBAWndCheckBoxMN {
 public:
  bool InitializeCtrlData();
};

// The input window's copy of the info-set mode.
class JBAInputWndInfoSetListCtrlMN : public PopupControlMNAccount {
 public:
  int DoSelfUpdate() override;
  // Takes the panel's mode, then disables and hides the mode's lists.
  void CopyPanelMode();
};

// The buttons of the windows.
class JBAWndOKButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};
class JBAWndCancelButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};
class JBAWndRestoreButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};
class JBAInputWndOKButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};
class JBAInputWndCancelButtonMN : public BaseButtonMNAccount {
 public:
  bool UIEventHandler() override;
};

}  // namespace jba
