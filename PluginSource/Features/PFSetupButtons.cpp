// The setup buttons of the panel's own groups.
#include "PFSetupButtons.h"

#include "FeaturesControlTables.h"
#include "PFControls.h"

void PFSetupButtonMN::CreateControl(platform::Control* view, const char* withTitle, std::int32_t withIndex,
                                    std::int32_t inGroup) {
  BaseButtonMNFeatures::CreateControl(view, withTitle);
  indexInPanel = withIndex;
  ctrlInWhichGroup = inGroup;
  // x comes from the title and button offsets. y is left at 0 until GetControlPosition sets it
  // from the row.
  ControlBounds = {static_cast<double>(features::titleHoffset + features::kButtonHoffset), 0,
                   static_cast<double>(features::kButtonCtrlWidth), static_cast<double>(features::kButtonCtrlHeight)};
}

void PFSetupButtonMN::GetControlPosition() {
  // The row's y comes from the panel's position table and the button's index and height.
  ControlBounds.y = pde::PPDCtrlRowY(&features::pfCtrlPositionData, indexInPanel, ControlBounds.height);
}

bool PFSetupButtonMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // The position is set before the base initialisation, so the frame is already in place when the
  // localised title is applied.
  GetControlPosition();
  if (ControlPtr) {
    ControlPtr->setFrame(ControlBounds);
    ControlPtr->setHidden(false);
  }
  return BaseButtonMNFeatures::InitializeCtrl(bundle, ppd);
}

void PFSetupButtonMN::PPDCtrlShow() {
  if (ControlPtr) ControlPtr->setHidden(false);
}

void PFSetupButtonMN::PPDCtrlHide() {
  if (ControlPtr) ControlPtr->setHidden(true);
}

bool PFSetupButtonMN::OpenWindow(PopupWinInPanelMNFeatures* window) {
  if (!window) return false;
  window->ActivateWindow();
  return true;
}

void PFTaggedSetupButtonMN::CreateControl(platform::Control* view, const char* withTitle, std::int32_t withIndex,
                                          std::int32_t inGroup, std::int32_t ctrlTag) {
  PFSetupButtonMN::CreateControl(view, withTitle, withIndex, inGroup);
  controlTag = ctrlTag;
}

bool PFTaggedSetupButtonMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  // The tag is set before the base initialisation runs.
  if (ControlPtr) ControlPtr->setTag(controlTag);
  return PFSetupButtonMN::InitializeCtrl(bundle, ppd);
}

bool PFSetupButtonMN::UIEventHandler() { return OpenWindow(featureWindow); }

bool PFOffsetStackingButtonMN::UIEventHandler() {
  // Returns false when there is no list. When WindowOfChoice gives no window for the selected
  // choice, OpenWindow also returns false.
  return offsetList && OpenWindow(offsetList->WindowOfChoice(offsetList->SelectedChoice()));
}
