// The table-driven check box.
#include "CheckBoxMN.h"

#include <cstring>

#include "LocalizedText.h"
#include "NumericValue.h"
#include "Toolkit/Button.h"

namespace pde::QRK_PDE_NAMESPACE {

using internal::kIntBlockSize;

void CheckBoxMN::CheckBox(platform::Control* view, const CheckBoxIniData* IniData, const CtrlConstrainInfo* Constrain,
                          const CtrlAccessInfo* AccessInfo, std::string_view usernamein) {
  CreateControl(view);
  checkboxctrlIniDataPtr = IniData;
  SetTables(Constrain, AccessInfo, usernamein);
  ctrlDataSize = kIntBlockSize;
}

bool CheckBoxMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::InitializeCtrl(bundle, ppd);
  const bool titled = InitializeTitle(bundle);
  if (titled) {
    ctrlDataBlkPtr.allocate(kIntBlockSize);
    ctrlUIDataBlkPtr.allocate(kIntBlockSize);
  }
  return titled;
}

bool CheckBoxMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t*) { return InitializeTitle(bundle); }

bool CheckBoxMN::InitializeTitle(const platform::Bundle* bundle) {
  if (!checkboxctrlIniDataPtr) return true;
  const auto title = LocalizedText(bundle, checkboxctrlIniDataPtr->title, LocalizeTableName);
  if (!title) return false;
  if (auto* button = dynamic_cast<platform::Button*>(ControlPtr)) button->setTitle(*title);
  return true;
}

bool CheckBoxMN::SetControlValueToUI() {
  if (!ctrlDataBlkPtr || !ControlPtr) return false;
  ControlPtr->setIntValue(ctrlDataBlkPtr.intValue());
  return true;
}

bool CheckBoxMN::SetExternalValueToUI(const void* value, std::uint32_t) {
  if (!ControlPtr || !ControlPtr->isEnabled() || !value) return false;
  std::int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  ControlPtr->setIntValue(number);
  return true;
}

bool CheckBoxMN::GetValueToPreset() {
  const auto value = internal::ReadTicketInt(ctrlParentPanelPtr, ctrlDataAccessInfoPtr);
  if (!value) return false;
  ctrlDataBlkPtr.setIntValue(*value);
  return true;
}

const void* CheckBoxMN::GetDefaultDataBlk() const {
  return checkboxctrlIniDataPtr ? &checkboxctrlIniDataPtr->defaultData : nullptr;
}
std::uint32_t CheckBoxMN::GetDefaultDataSize() const { return checkboxctrlIniDataPtr ? kIntBlockSize : 0; }
const void* CheckBoxMN::GetIniDataBlk() const {
  return checkboxctrlIniDataPtr ? &checkboxctrlIniDataPtr->iniData : nullptr;
}
std::uint32_t CheckBoxMN::GetIniDataSize() const { return checkboxctrlIniDataPtr ? kIntBlockSize : 0; }

int CheckBoxMN::DoControlUpdateConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->updateTable.exists() || !ctrlUIDataBlkPtr) return 0;
  if (ControlPtr && ControlPtr->intValue() != ctrlUIDataBlkPtr.intValue()) BaseControlMN::DoControlUpdateConstrain();
  return 1;
}

int CheckBoxMN::DoControlHideConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->hideTable.exists() || !ControlPtr) return 0;
  if (!ctrlUIDataBlkPtr) return 1;
  return internal::HideForChange(*this, ctrlUIDataBlkPtr.intValue(), ControlPtr->intValue());
}

int CheckBoxMN::DoControlConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->disableTable.exists() || !ctrlUIDataBlkPtr ||
      !ControlPtr) {
    return 0;
  }
  return internal::DisableForChange(*this, ctrlUIDataBlkPtr.intValue(), ControlPtr->intValue());
}

bool CheckBoxMN::SimulationUIEventHandler() {
  BaseControlMN::UIEventHandler();
  GetValueFromUI();
  return true;
}

}  // namespace pde::QRK_PDE_NAMESPACE
