// The run-time laid out PPD pop-up.
#include "PPDPopupControlExtMN.h"

#include <cstring>

#include "BasePrintPanelMN.h"
#include "NumericValue.h"
#include "PDEChoiceMN.h"
#include "PPDCtrlLayout.h"
#include "PPDHelpers.h"
#include "Toolkit/Menu.h"

namespace pde::QRK_PDE_NAMESPACE {

void PPDPopupControlExtMN::CreateControl(platform::Control* view, const char* ppdKey, ListCtrlIniData* IniData,
                                         const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                         std::string_view usernamein, std::int32_t ctrlTotalLength,
                                         std::int32_t titleCtrlLength, PPDStaticTextCtrlExtMN* titleCtrl,
                                         std::int32_t withIndex, std::int32_t inGroup, platform::View* parentGroup,
                                         const PPDCtrlPositionData* positionInfo) {
  // The base creation gets no title-control ID, so SetTitleWithCFStringEx and HideTitleCtrl do
  // nothing for this control. The title control is kept in titleTextPtr instead.
  PPDPopupControlMN::CreateControl(view, ppdKey, IniData, ConstrainArray, AccessInfo, usernamein, nullptr);
  ppdKeyCStr.fill('\0');
  // Copies at most 254 bytes, and the final byte stays '\0' from the fill, so a longer keyword is
  // cut. A null keyword leaves the buffer empty, and InitializeCtrl then has no keyword.
  if (ppdKey) std::strncpy(ppdKeyCStr.data(), ppdKey, ppdKeyCStr.size() - 1);
  indexInPanel = withIndex;
  ctrlInWhichGroup = inGroup;
  titleTextPtr = titleCtrl;
  parentGroupBox = parentGroup;
  ppdCtrlPositionDataPtr = positionInfo;
  defaultValue = 0;
  const double left = positionInfo ? positionInfo->leftX : 0;
  // For example, leftX 20, a title length of 100 and a total of 350 give x 120 and width 250. y
  // stays 0 until GetControlPosition runs.
  ListCtrlBounds = {left + titleCtrlLength, 0, static_cast<double>(ctrlTotalLength - titleCtrlLength),
                    kPPDCtrlRowHeight};
}

void PPDPopupControlExtMN::GetControlPosition() {
  // Uses the frame height of 25, so each row below adds rowGap + 25.
  ListCtrlBounds.y = PPDCtrlRowY(ppdCtrlPositionDataPtr, indexInPanel, ListCtrlBounds.height);
}

void PPDPopupControlExtMN::AddColonToCFStr(const std::string& text, std::string* target) {
  AddColonToText(text, target);
}

bool PPDPopupControlExtMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::InitializeCtrl(bundle, ppd);
  // kPPDMainKey now points into this object's own copy of the keyword rather than into the
  // caller's string.
  kPPDMainKey = ppdKeyCStr[0] ? ppdKeyCStr.data() : nullptr;
  GetUITitleFromPPD(ppd, kPPDMainKey, &titleTextRef);
  // The pop-up and its menu are created only when the PPD gives a title.
  if (titleTextRef) {
    GetControlPosition();
    ownedView_ = std::make_unique<platform::PopUpButton>(ListCtrlBounds, false);
    auto menu = std::make_unique<platform::Menu>(*titleTextRef);
    menuRef = menu.get();
    ownedView_->setMenu(std::move(menu));
    ownedView_->setAutoenablesItems(false);
    ControlPtr = ownedView_.get();
  }
  // The list is emptied before the early return, so a failed set-up leaves an empty list rather
  // than an earlier one.
  ctrlPPDInfoArrayRef.emplace();
  const XppdMultimap* xppd = ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr;
  if (!ppd || !xppd || !kPPDMainKey) return false;

  InitializeValueFromPPD(ppd, xppd, &*ctrlPPDInfoArrayRef, kPPDMainKey);
  ReInitializeMenu(bundle);
  std::optional<std::string> defaultChoice;
  GetUIDefaultFromPPD(ppd, kPPDMainKey, &defaultChoice);
  std::int32_t position = 0;
  if (defaultChoice && GetDefaultValueFromPPD(defaultChoice->c_str(), &position)) {
    defaultValue = position;
    // The position counts from 1 and the menu index from 0, so a default at position 3 selects
    // item 2.
    if (platform::PopUpButton* popUp = PopUp()) popUp->selectItemAtIndex(position - 1);
    if (ppdIniDataPtr) ppdIniDataPtr->defaultData = static_cast<std::uint32_t>(position);
  }
  // The view is handed to the group box only after its items and selection are set. Afterwards
  // ownedView_ is empty, while ControlPtr and menuRef keep the raw pointers taken at creation.
  if (ownedView_ && parentGroupBox) parentGroupBox->addSubview(std::move(ownedView_));
  // The blocks are allocated whenever the PPD, multimap and keyword exist, with or without a
  // title.
  ctrlDataBlkPtr.allocate(internal::kIntBlockSize);
  ctrlUIDataBlkPtr.allocate(internal::kIntBlockSize);
  ctrlDataSize = internal::kIntBlockSize;

  ppd_option_t* option = ppdFindOption(ppd, kPPDMainKey);
  setPPDOptions(option);
  setPPDChoices(ArrayFromPPDOption<PDEChoiceMN>(option));
  return false;
}

bool PPDPopupControlExtMN::SetControlValueToDefault() {
  // Stores the position from 1 that was recorded at set-up, or 0 when the PPD had no usable
  // default.
  if (ctrlDataBlkPtr) ctrlDataBlkPtr.setIntValue(defaultValue);
  return true;
}

void PPDPopupControlExtMN::ResetStatus() {
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (ControlPtr) ControlPtr->setEnabled(true);
}

}  // namespace pde::QRK_PDE_NAMESPACE
