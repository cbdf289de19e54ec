// The controls the Features panel builds from the PPD: the generic PPD lists
// and check boxes (with the rules of the print type "Save to Mailbox" and of
// special pages), the lists of the panel's own groups, the booklet margin
// check box, which is no PPD option, and the group pop-up that switches the
// pages of the group box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "FeaturesKeywords.h"
#include "PDEClassLibFeatures.h"
#include "PrintTypeRules.h"
#include "Tickets/TicketValues.h"

// A PPD list laid out in a row of the group box. Its value reaches the job
// as the PPD choice the host is asked to mark. It works on its own copy of
// its initial data, since the PPD's default is written into it.
class PFBasePPDPopupListExtMN : public PPDPopupControlExtMNFeatures {
 public:
  // iniTemplate may be null (a generic list); it is copied.
  void CreateControl(const char* ppdKey, const pde::ListCtrlIniData* iniTemplate,
                     const pde::CtrlConstrainInfo* ConstrainArray, const pde::CtrlAccessInfo* AccessInfo,
                     std::int32_t ctrlTotalLength, std::int32_t titleCtrlLength,
                     PPDStaticTextCtrlExtMNFeatures* titleCtrl, std::int32_t withIndex, std::int32_t inGroup,
                     platform::View* parentGroup, std::int32_t tag = 0);
  using PPDPopupControlExtMNFeatures::CreateControl;

  // The base's; the view then carries the PPD keyword (and the tag).
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // Asks the host to mark the choice of the value (1 = first choice):
  // false for a value naming no choice, else the host's answer.
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using PPDPopupControlExtMNFeatures::SetValueToTicket;

  // Shows the value; the PPD is marked only when its marked choice is
  // another one (each mark makes libcups check every constraint).
  bool SetControlValueToUI() override;
  // Enables exactly the items whose choice no marked choice forbids; the
  // choice texts stay as read at set-up.
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;

  const char* Keyword() const { return kPPDMainKey; }
  const pde::ListCtrlIniData& IniData() const { return iniDataCopy_; }

 protected:
  bool HandChoiceToHost(std::int32_t value);

  pde::ListCtrlIniData iniDataCopy_{};
  std::int32_t tag_ = 0;
  std::string keyword_;
};

// A generic PPD list: disabled, and for some options kept at the default,
// while the print type is "Save to Mailbox" or the job has special pages
// (the rules it is handed when created).
class PFListMN : public PFBasePPDPopupListExtMN, public features::FollowsPrintTypeRules {
 public:
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  void SetValueFromUIToControl() override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
};

// The separator list: it also writes its position under its own key, and
// picking a separator choice other than the first opens the separator
// window at once, before the choice takes effect in the panel.
class PFListExtMN : public PFListMN {
 public:
  // The separator window, wired in when the panel makes it.
  void SetSeparatorWindow(PopupWinInPanelMNFeatures* window) { separatorWindow = window; }
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using PFListMN::SetValueToTicket;
  bool UIEventHandler() override;

 private:
  PopupWinInPanelMNFeatures* separatorWindow = nullptr;
};

// The front and back cover lists.
class PFCoverListMN : public PFListMN {};

// The paper type of covers and separators: usable only while one of the
// cover or separator lists takes its paper from the bypass tray ("MSI");
// otherwise it shows its default and is disabled.
class PFCoverTypeListMN : public PFListMN {
 public:
  void SetBringConsArray(pde::CtrlIDList lists) { ctrlBringConsArray = lists; }
  // Whether no listed list selects "MSI" (then the list is not usable).
  bool isDisabledAndRestoreDefault() const;
  int Update() override;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  // The PPD's marked choice, unless it is in conflict (then the value stays
  // as it is, and a list without a value yet answers false to get its
  // default); the default while the print type is "Save to Mailbox".
  // False without rules or when the marked choice is not in the list.
  bool GetValueToPreset() override;

 private:
  pde::CtrlIDList ctrlBringConsArray = nullptr;
};

// The choices of offset stacking (from 1) that have a window of their own.
inline constexpr int kOffsetByPagesChoice = OptionOffsetStackingEndOfSetPage;
inline constexpr int kOffsetByCopiesChoice = OptionOffsetStackingEndOfSetCopy;

// The offset stacking list ("QRJog"): the PPD choice first, and its own
// key only once the host accepted the choice, so that the job's key and
// the PPD's mark never disagree.
class PFOffsetStackingListCtrlMN : public PFListMN {
 public:
  // The windows of offset by pages and by copies, wired in when the panel
  // makes them.
  void SetOffsetWindows(PopupWinInPanelMNFeatures* pages, PopupWinInPanelMNFeatures* copies) {
    pagesWindow = pages;
    copiesWindow = copies;
  }
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using PFListMN::SetValueToTicket;
  // Picking the fourth choice (offset by pages) or the fifth (by copies)
  // opens its window at once, when the choice changes.
  bool UIEventHandler() override;
  // The selected choice (from 1) the view shows, or 0 without one.
  int SelectedChoice() const;
  // The window of the choice shown (offset by pages or by copies), or null.
  PopupWinInPanelMNFeatures* WindowOfChoice(int choice) const;

 private:
  PopupWinInPanelMNFeatures* pagesWindow = nullptr;
  PopupWinInPanelMNFeatures* copiesWindow = nullptr;
};

// A generic PPD check box for a Boolean option with the choices "True" and
// "False", following the print type's rules like the lists.
class PFCheckBoxMN : public PPDCheckBoxExtMNFeatures, public features::FollowsPrintTypeRules {
 public:
  // iniTemplate is copied (the PPD's default is written into the copy).
  void CreateControl(const char* ppdKey, const pde::CheckBoxIniData* iniTemplate,
                     const pde::CtrlConstrainInfo* ConstrainArray, const pde::CtrlAccessInfo* AccessInfo,
                     std::int32_t withIndex, std::int32_t inGroup, platform::View* parentGroup);
  using PPDCheckBoxExtMNFeatures::CreateControl;

  // Whether the option can be shown as a check box: exactly the choices
  // "True" and "False".
  static bool IsCheckBoxOption(const ppd_option_t* option);

  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // Shows the value; the PPD is marked only when its marked choice is
  // another one.
  bool SetControlValueToUI() override;
  // Asks the host to mark "True" for 1 and "False" for 0; false for an
  // option without that choice, or when the host refuses.
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using PPDCheckBoxExtMNFeatures::SetValueToTicket;
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  bool GetValueToPreset() override;
  void SetValueFromUIToControl() override;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

  const char* Keyword() const { return kPPDMainKey; }

 protected:
  // The choice keyword of a value, or null when the option has no such choice.
  const char* ChoiceForValue(std::int32_t value) const;
  std::int32_t DefaultValue() const;

  pde::CheckBoxIniData iniDataCopy_{};
};

// A feature check box bound to a PPD option that also writes its own key.
class PFCheckBoxExtMN : public PFCheckBoxMN {
 public:
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using PFCheckBoxMN::SetValueToTicket;
};

// The pop-up of the group box's pages; one item per group name.
class PFGroupListMN : public PopupControlMNFeatures {
 public:
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // One item per group name of the panel, its name as represented object;
  // the first selected. False without menu or panel.
  bool InitializeMenu(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  // The selection is the user's: values from settings or defaults leave it.
  bool SetControlValueToUI() override { return true; }
  // Shows the controls of the selected group and hides all others.
  int DoControlHideConstrain() override;
  void PPDCtrlShow() override {}
  void PPDCtrlHide() override {}
  int GetSummaryText(platform::PlistDictionary*, platform::PlistArray*) override { return 0; }
};

// A check box that is no PPD option (booklet margin shift): created in a row
// of the group box, its value under its own print-settings key.
class PFNonPPDCheckBoxMN : public CheckBoxMNFeatures {
 public:
  void CreateControl(const pde::CheckBoxIniData* IniData, const pde::CtrlConstrainInfo* Constrain,
                     const pde::CtrlAccessInfo* AccessInfo, std::string_view usernamein, std::int32_t withIndex,
                     std::int32_t inGroup, platform::View* parentGroup, const pde::PPDCtrlPositionData* positionInfo,
                     std::int32_t ctrlTag);
  using CheckBoxMNFeatures::CreateControl;

  // Creates the check box in its row with its tag and title.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // The value under the key in the panel's print settings, shown; false
  // when the key is not there.
  bool GetValueToPreset() override;
  // 0 while constrained, else the value.
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using CheckBoxMNFeatures::SetValueToTicket;
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
  void PPDCtrlShow() override;
  void PPDCtrlHide() override;

  platform::Rect GetBounds() const { return CheckBoxCtrlBounds; }

 private:
  platform::Rect CheckBoxCtrlBounds;
  std::int32_t indexInPanel = 0;
  platform::View* parentGroupBox = nullptr;
  const pde::PPDCtrlPositionData* ppdCtrlPositionDataPtr = nullptr;
  std::int32_t controlTag = 0;
};
