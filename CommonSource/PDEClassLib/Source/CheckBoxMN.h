// A check box driven by its tables: value 0 (off) or 1 (on) in 4-byte
// blocks. Its hide and disable tables act on a change between the value
// last read from the view (the UI block) and the view's current value.
#pragma once

#include "SwitchButtonMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class CheckBoxMN : public SwitchButtonMN<CheckBoxIniData> {
 public:
  // Creates the control on the view with its tables; data size 4.
  void CheckBox(platform::Control* view, const CheckBoxIniData* IniData, const CtrlConstrainInfo* Constrain,
                const CtrlAccessInfo* AccessInfo, std::string_view usernamein);

  bool SetControlValueToUI() override;
  // Shows the integer only on an enabled view.
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;

  bool GetValueToPreset() override;

  int DoControlConstrain() override;
  bool SimulationUIEventHandler() override;

  const CheckBoxIniData* GetCheckBoxIniData() const { return checkboxctrlIniDataPtr; }

 protected:
  const CheckBoxIniData* SwitchIniData() const override { return checkboxctrlIniDataPtr; }

  const CheckBoxIniData* checkboxctrlIniDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
