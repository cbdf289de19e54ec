// The controls the Features panel builds from the PPD.
#include "PFControls.h"

#include <cstring>
#include <vector>

#include "Bundle/Bundle.h"
#include "FeaturesControlTables.h"
#include "Host/PDEInterface.h"
#include "PPDHelpers.h"
#include "Preferences/Preferences.h"
#include "Toolkit/Button.h"
#include "Toolkit/Menu.h"
#include "Toolkit/PopUpButton.h"

namespace {

// Asks the panel's host to mark a choice; false without host.
bool AskHost(const BaseControlMNFeatures& control, const char* option, const std::string& choice) {
  const BasePrintPanelMNFeatures* panel = control.GetParenetPanel();
  platform::PDEPlugInCallback* host = panel ? panel->GetCurrentPDECallbackObj() : nullptr;
  if (!host || !option) return false;
  return host->willChangePPDOptionKeyValue(option, choice);
}

}  // namespace

// ---------------------------------------------------------------- lists

void PFBasePPDPopupListExtMN::CreateControl(const char* ppdKey, const pde::ListCtrlIniData* iniTemplate,
                                            const pde::CtrlConstrainInfo* ConstrainArray,
                                            const pde::CtrlAccessInfo* AccessInfo, std::int32_t ctrlTotalLength,
                                            std::int32_t titleCtrlLength, PPDStaticTextCtrlExtMNFeatures* titleCtrl,
                                            std::int32_t withIndex, std::int32_t inGroup, platform::View* parentGroup,
                                            std::int32_t tag) {
  // Without a template the list gets a fixed fallback; in both cases the control keeps its own
  // member copy, so anything later written into the initial data never reaches the template.
  iniDataCopy_ = iniTemplate ? *iniTemplate : pde::ListCtrlIniData{0, 1, 0, nullptr};
  // A null key is stored as an empty string, so InitializeCtrl can hand it to the view as an
  // identifier whatever was passed.
  keyword_ = ppdKey ? ppdKey : "";
  tag_ = tag;
  // The base receives the address of the member copy, not the template, so the copy has to live as
  // long as the control does. Every list made here uses the current user's preferences domain and
  // the shared Features row layout.
  PPDPopupControlExtMNFeatures::CreateControl(
      nullptr, ppdKey, &iniDataCopy_, ConstrainArray, AccessInfo, platform::kCFPreferencesCurrentUser, ctrlTotalLength,
      titleCtrlLength, titleCtrl, withIndex, inGroup, parentGroup, &features::pfCtrlPositionData);
}

bool PFBasePPDPopupListExtMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // The base's result is not used: once the base has run, this method returns true and then labels
  // the view.
  PPDPopupControlExtMNFeatures::InitializeCtrl(bundle, ppd);
  if (ControlPtr) {
    ControlPtr->setIdentifier(keyword_);
    // A tag of 0 (the default argument) means no tag, so the view keeps whatever tag it already
    // has.
    if (tag_ != 0) ControlPtr->setTag(tag_);
  }
  return true;
}

namespace {

// Whether the choice is the option's marked one.
bool IsMarked(ppd_file_t* ppd, const char* option, const std::string& choice) {
  // Gives false when ppd or option is null or the option has no marked choice. Otherwise the
  // keyword is compared exactly and case-sensitively.
  const ppd_choice_t* marked = ppd && option ? ppdFindMarkedChoice(ppd, option) : nullptr;
  return marked && choice == marked->choice;
}

}  // namespace

bool PFBasePPDPopupListExtMN::SetControlValueToUI() {
  const bool shown = PopupControlMNFeatures::SetControlValueToUI();
  ppd_file_t* ppd = PanelPPD();
  // Each early exit hands back the base's result unchanged; the PPD is looked at only when the
  // value was shown and every piece is present.
  if (!shown || !ppd || !ctrlDataBlkPtr || !ctrlPPDInfoArrayRef) return shown;
  // Control values count from 1 while the choice table counts from 0, so value 3 names entry 2;
  // field 1 of an entry is the choice keyword that is compared with the PPD's mark.
  const std::int32_t position = ctrlDataBlkPtr.intValue() - 1;
  // A value outside 1..size, such as 0 for no value yet, skips the PPD comparison entirely.
  if (position < 0 || static_cast<std::size_t>(position) >= ctrlPPDInfoArrayRef->size()) return shown;
  // RestorePPD runs only when the PPD's marked choice differs from the shown one, so a PPD that
  // already agrees is not marked again.
  if (!IsMarked(ppd, kPPDMainKey, (*ctrlPPDInfoArrayRef)[static_cast<std::size_t>(position)][1])) RestorePPD(ppd);
  return shown;
}

int PFBasePPDPopupListExtMN::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  // Until a choice table exists, the base does the generic conflict update instead.
  if (!ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) {
    return PPDPopupControlExtMNFeatures::UpdateConflictsPanelControlFromPPD(ppd);
  }
  // RefreshMarks returns one flag per table entry, in table order. Flag i is applied to menu item
  // i, so this relies on the menu listing the choices in the same order as the table.
  const std::vector<bool> conflicted =
      RefreshMarks(*ctrlPPDInfoArrayRef, ppd, ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr);
  if (platform::PopUpButton* popUp = PopUp()) {
    for (std::size_t i = 0; i < conflicted.size(); ++i) {
      // Items the menu lacks are skipped. A conflicted choice is greyed and every other item is
      // enabled again, so a conflict that has cleared stops greying its item.
      if (platform::MenuItem* item = popUp->itemAtIndex(static_cast<int>(i))) item->setEnabled(!conflicted[i]);
    }
  }
  return 0;
}

bool PFBasePPDPopupListExtMN::HandChoiceToHost(std::int32_t value) {
  // Value 1 names entry 0: with 4 choices, values 1 to 4 reach the host, while 0 or 5 return false
  // without asking it.
  if (!ctrlPPDInfoArrayRef || value < 1 || static_cast<std::size_t>(value) > ctrlPPDInfoArrayRef->size()) {
    return false;
  }
  // Field 1 of the entry is the choice keyword the host is asked to mark under the main key.
  return AskHost(*this, kPPDMainKey, (*ctrlPPDInfoArrayRef)[static_cast<std::size_t>(value - 1)][1]);
}

// Both parameters are ignored: the value reaches the job only through the host's PPD mark, and
// nothing is written into the settings here.
bool PFBasePPDPopupListExtMN::SetValueToTicket(platform::PrintSettings*, bool) {
  if (!ctrlDataBlkPtr) return false;
  // Without a data block there is no value, so nothing is asked.
  return HandChoiceToHost(ctrlDataBlkPtr.intValue());
}

int PFListMN::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  // The base runs first and sets which items are enabled. The status of both list and caption is
  // then reset, so a disable left from an earlier print type does not stay, and only a rule that
  // currently disables the key disables them again.
  PFBasePPDPopupListExtMN::UpdateConflictsPanelControlFromPPD(ppd);
  PPDStaticTextCtrlExtMNFeatures* caption = GetTitleControl();
  ResetStatus();
  if (caption) caption->ResetStatus();
  if (CurrentRules().Disables(kPPDMainKey)) {
    Disable();
    if (caption) caption->Disable();
  }
  return 0;
}

bool PFListMN::GetValueToPreset() {
  // A false from the base is passed on, and the default is not applied then.
  if (!PFBasePPDPopupListExtMN::GetValueToPreset()) return false;
  // The preset's value has been read, but while the rules keep this key at its default that value
  // is replaced, so the preset's choice never shows under the rule.
  if (CurrentRules().KeepsAtDefault(kPPDMainKey)) SetControlValueToDefault();
  return true;
}

void PFListMN::SetValueFromUIToControl() {
  // While the rule holds, the user's pick is dropped and the default is stored instead; the base's
  // read from the view does not happen.
  if (CurrentRules().KeepsAtDefault(kPPDMainKey)) {
    SetControlValueToDefault();
    return;
  }
  PFBasePPDPopupListExtMN::SetValueFromUIToControl();
}

int PFListMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!dictionary || !orderArray || !ctrlPPDInfoArrayRef || !ctrlDataBlkPtr || !titleTextRef) return 0;
  // While the rule keeps the default, the summary reports the default even if the stored value
  // differs.
  const std::int32_t value = CurrentRules().KeepsAtDefault(kPPDMainKey) ? GetDefaultValue() : ctrlDataBlkPtr.intValue();
  // A value naming no entry adds no summary line.
  if (value < 1 || static_cast<std::size_t>(value) > ctrlPPDInfoArrayRef->size()) return 0;
  (*dictionary)[*titleTextRef] = (*ctrlPPDInfoArrayRef)[static_cast<std::size_t>(value - 1)][2];
  // Field 2 of the entry is the choice's display text. For example, value 2 puts entry 1's text
  // under the title, and the title is appended to the order array.
  orderArray->push_back(*titleTextRef);
  return 0;
}

bool PFListExtMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  // The choice goes to the host first. Only when the host accepts does the base write the list's
  // own key, so a refused choice writes nothing under that key.
  if (!PFListMN::SetValueToTicket(settings, withParam)) return false;
  return BaseSetValueToTicket(settings, withParam);
}

bool PFListExtMN::UIEventHandler() {
  const platform::PopUpButton* popUp = PopUp();
  // The 0-based index becomes a 1-based value; no view or no selection (-1) both give 0.
  const std::int32_t chosen = popUp ? popUp->indexOfSelectedItem() + 1 : 0;
  // The window opens only for a value above 1 that differs from the last value the view held.
  // Going from 1 to 3 opens it, while picking 3 again does not. It opens before the base handler
  // runs.
  if (separatorWindow && chosen > 1 && chosen != ctrlUIDataBlkPtr.intValue()) separatorWindow->ActivateWindow();
  return PFListMN::UIEventHandler();
}

bool PFCoverTypeListMN::isDisabledAndRestoreDefault() const {
  const BasePrintPanelMNFeatures* panel = GetParenetPanel();
  // Without a list of controls or a panel the answer is true, so the paper type is treated as not
  // usable.
  if (!ctrlBringConsArray || !panel) return true;
  bool msiSelected = false;
  // Controls that are not pop-up lists, or that have no pop-up view, are skipped. One match is
  // enough, and later matches change nothing.
  pde::ForEachControlID(ctrlBringConsArray, [&](const pde::CtrlID* id) {
    const auto* list = dynamic_cast<const PPDPopupControlMNFeatures*>(panel->GetPanelControl(id));
    const auto* popUp = list ? dynamic_cast<const platform::PopUpButton*>(list->GetControlPtr()) : nullptr;
    // The >= 0 test keeps a pop-up with nothing selected from matching a negative index for "MSI".
    if (popUp && popUp->indexOfSelectedItem() >= 0 &&
        popUp->indexOfSelectedItem() == list->GetSFStringArrayIndex("MSI")) {
      msiSelected = true;
    }
  });
  return !msiSelected;
}

int PFCoverTypeListMN::Update() {
  // While some list takes paper from the bypass tray, the paper type is left as the user set it.
  if (!isDisabledAndRestoreDefault()) return 0;
  // Without paper from the bypass tray the paper type has nothing to
  // choose: it shows (and marks) its default.
  const auto* popUp = dynamic_cast<const platform::PopUpButton*>(ControlPtr);
  // The default value counts from 1 and the index from 0, so a default of 2 means index 1. The
  // default is set only when it is not already shown.
  if (popUp && popUp->indexOfSelectedItem() != GetDefaultValue() - 1) SetDefaultValueToUI();
  // The list is disabled here only while ctrlConstrainCount is 0 or less; with a positive count
  // its enabling is left as it is.
  if (ctrlConstrainCount <= 0) {
    Disable();
    if (PPDStaticTextCtrlExtMNFeatures* caption = GetTitleControl()) caption->Disable();
  }
  return 0;
}

int PFCoverTypeListMN::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  // Update has to run after the base, so that the bypass-tray rule has the last word over the
  // enabling the base has just set.
  PFListMN::UpdateConflictsPanelControlFromPPD(ppd);
  Update();
  return 0;
}

bool PFCoverTypeListMN::GetValueToPreset() {
  // Without print-type rules the preset is not read at all, and the mailbox default below is not
  // applied either.
  if (!HasPrintTypeRules()) return false;
  bool result = false;
  ppd_file_t* ppd = PanelPPD();
  if (ppd && ctrlPPDInfoArrayRef) {
    // marked is the 0-based table index of the PPD's marked choice. A negative or too-large index
    // returns false before the mailbox rule is applied.
    const int marked = GetIndexOfMarkedOptionWithKey(m_ptPPDOptions, ppd, kPPDMainKey);
    if (marked < 0 || static_cast<std::size_t>(marked) >= ctrlPPDInfoArrayRef->size()) return false;
    // Field 3 of an entry carries the conflict flag.
    if ((*ctrlPPDInfoArrayRef)[static_cast<std::size_t>(marked)][3] == kConflictTrue) {
      // A choice another marked choice forbids is not taken: the list keeps
      // its value, or (before it ever had one) takes its default.
      const std::int32_t kept = ctrlDataBlkPtr ? ctrlDataBlkPtr.intValue() : 0;
      // True only when the stored value already names an entry: with 5 entries a stored 2 gives
      // true, while a stored 0 gives false.
      result = kept >= 1 && static_cast<std::size_t>(kept) <= ctrlPPDInfoArrayRef->size();
    } else {
      result = ConvertFromPresetIndex(marked);
    }
  }
  // This is applied after a successful read as well, so the mailbox print type always shows the
  // default, while the result still reports the read.
  if (CurrentRules().saveToMailbox) SetControlValueToDefault();
  return result;
}

bool PFOffsetStackingListCtrlMN::UIEventHandler() {
  const platform::PopUpButton* popUp = PopUp();
  const std::int32_t chosen = popUp ? popUp->indexOfSelectedItem() + 1 : 0;
  // A window opens only when the choice changes: picking offset by pages while it is already the
  // value opens nothing.
  if (chosen != ctrlUIDataBlkPtr.intValue()) {
    // Choices without a window, and windows not yet wired in, give null, and then nothing opens.
    if (PopupWinInPanelMNFeatures* window = WindowOfChoice(chosen)) window->ActivateWindow();
  }
  return PFListMN::UIEventHandler();
}

int PFOffsetStackingListCtrlMN::SelectedChoice() const {
  const auto* popUp = dynamic_cast<const platform::PopUpButton*>(ControlPtr);
  // Gives 0 when the view is not a pop-up or has no selection; otherwise the index plus one.
  if (!popUp || popUp->indexOfSelectedItem() < 0) return 0;
  return popUp->indexOfSelectedItem() + 1;
}

PopupWinInPanelMNFeatures* PFOffsetStackingListCtrlMN::WindowOfChoice(int choice) const {
  // Only the two offset choices map to windows; any other value, including 0, gives null.
  switch (choice) {
    case kOffsetByPagesChoice:
      return pagesWindow;
    case kOffsetByCopiesChoice:
      return copiesWindow;
    default:
      return nullptr;
  }
}

bool PFOffsetStackingListCtrlMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  // The host has to accept the PPD choice before the list's own key is written, so a refusal
  // leaves the own key untouched.
  if (!PFListMN::SetValueToTicket(settings, withParam)) return false;
  return BaseSetValueToTicket(settings, withParam);
}

// ---------------------------------------------------------------- check boxes

void PFCheckBoxMN::CreateControl(const char* ppdKey, const pde::CheckBoxIniData* iniTemplate,
                                 const pde::CtrlConstrainInfo* ConstrainArray, const pde::CtrlAccessInfo* AccessInfo,
                                 std::int32_t withIndex, std::int32_t inGroup, platform::View* parentGroup) {
  // Without a template the shared Features check box data is copied. The base is handed the member
  // copy's address, so the copy has to live as long as the control.
  iniDataCopy_ = iniTemplate ? *iniTemplate : features::PFCheckboxIniData;
  PPDCheckBoxExtMNFeatures::CreateControl(nullptr, ppdKey, &iniDataCopy_, ConstrainArray, AccessInfo,
                                          platform::kCFPreferencesCurrentUser, withIndex, inGroup, parentGroup,
                                          &features::pfCtrlPositionData);
}

bool PFCheckBoxMN::IsCheckBoxOption(const ppd_option_t* option) {
  // The count is checked first: "True", "False", "Auto" fails here. With two choices both names
  // have to appear, so "True", "True" fails, and the names are compared exactly and
  // case-sensitively.
  if (!option || option->num_choices != 2) return false;
  bool hasTrue = false, hasFalse = false;
  for (int i = 0; i < option->num_choices; ++i) {
    hasTrue = hasTrue || std::strcmp(option->choices[i].choice, "True") == 0;
    hasFalse = hasFalse || std::strcmp(option->choices[i].choice, "False") == 0;
  }
  return hasTrue && hasFalse;
}

bool PFCheckBoxMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  PPDCheckBoxExtMNFeatures::InitializeCtrl(bundle, ppd);
  // The identifier is the option's main key, set only when a view and a key exist. The base's
  // result is ignored, and the method returns true.
  if (ControlPtr && kPPDMainKey) ControlPtr->setIdentifier(kPPDMainKey);
  return true;
}

const char* PFCheckBoxMN::ChoiceForValue(std::int32_t value) const {
  // Only 1 and 0 map to a keyword; any other value, such as 2, yields null.
  const char* wanted = value == 1 ? "True" : value == 0 ? "False" : nullptr;
  if (!wanted || !ctrlPPDInfoArrayRef) return nullptr;
  for (const PPDChoiceEntry& entry : *ctrlPPDInfoArrayRef) {
    // The keyword is returned only when the option's table has an entry with that choice. The
    // pointer points to a string literal, so it stays valid.
    if (entry[1] == wanted) return wanted;
  }
  return nullptr;
}

std::int32_t PFCheckBoxMN::DefaultValue() const { return GetDefaultValue(); }

bool PFCheckBoxMN::SetControlValueToUI() {
  const bool shown = CheckBoxMNFeatures::SetControlValueToUI();
  ppd_file_t* ppd = PanelPPD();
  if (!shown || !ppd || !ctrlDataBlkPtr) return shown;
  const char* choice = ChoiceForValue(ctrlDataBlkPtr.intValue());
  // Unlike the list, a value that names no choice also restores the PPD, besides a mark that
  // differs.
  if (!choice || !IsMarked(ppd, kPPDMainKey, choice)) RestorePPD(ppd);
  return shown;
}

bool PFCheckBoxMN::SetValueToTicket(platform::PrintSettings*, bool) {
  if (!ctrlDataBlkPtr || !GetParenetPanel()) return false;
  const char* choice = ChoiceForValue(ctrlDataBlkPtr.intValue());
  // A value that names no choice asks nothing and gives false.
  return choice && AskHost(*this, kPPDMainKey, choice);
}

int PFCheckBoxMN::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  const XppdMultimapFeatures* xppd = ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr;
  // The table is built on first use: a missing or empty table is created and filled from the PPD,
  // and later calls only refresh the marks of the entries already read.
  if (!ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) {
    ctrlPPDInfoArrayRef.emplace();
    InitializeValueFromPPD(ppd, xppd, &*ctrlPPDInfoArrayRef, kPPDMainKey);
  } else {
    RefreshMarks(*ctrlPPDInfoArrayRef, ppd, xppd);
  }
  // Without a view the table is still built or refreshed, but enabling is left alone.
  if (!ControlPtr) return 0;
  // The print-type rule is read once, before the entries are walked.
  const bool printTypeDisables = CurrentRules().Disables(kPPDMainKey);
  for (const PPDChoiceEntry& entry : *ctrlPPDInfoArrayRef) {
    if (entry[3] == kConflictTrue) {
      ControlPtr->setEnabled(false);
      continue;
    }
    ControlPtr->setEnabled(true);
    ResetStatus();
    if (printTypeDisables) Disable();
  }
  return 0;
}

bool PFCheckBoxMN::GetValueToPreset() {
  if (!PPDCheckBoxExtMNFeatures::GetValueToPreset()) return false;
  // A false from the base is passed on unchanged. After a successful read, the mailbox or
  // special-page rule overrides the preset with the default.
  if (CurrentRules().KeepsAtDefault(kPPDMainKey)) SetControlValueToDefault();
  return true;
}

void PFCheckBoxMN::SetValueFromUIToControl() {
  // While the rule holds, the box stores its default and the view's state is not read.
  if (CurrentRules().KeepsAtDefault(kPPDMainKey)) {
    SetControlValueToDefault();
    return;
  }
  PPDCheckBoxExtMNFeatures::SetValueFromUIToControl();
}

int PFCheckBoxMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!dictionary || !orderArray || !ctrlDataBlkPtr || !titleTextRef || !ctrlPPDInfoArrayRef) return 0;
  // While the rule keeps the default, the summary reports the default rather than the stored
  // value.
  const std::int32_t value = CurrentRules().KeepsAtDefault(kPPDMainKey) ? DefaultValue() : ctrlDataBlkPtr.intValue();
  // Anything other than 1 is summarised as "False": a value of 0 and a value of 2 both show the
  // "False" entry's text.
  const char* choice = ChoiceForValue(value == 1 ? 1 : 0);
  if (!choice) return 0;
  for (const PPDChoiceEntry& entry : *ctrlPPDInfoArrayRef) {
    // The first entry with that keyword supplies its display text (field 2), and later entries are
    // ignored.
    if (entry[1] != choice) continue;
    (*dictionary)[*titleTextRef] = entry[2];
    orderArray->push_back(*titleTextRef);
    break;
  }
  return 0;
}

bool PFCheckBoxExtMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  // The PPD choice goes to the host first, and the box's own key is written only when the host
  // accepts.
  if (!PFCheckBoxMN::SetValueToTicket(settings, withParam)) return false;
  return BaseSetValueToTicket(settings, withParam);
}

// ---------------------------------------------------------------- group pop-up

bool PFGroupListMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // The generic set-up runs first, then the menu of group names is built.
  BaseControlMNFeatures::InitializeCtrl(bundle, ppd);
  const bool built = InitializeMenu(bundle, ppd);
  if (built) {
    // Data blocks of 4 bytes, one 32-bit value, are allocated only when the menu was built.
    ctrlDataBlkPtr.allocate(4);
    ctrlUIDataBlkPtr.allocate(4);
    ctrlDataSize = 4;
  }
  // The view gets the page-switcher identifier even when the menu could not be built.
  if (ControlPtr) ControlPtr->setIdentifier(platform::kPageSwitcherIdentifier);
  return built;
}

bool PFGroupListMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // Only the menu is rebuilt, and the data blocks from the first set-up are kept.
  return InitializeMenu(bundle, ppd);
}

bool PFGroupListMN::InitializeMenu(const platform::Bundle*, ppd_file_t*) {
  platform::PopUpButton* popUp = PopUp();
  BasePrintPanelMNFeatures* panel = GetParenetPanel();
  if (!popUp || !popUp->menu() || !panel) return false;
  // The old items are cleared first, so rebuilding does not list any group twice.
  popUp->removeAllItems();
  if (const auto& names = panel->getGroupNameStrArrayRef()) {
    // Each group name becomes both the item's title and its represented object, in the panel's
    // order.
    for (const std::string& name : *names) popUp->addItemWithTitle(name)->setRepresentedObject(name);
  }
  popUp->selectItemAtIndex(0);
  return true;
}

int PFGroupListMN::DoControlHideConstrain() {
  platform::PopUpButton* popUp = PopUp();
  BasePrintPanelMNFeatures* panel = GetParenetPanel();
  if (!popUp || !panel || !panel->getCtrlGroupArrayRef()) return 0;
  // The selected index counts from 0 and is compared with each control's group number: selecting
  // the third item shows the controls of group 2.
  const int selected = popUp->indexOfSelectedItem();
  for (BaseControlMNFeatures* control : *panel->getCtrlGroupArrayRef()) {
    if (control->GetCtrlInWhichGroup() == selected) {
      // Each control of the panel's group list is shown or hidden on every call, so switching
      // pages never leaves an earlier page's controls visible.
      control->PPDCtrlShow();
    } else {
      control->PPDCtrlHide();
    }
  }
  return 0;
}

// ---------------------------------------------------------------- booklet margin check box

void PFNonPPDCheckBoxMN::CreateControl(const pde::CheckBoxIniData* IniData, const pde::CtrlConstrainInfo* Constrain,
                                       const pde::CtrlAccessInfo* AccessInfo, std::string_view usernamein,
                                       std::int32_t withIndex, std::int32_t inGroup, platform::View* parentGroup,
                                       const pde::PPDCtrlPositionData* positionInfo, std::int32_t ctrlTag) {
  // Only the layout inputs are stored here; the view itself is created later in InitializeCtrl.
  CheckBox(nullptr, IniData, Constrain, AccessInfo, usernamein);
  ppdCtrlPositionDataPtr = positionInfo;
  indexInPanel = withIndex;
  ctrlInWhichGroup = inGroup;
  parentGroupBox = parentGroup;
  controlTag = ctrlTag;
  // The width is fixed and the height is one row. The x position comes from the position data, or
  // is 0 without it, and y stays 0 until InitializeCtrl computes the row.
  CheckBoxCtrlBounds = {positionInfo ? static_cast<double>(positionInfo->leftX) : 0, 0,
                        static_cast<double>(features::kNonPPDCheckBoxWidth), pde::kPPDCtrlRowHeight};
}

bool PFNonPPDCheckBoxMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // The view is created only on the first call; later calls reuse it.
  if (!ControlPtr) {
    // y follows from the row index and the position data, with the box's height passed in.
    CheckBoxCtrlBounds.y = pde::PPDCtrlRowY(ppdCtrlPositionDataPtr, indexInPanel, CheckBoxCtrlBounds.height);
    auto button = std::make_unique<platform::Button>(CheckBoxCtrlBounds, platform::ButtonType::Switch);
    button->setTag(controlTag);
    // The parent group is checked only after the button has been made; without one, the button is
    // discarded and false is returned.
    if (!parentGroupBox) return false;
    // The button is moved into the parent group, and ControlPtr keeps the pointer that addSubview
    // returns.
    ControlPtr = parentGroupBox->addSubview(std::move(button));
  }
  const bool titled = CheckBoxMNFeatures::InitializeCtrl(bundle, ppd);
  // The blocks are allocated only once, so running set-up again keeps the stored value.
  if (!ctrlDataBlkPtr) {
    ctrlDataBlkPtr.allocate(4);
    ctrlUIDataBlkPtr.allocate(4);
  }
  ctrlDataSize = 4;
  return titled;
}

bool PFNonPPDCheckBoxMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  return CheckBoxMNFeatures::ReInitializeCtrl(bundle, ppd);
}

bool PFNonPPDCheckBoxMN::GetValueToPreset() {
  // After a successful read, the value is pushed to the view straight away.
  if (!CheckBoxMNFeatures::GetValueToPreset()) return false;
  SetControlValueToUI();
  return true;
}

bool PFNonPPDCheckBoxMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  // An unconstrained box writes its value as the base does.
  if (ctrlConstrainCount <= 0) return CheckBoxMNFeatures::SetValueToTicket(settings, withParam);
  // A constrained feature is off for the job, whatever the box keeps.
  const std::int32_t kept = ctrlDataBlkPtr.intValue();
  ctrlDataBlkPtr.setIntValue(0);
  const bool written = CheckBoxMNFeatures::SetValueToTicket(settings, withParam);
  ctrlDataBlkPtr.setIntValue(kept);
  return written;
}

int PFNonPPDCheckBoxMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!dictionary || !orderArray || !ctrlDataBlkPtr || !checkboxctrlIniDataPtr) return 0;
  // A hidden or constrained box adds no summary line.
  if (ctrlHideCount > 0 || ctrlConstrainCount > 0) return 0;
  const platform::Bundle* bundle = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPDEBundleRef() : nullptr;
  const auto title = LocalizedText(bundle, checkboxctrlIniDataPtr->title, LocalizeTableName);
  // Only 1 counts as on; any other value shows the localised "Off".
  const auto value = LocalizedText(bundle, ctrlDataBlkPtr.intValue() == 1 ? "On" : "Off", LocalizeTableName);
  // When either lookup fails, no line is added.
  if (!title || !value) return 0;
  (*dictionary)[*title] = *value;
  orderArray->push_back(*title);
  return 0;
}

void PFNonPPDCheckBoxMN::PPDCtrlShow() {
  if (ControlPtr) ControlPtr->setHidden(false);
}

void PFNonPPDCheckBoxMN::PPDCtrlHide() {
  if (ControlPtr) ControlPtr->setHidden(true);
}
