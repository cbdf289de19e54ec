// One button of a radio group. The group remembers which button is current;
// mutual exclusion comes from the tables: each button's update table lists
// the other buttons of its group, whose Update switches them off when they
// are on but no longer current.
#pragma once

#include "IntegerControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class RadioGroupMN;

class RadioButtonMN : public IntegerControlMN {
 public:
  // Creates the control on the view with its tables; data size 4.
  void RadioButton(platform::Control* view, const RadioButtonIniData* IniData, const CtrlConstrainInfo* Constrain,
                   const CtrlAccessInfo* AccessInfo, std::string_view usernamein);

  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // The title key's text from the bundle's default table.
  virtual bool InitializeTitle(const platform::Bundle* bundle);

  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  bool setExternalValueToData(const void* value, std::uint32_t size, int valueType) override;
  void* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }

  bool GetValueToPreset() override;

  const void* GetDefaultDataBlk() const override;
  std::uint32_t GetDefaultDataSize() const override;
  const void* GetIniDataBlk() const override;
  std::uint32_t GetIniDataSize() const override;

  // Group membership.
  void SetCtrlGrp(RadioGroupMN* group) { RadioGrpPtr = group; }
  RadioGroupMN* GetCtrlGrp() const { return RadioGrpPtr; }
  // Makes this button its group's current one.
  void SetGrpcurRadio();
  // This button's position in its group, or -1.
  int GetRadioIndex() const;

  int DoControlUpdateConstrain() override;
  int DoControlHideConstrain() override;
  int DoControlConstrain() override;
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  // Switches this button off when it is on but not its group's current one.
  int Update() override;

 protected:
  RadioGroupMN* RadioGrpPtr = nullptr;
  const RadioButtonIniData* radiobuttonIniDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
