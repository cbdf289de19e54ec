// One button of a radio group. The group remembers which button is current;
// mutual exclusion comes from the tables: each button's update table lists
// the other buttons of its group, whose Update switches them off when they
// are on but no longer current.
#pragma once

#include "SwitchButtonMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class RadioGroupMN;

class RadioButtonMN : public SwitchButtonMN<RadioButtonIniData> {
 public:
  // Creates the control on the view with its tables; data size 4.
  void RadioButton(platform::Control* view, const RadioButtonIniData* IniData, const CtrlConstrainInfo* Constrain,
                   const CtrlAccessInfo* AccessInfo, std::string_view usernamein);

  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  bool setExternalValueToData(const void* value, std::uint32_t size, int valueType) override;

  bool GetValueToPreset() override;

  // Group membership.
  void SetCtrlGrp(RadioGroupMN* group) { RadioGrpPtr = group; }
  RadioGroupMN* GetCtrlGrp() const { return RadioGrpPtr; }
  // Makes this button its group's current one.
  void SetGrpcurRadio();
  // This button's position in its group, or -1.
  int GetRadioIndex() const;

  int DoControlConstrain() override;
  bool UIEventHandler() override;
  bool SimulationUIEventHandler() override;
  // Switches this button off when it is on but not its group's current one.
  int Update() override;

 protected:
  const RadioButtonIniData* SwitchIniData() const override { return radiobuttonIniDataPtr; }
  // The label's text comes from the bundle's default table.
  std::optional<std::string> TitleTable() const override { return std::nullopt; }

  RadioGroupMN* RadioGrpPtr = nullptr;
  const RadioButtonIniData* radiobuttonIniDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
