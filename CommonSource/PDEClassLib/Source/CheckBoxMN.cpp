// The table-driven check box.
#include "CheckBoxMN.h"

#include <cstring>

#include "NumericValue.h"

namespace pde::QRK_PDE_NAMESPACE {

using internal::kIntBlockSize;

void CheckBoxMN::CheckBox(platform::Control* view, const CheckBoxIniData* IniData, const CtrlConstrainInfo* Constrain,
                          const CtrlAccessInfo* AccessInfo, std::string_view usernamein) {
  CreateControl(view);
  checkboxctrlIniDataPtr = IniData;
  SetTables(Constrain, AccessInfo, usernamein);
  // The data block holds one integer of kIntBlockSize bytes, the 0-or-1 value.
  ctrlDataSize = kIntBlockSize;
}

bool CheckBoxMN::SetControlValueToUI() {
  // Both the data block and the view must exist; otherwise the view is left as it is.
  if (!ctrlDataBlkPtr || !ControlPtr) return false;
  ControlPtr->setIntValue(ctrlDataBlkPtr.intValue());
  return true;
}

bool CheckBoxMN::SetExternalValueToUI(const void* value, std::uint32_t) {
  if (!ControlPtr || !ControlPtr->isEnabled() || !value) return false;
  std::int32_t number = 0;
  // memcpy reads the integer even when value is not aligned; the size argument is ignored, so
  // value must point to at least sizeof(std::int32_t) bytes.
  std::memcpy(&number, value, sizeof number);
  ControlPtr->setIntValue(number);
  return true;
}

bool CheckBoxMN::GetValueToPreset() {
  const auto value = internal::ReadTicketInt(ctrlParentPanelPtr, ctrlDataAccessInfoPtr);
  // An empty answer leaves the data block unchanged and reports false.
  if (!value) return false;
  ctrlDataBlkPtr.setIntValue(*value);
  return true;
}

int CheckBoxMN::DoControlConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->disableTable.exists() || !ctrlUIDataBlkPtr ||
      !ControlPtr) {
    return 0;
  }
  // The change runs from the UI block's value (the last one read) to the view's current value;
  // without a disable table, UI block or view this answers 0.
  return internal::DisableForChange(*this, ctrlUIDataBlkPtr.intValue(), ControlPtr->intValue());
}

bool CheckBoxMN::SimulationUIEventHandler() {
  // The base handler runs first, and then GetValueFromUI.
  BaseControlMN::UIEventHandler();
  GetValueFromUI();
  return true;
}

}  // namespace pde::QRK_PDE_NAMESPACE
