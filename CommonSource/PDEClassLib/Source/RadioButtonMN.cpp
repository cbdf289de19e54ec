// One button of a radio group.
#include "RadioButtonMN.h"

#include <cstring>

#include "NumericValue.h"
#include "RadioGroupMN.h"

namespace pde::QRK_PDE_NAMESPACE {

using internal::kIntBlockSize;

void RadioButtonMN::RadioButton(platform::Control* view, const RadioButtonIniData* IniData,
                                const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                std::string_view usernamein) {
  CreateControl(view);
  radiobuttonIniDataPtr = IniData;
  SetTables(Constrain, AccessInfo, usernamein);
  // Only the size is recorded here; the blocks are allocated elsewhere.
  ctrlDataSize = kIntBlockSize;
}

bool RadioButtonMN::SetControlValueToUI() {
  if (!ctrlDataBlkPtr || !ControlPtr) return false;
  // A positive value makes this the group's current button before the view is switched on, so the
  // other buttons' Update treats it as current.
  if (ctrlDataBlkPtr.intValue() > 0) SetGrpcurRadio();
  ControlPtr->setIntValue(ctrlDataBlkPtr.intValue());
  return true;
}

bool RadioButtonMN::SetExternalValueToUI(const void* value, std::uint32_t) {
  if (!ControlPtr || !value) return false;
  // The enabled state read before the change is what gets answered, not whether the value was
  // taken.
  const bool enabled = ControlPtr->isEnabled();
  std::int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  ControlPtr->setIntValue(number);
  if (number >= 1) SetGrpcurRadio();
  return enabled;
}

bool RadioButtonMN::setExternalValueToData(const void* value, std::uint32_t, int) {
  // True even when there was no block or no value and nothing was written.
  if (!ctrlDataBlkPtr || !value) return true;
  std::int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  ctrlDataBlkPtr.setIntValue(number);
  if (number >= 1) SetGrpcurRadio();
  return true;
}

bool RadioButtonMN::GetValueToPreset() {
  const auto value = internal::ReadTicketInt(ctrlParentPanelPtr, ctrlDataAccessInfoPtr);
  if (!value) return false;
  ctrlDataBlkPtr.setIntValue(*value);
  // Unlike the pop-up, the preset also goes straight to the view.
  if (ControlPtr) ControlPtr->setIntValue(*value);
  return true;
}

void RadioButtonMN::SetGrpcurRadio() {
  // A button not found in its group gives −1, which SetcurRadio ignores, so the current button
  // stays.
  if (RadioGrpPtr) RadioGrpPtr->SetcurRadio(GetRadioIndex());
}

int RadioButtonMN::GetRadioIndex() const { return RadioGrpPtr ? RadioGrpPtr->IndexOfButtonView(ControlPtr) : -1; }

int RadioButtonMN::DoControlConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->disableTable.exists() || !ControlPtr) return 0;
  // Without a UI block there is no previous value: nothing is enabled again.
  const std::int32_t before = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr.intValue() : -1;
  // The previous UI value is compared with the view's current state. This control answers 1 where
  // the pop-up answers 0.
  internal::DisableForChange(*this, before, ControlPtr->intValue());
  return 1;
}

bool RadioButtonMN::UIEventHandler() {
  // Made current first, so the base handler and the buttons' updates see this button as current.
  SetGrpcurRadio();
  BaseControlMN::UIEventHandler();
  // Every button of the group reads its view, not only this one.
  if (RadioGrpPtr) RadioGrpPtr->GetValueFromUI();
  return true;
}

bool RadioButtonMN::SimulationUIEventHandler() {
  // With no current button yet, the first button (index 0) becomes current.
  if (RadioGrpPtr && RadioGrpPtr->GetcurRadio() == -1) RadioGrpPtr->SetcurRadio(0);
  BaseControlMN::UIEventHandler();
  // Only this button reads its view.
  GetValueFromUI();
  return true;
}

int RadioButtonMN::Update() {
  if (!ControlPtr || !RadioGrpPtr) return 0;
  // For example, with the group's current button at 2, this button at index 0 that is still on is
  // switched off and then goes through a simulated event.
  if (ControlPtr->intValue() == 1 && RadioGrpPtr->GetcurRadio() != GetRadioIndex()) {
    ControlPtr->setIntValue(0);
    SimulationUIEventHandler();
  }
  return 0;
}

}  // namespace pde::QRK_PDE_NAMESPACE
