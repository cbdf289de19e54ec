// A check box driven by its tables: value 0 (off) or 1 (on) in 4-byte
// blocks. Its hide and disable tables act on a change between the value
// last read from the view (the UI block) and the view's current value.
#pragma once

#include "IntegerControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class CheckBoxMN : public IntegerControlMN {
 public:
  // Creates the control on the view with its tables; data size 4.
  void CheckBox(platform::Control* view, const CheckBoxIniData* IniData, const CtrlConstrainInfo* Constrain,
                const CtrlAccessInfo* AccessInfo, std::string_view usernamein);

  // The base's, then the title; 4-byte blocks only when the title was set.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // The IniData title key's text becomes the view's title; true without
  // IniData, else whether the lookup answered.
  virtual bool InitializeTitle(const platform::Bundle* bundle);

  bool SetControlValueToUI() override;
  // Shows the integer only on an enabled view.
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  void* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }

  bool GetValueToPreset() override;

  const void* GetDefaultDataBlk() const override;
  std::uint32_t GetDefaultDataSize() const override;
  const void* GetIniDataBlk() const override;
  std::uint32_t GetIniDataSize() const override;

  int DoControlUpdateConstrain() override;
  int DoControlHideConstrain() override;
  int DoControlConstrain() override;
  bool SimulationUIEventHandler() override;

  const CheckBoxIniData* GetCheckBoxIniData() const { return checkboxctrlIniDataPtr; }

 protected:
  const CheckBoxIniData* checkboxctrlIniDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
