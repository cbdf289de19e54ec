// The PPD-bound pop-up.
#include "PPDPopupControlMN.h"

#include <cstring>

#include "BasePrintPanelMN.h"
#include "PDEChoiceMN.h"
#include "PPDHelpers.h"
#include "Toolkit/Menu.h"
#include "Toolkit/PopUpButton.h"

namespace pde::QRK_PDE_NAMESPACE {
namespace {

// Menu texts are held in 100-byte buffers: a longer text shows as empty.
constexpr std::size_t kMenuTextSize = 100;

// For example, a 99-byte text is kept and a 100-byte text becomes empty.
std::string MenuText(const std::string& text) { return text.size() < kMenuTextSize ? text : std::string(); }

}  // namespace

void PPDPopupControlMN::CreateControl(platform::Control* view, const char* ppdKey, ListCtrlIniData* IniData,
                                      const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                      std::string_view usernamein, const CtrlID* titleControl) {
  PopupControlMN::CreateControl(view, IniData, ConstrainArray, AccessInfo, usernamein);
  ppdIniDataPtr = IniData;
  kPPDMainKey = ppdKey;
  ctrlIDTitleExPtr = titleControl;
  // The list stays null until InitializeMenu or RebuildChoiceList runs. Until then, methods that
  // check the list answer false, -1 or nothing.
  ctrlPPDInfoArrayRef.reset();
  titleTextRef.reset();
}

void PPDPopupControlMN::RebuildChoiceList(ppd_file_t* ppd) {
  const XppdMultimap* xppd = ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr;
  // The list is replaced even when the PPD, multimap or keyword is missing, which leaves it empty.
  ctrlPPDInfoArrayRef.emplace();
  if (ppd && xppd && kPPDMainKey) InitializeValueFromPPD(ppd, xppd, &*ctrlPPDInfoArrayRef, kPPDMainKey);
}

bool PPDPopupControlMN::InitializeMenu(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  ctrlPPDInfoArrayRef.emplace();
  const XppdMultimap* xppd = ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr;
  if (!withPPD || !xppd || !kPPDMainKey) return false;

  InitializeValueFromPPD(withPPD, xppd, &*ctrlPPDInfoArrayRef, kPPDMainKey);
  ReInitializeMenu(bundle);
  platform::PopUpButton* popUp = PopUp();
  // The first item is selected before the default is looked up.
  if (popUp) popUp->selectItemAtIndex(0);

  // With an empty list, neither the default nor the title is read, but the CUPS option is still
  // looked up.
  if (!ctrlPPDInfoArrayRef->empty()) {
    std::optional<std::string> defaultChoice;
    GetUIDefaultFromPPD(withPPD, kPPDMainKey, &defaultChoice);
    std::int32_t position = 0;
    if (defaultChoice && GetDefaultValueFromPPD(defaultChoice->c_str(), &position)) {
      if (popUp) popUp->selectItemAtIndex(0);
      // The IniData default gets the position from 1. For example, a default keyword at entry 2
      // stores 3.
      if (ppdIniDataPtr) ppdIniDataPtr->defaultData = static_cast<std::uint32_t>(position);
    }
    GetUITitleFromPPD(withPPD, kPPDMainKey, &titleTextRef);
    if (titleTextRef) SetTitleWithCFStringEx(*titleTextRef);
  }

  ppd_option_t* option = ppdFindOption(withPPD, kPPDMainKey);
  setPPDOptions(option);
  setPPDChoices(ArrayFromPPDOption<PDEChoiceMN>(option));
  return true;
}

void PPDPopupControlMN::ReInitializeMenu(const platform::Bundle*) {
  platform::PopUpButton* popUp = PopUp();
  // When the list is missing or empty, the existing menu items stay as they are.
  if (!popUp || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return;
  popUp->removeAllItems();
  for (const PPDChoiceEntry& entry : *ctrlPPDInfoArrayRef) {
    // A text of 100 bytes or more becomes empty, both as the item's title and as its represented
    // keyword.
    popUp->addItemWithTitle(MenuText(entry[2]))->setRepresentedObject(MenuText(entry[1]));
  }
}

bool PPDPopupControlMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t*) {
  ReInitializeMenu(bundle);
  return true;
}

bool PPDPopupControlMN::SetTitleWithCFStringEx(const std::string& title) {
  if (!ctrlIDTitleExPtr || !ctrlParentPanelPtr) return false;
  BaseControlMN* titleControl = ctrlParentPanelPtr->GetPanelControl(ctrlIDTitleExPtr);
  if (!titleControl) return false;
  // The ":" is appended with no length limit, unlike AddColonToText. The size passed is the byte
  // count without the terminator.
  const std::string text = title + ":";
  return titleControl->SetExternalValueToUI(text.c_str(), static_cast<std::uint32_t>(text.size()));
}

void PPDPopupControlMN::HideTitleCtrl() {
  if (!ctrlIDTitleExPtr || !ctrlParentPanelPtr) return;
  BaseControlMN* titleControl = ctrlParentPanelPtr->GetPanelControl(ctrlIDTitleExPtr);
  // Only hides the title control; nothing here shows it again.
  if (titleControl && titleControl->GetControlPtr()) titleControl->GetControlPtr()->setHidden(true);
}

bool PPDPopupControlMN::GetDefaultValueFromPPD(const char* keyword, std::int32_t* withValue) const {
  if (!withValue) return false;
  *withValue = 0;
  if (!ctrlPPDInfoArrayRef || !keyword) return false;
  const std::int32_t index = GetSFStringArrayIndex(keyword);
  if (index < 0) return false;
  *withValue = index + 1;
  return true;
}

bool PPDPopupControlMN::SetPPD(ppd_file_t* ppd) {
  // The view's selection is a position from 0, while RestorePPD must convert the block's position
  // from 1.
  const std::int32_t position = GetCurrentControlArrayNumber();
  if (position < 0) return true;
  return PPDMarkOptionByIndex(ppd, position);
}

bool PPDPopupControlMN::RestorePPD(ppd_file_t* ppd) {
  if (!ctrlDataBlkPtr) return false;
  // The block holds a position from 1, so the value 1 marks entry 0. The value 0, meaning no
  // value, gives -1 and marks nothing.
  const std::int32_t position = ctrlDataBlkPtr.intValue() - 1;
  if (position < 0) return true;
  return PPDMarkOptionByIndex(ppd, position);
}

bool PPDPopupControlMN::PPDMarkOptionByIndex(ppd_file_t* ppd, std::int32_t withIndex) {
  if (!ppd || withIndex < 0 || !ctrlPPDInfoArrayRef || ctrlPPDInfoArrayRef->empty()) return false;
  // A position past the list names no choice.
  if (static_cast<std::size_t>(withIndex) >= ctrlPPDInfoArrayRef->size()) return false;
  // The list keeps the keywords as the PPD spells them, in its encoding.
  const PPDChoiceEntry& entry = (*ctrlPPDInfoArrayRef)[static_cast<std::size_t>(withIndex)];
  // ppdMarkOption answers the number of conflicts. Any conflict gives false even though the mark
  // stays in.
  return ppdMarkOption(ppd, entry[0].c_str(), entry[1].c_str()) == 0;
}

bool PPDPopupControlMN::UIEventHandler() {
  // The PPD is marked before the pop-up's own handling runs, the reverse of the check box.
  MarkPPDAndShowConflicts();
  return PopupControlMN::UIEventHandler();
}

int PPDPopupControlMN::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  RebuildChoiceList(ppd);
  platform::PopUpButton* popUp = PopUp();
  if (!popUp) return 0;
  // RebuildChoiceList always leaves a list, so the dereference needs no check. Entries with no
  // menu item at their index are passed over.
  for (std::size_t i = 0; i < ctrlPPDInfoArrayRef->size(); ++i) {
    if (platform::MenuItem* item = popUp->itemAtIndex(static_cast<int>(i))) {
      item->setEnabled((*ctrlPPDInfoArrayRef)[i][3] != kConflictTrue);
    }
  }
  return 0;
}

bool PPDPopupControlMN::GetValueToPreset() {
  ppd_file_t* ppd = PanelPPD();
  if (!ppd || !ctrlPPDInfoArrayRef) return false;
  const int index = GetIndexOfMarkedOptionWithKey(m_ptPPDOptions, ppd, kPPDMainKey);
  if (index < 0 || static_cast<std::size_t>(index) >= ctrlPPDInfoArrayRef->size()) return false;
  return ConvertFromPresetIndex(index);
}

bool PPDPopupControlMN::ConvertFromPresetIndex(std::int32_t index) {
  // Widening to 64 bits keeps index + 1 from overflowing at the largest int32. For example, index
  // 2 with 5 entries stores 3. An index out of range leaves the block unchanged but still answers
  // true.
  const std::int64_t value = static_cast<std::int64_t>(index) + 1;
  const std::size_t count = ctrlPPDInfoArrayRef ? ctrlPPDInfoArrayRef->size() : 0;
  if (value >= 1 && static_cast<std::size_t>(value) <= count)
    ctrlDataBlkPtr.setIntValue(static_cast<std::int32_t>(value));
  return true;
}

// A positive constraint count means disabled, and a hide count of 1 or more means hidden.
bool PPDPopupControlMN::ToGetSummaryText() const { return ctrlConstrainCount <= 0 && ctrlHideCount < 1; }

int PPDPopupControlMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!ToGetSummaryText() || !dictionary || !orderArray || !ctrlPPDInfoArrayRef || !ctrlDataBlkPtr || !titleTextRef) {
    return 0;
  }
  const std::int32_t entry = ctrlDataBlkPtr.intValue() - 1;
  if (entry < 0 || static_cast<std::size_t>(entry) >= ctrlPPDInfoArrayRef->size()) return 0;
  (*dictionary)[*titleTextRef] = (*ctrlPPDInfoArrayRef)[static_cast<std::size_t>(entry)][2];
  orderArray->push_back(*titleTextRef);
  return 0;
}

std::optional<std::string> PPDPopupControlMN::GetUISelectStr() const {
  if (!ctrlPPDInfoArrayRef || !ctrlDataBlkPtr) return std::nullopt;
  const std::int32_t entry = ctrlDataBlkPtr.intValue() - 1;
  if (entry < 0 || static_cast<std::size_t>(entry) >= ctrlPPDInfoArrayRef->size()) return std::nullopt;
  // Answers the choice keyword at index 1, not the display text.
  return (*ctrlPPDInfoArrayRef)[static_cast<std::size_t>(entry)][1];
}

std::int32_t PPDPopupControlMN::GetSFStringArrayIndex(const char* keyword) const {
  if (!ctrlPPDInfoArrayRef || !keyword) return -1;
  for (std::size_t i = 0; i < ctrlPPDInfoArrayRef->size(); ++i) {
    // The comparison is exact and case-sensitive, and the first match wins.
    if ((*ctrlPPDInfoArrayRef)[i][1] == keyword) return static_cast<std::int32_t>(i);
  }
  return -1;
}

}  // namespace pde::QRK_PDE_NAMESPACE
