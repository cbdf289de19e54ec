// One button of a radio group.
#include "RadioButtonMN.h"

#include <cstring>

#include "LocalizedText.h"
#include "NumericValue.h"
#include "RadioGroupMN.h"
#include "Toolkit/Button.h"

namespace pde::QRK_PDE_NAMESPACE {

using internal::kIntBlockSize;

void RadioButtonMN::RadioButton(platform::Control* view, const RadioButtonIniData* IniData,
                                const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                std::string_view usernamein) {
  CreateControl(view);
  radiobuttonIniDataPtr = IniData;
  SetTables(Constrain, AccessInfo, usernamein);
  ctrlDataSize = kIntBlockSize;
}

bool RadioButtonMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::InitializeCtrl(bundle, ppd);
  const bool titled = InitializeTitle(bundle);
  if (titled) {
    ctrlDataBlkPtr.allocate(kIntBlockSize);
    ctrlUIDataBlkPtr.allocate(kIntBlockSize);
  }
  return titled;
}

bool RadioButtonMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t*) { return InitializeTitle(bundle); }

bool RadioButtonMN::InitializeTitle(const platform::Bundle* bundle) {
  if (!radiobuttonIniDataPtr) return true;
  const auto title = LocalizedText(bundle, radiobuttonIniDataPtr->title, std::nullopt);
  if (!title) return false;
  if (auto* button = dynamic_cast<platform::Button*>(ControlPtr)) button->setTitle(*title);
  return true;
}

bool RadioButtonMN::SetControlValueToUI() {
  if (!ctrlDataBlkPtr || !ControlPtr) return false;
  if (ctrlDataBlkPtr.intValue() > 0) SetGrpcurRadio();
  ControlPtr->setIntValue(ctrlDataBlkPtr.intValue());
  return true;
}

bool RadioButtonMN::SetExternalValueToUI(const void* value, std::uint32_t) {
  if (!ControlPtr || !value) return false;
  const bool enabled = ControlPtr->isEnabled();
  std::int32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  ControlPtr->setIntValue(number);
  if (number >= 1) SetGrpcurRadio();
  return enabled;
}

bool RadioButtonMN::setExternalValueToData(const void* value, std::uint32_t, int) {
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
  if (ControlPtr) ControlPtr->setIntValue(*value);
  return true;
}

const void* RadioButtonMN::GetDefaultDataBlk() const {
  return radiobuttonIniDataPtr ? &radiobuttonIniDataPtr->defaultData : nullptr;
}
std::uint32_t RadioButtonMN::GetDefaultDataSize() const { return radiobuttonIniDataPtr ? kIntBlockSize : 0; }
const void* RadioButtonMN::GetIniDataBlk() const {
  return radiobuttonIniDataPtr ? &radiobuttonIniDataPtr->iniData : nullptr;
}
std::uint32_t RadioButtonMN::GetIniDataSize() const { return radiobuttonIniDataPtr ? kIntBlockSize : 0; }

void RadioButtonMN::SetGrpcurRadio() {
  if (RadioGrpPtr) RadioGrpPtr->SetcurRadio(GetRadioIndex());
}

int RadioButtonMN::GetRadioIndex() const { return RadioGrpPtr ? RadioGrpPtr->IndexOfButtonView(ControlPtr) : -1; }

int RadioButtonMN::DoControlUpdateConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->updateTable.exists() || !ctrlUIDataBlkPtr) return 0;
  if (ControlPtr && ControlPtr->intValue() != ctrlUIDataBlkPtr.intValue()) BaseControlMN::DoControlUpdateConstrain();
  return 1;
}

int RadioButtonMN::DoControlHideConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->hideTable.exists() || !ControlPtr) return 0;
  if (!ctrlUIDataBlkPtr) return 1;
  return internal::HideForChange(*this, ctrlUIDataBlkPtr.intValue(), ControlPtr->intValue());
}

int RadioButtonMN::DoControlConstrain() {
  if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->disableTable.exists() || !ControlPtr) return 0;
  // Without a UI block there is no previous value: nothing is enabled again.
  const std::int32_t before = ctrlUIDataBlkPtr ? ctrlUIDataBlkPtr.intValue() : -1;
  internal::DisableForChange(*this, before, ControlPtr->intValue());
  return 1;
}

bool RadioButtonMN::UIEventHandler() {
  SetGrpcurRadio();
  BaseControlMN::UIEventHandler();
  if (RadioGrpPtr) RadioGrpPtr->GetValueFromUI();
  return true;
}

bool RadioButtonMN::SimulationUIEventHandler() {
  if (RadioGrpPtr && RadioGrpPtr->GetcurRadio() == -1) RadioGrpPtr->SetcurRadio(0);
  BaseControlMN::UIEventHandler();
  GetValueFromUI();
  return true;
}

int RadioButtonMN::Update() {
  if (!ControlPtr || !RadioGrpPtr) return 0;
  if (ControlPtr->intValue() == 1 && RadioGrpPtr->GetcurRadio() != GetRadioIndex()) {
    ControlPtr->setIntValue(0);
    SimulationUIEventHandler();
  }
  return 0;
}

}  // namespace pde::QRK_PDE_NAMESPACE
