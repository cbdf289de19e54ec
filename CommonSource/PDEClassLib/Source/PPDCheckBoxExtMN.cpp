// The run-time laid out PPD check box.
#include "PPDCheckBoxExtMN.h"

#include <cstring>

#include "BasePrintPanelMN.h"
#include "NumericValue.h"
#include "PDEChoiceMN.h"
#include "PPDCtrlLayout.h"
#include "PPDHelpers.h"
#include "Toolkit/Button.h"

namespace pde::QRK_PDE_NAMESPACE {
namespace {

// Every check box laid out at run time has this width, whatever the length of its title.
constexpr double kCheckBoxWidth = 250;

}  // namespace

void PPDCheckBoxExtMN::CreateControl(platform::Control* view, const char* ppdKey, CheckBoxIniData* IniData,
                                     const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                     std::string_view usernamein, std::int32_t withIndex, std::int32_t inGroup,
                                     platform::View* parentGroup, const PPDCtrlPositionData* positionInfo) {
  PPDCheckBox(view, ppdKey, IniData, ConstrainArray, AccessInfo, usernamein);
  // The key is copied into the control's own array, so kPPDMainKey stays valid after the caller's
  // string is gone. A longer key is cut to the array size less one, which keeps the terminator.
  ppdKeyCStr.fill('\0');
  if (ppdKey) std::strncpy(ppdKeyCStr.data(), ppdKey, ppdKeyCStr.size() - 1);
  kPPDMainKey = ppdKey ? ppdKeyCStr.data() : nullptr;
  defaultValue = 0;
  indexInPanel = withIndex;
  ctrlInWhichGroup = inGroup;
  parentGroupBox = parentGroup;
  ppdCtrlPositionDataPtr = positionInfo;
  // Only x, width and height are known here; y waits for GetControlPosition, which uses the row
  // index.
  CheckBoxCtrlBounds = {positionInfo ? static_cast<double>(positionInfo->leftX) : 0, 0, kCheckBoxWidth,
                        kPPDCtrlRowHeight};
}

void PPDCheckBoxExtMN::GetControlPosition() {
  // The row's y comes from the position data and the control's index. InitializeCtrl calls this
  // just before it makes the view.
  CheckBoxCtrlBounds.y = PPDCtrlRowY(ppdCtrlPositionDataPtr, indexInPanel, CheckBoxCtrlBounds.height);
}

bool PPDCheckBoxExtMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  GetUITitleFromPPD(ppd, kPPDMainKey, &titleTextRef);
  InitializeTitle(bundle);
  ReadOptionFromPPD(ppd);
  // Without a PPD title no view and no blocks are made, but the option and its choices are still
  // set below.
  if (titleTextRef) {
    GetControlPosition();
    auto button = std::make_unique<platform::Button>(CheckBoxCtrlBounds, platform::ButtonType::Switch);
    button->setTitle(*titleTextRef);
    // 0 (unchecked) when there is no init data.
    defaultValue = ppdIniDataPtr ? static_cast<std::int32_t>(ppdIniDataPtr->defaultData) : 0;
    button->setIntValue(defaultValue);
    // The group box owns the view; without one the control keeps it.
    if (parentGroupBox) {
      ControlPtr = parentGroupBox->addSubview(std::move(button));
    } else {
      ownedView_ = std::move(button);
      ControlPtr = ownedView_.get();
    }
    ctrlDataBlkPtr.allocate(internal::kIntBlockSize);
    ctrlUIDataBlkPtr.allocate(internal::kIntBlockSize);
    ctrlDataSize = internal::kIntBlockSize;
  }
  ppd_option_t* option = ppd && kPPDMainKey ? ppdFindOption(ppd, kPPDMainKey) : nullptr;
  setPPDOptions(option);
  setPPDChoices(ArrayFromPPDOption<PDEChoiceMN>(option));
  return true;
}

int PPDCheckBoxExtMN::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  const XppdMultimap* xppd = ctrlParentPanelPtr ? ctrlParentPanelPtr->Getxppd() : nullptr;
  ctrlPPDInfoArrayRef.emplace();
  // The list is rebuilt on each call, so conflict marks from an earlier call do not remain.
  InitializeValueFromPPD(ppd, xppd, &*ctrlPPDInfoArrayRef, kPPDMainKey);
  if (!ControlPtr) return 0;
  // Each entry sets the view's enabled state from its conflict flag in turn, so the last entry in
  // the list decides.
  for (const PPDChoiceEntry& entry : *ctrlPPDInfoArrayRef) ControlPtr->setEnabled(entry[3] != kConflictTrue);
  return 0;
}

bool PPDCheckBoxExtMN::SetControlValueToDefault() {
  // Without a data block or default data the value is left as it is, yet the call still answers
  // true.
  if (ctrlDataBlkPtr && GetDefaultDataSize() != 0) ctrlDataBlkPtr.setIntValue(defaultValue);
  return true;
}

void PPDCheckBoxExtMN::ResetStatus() {
  // Both counts are cleared and the view is enabled again, so the next constraint pass starts from
  // an unconstrained state.
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  if (ControlPtr) ControlPtr->setEnabled(true);
}

}  // namespace pde::QRK_PDE_NAMESPACE
