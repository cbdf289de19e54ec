// A stepper (little up and down arrows) over an integer between a minimum
// and a maximum; its summary shows the value in tenths ("25" is "2.5").
#pragma once

#include <optional>
#include <string>

#include "IntegerControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class LittleArrayVarnelMN : public IntegerControlMN {
 public:
  // Creates the control on the view with its tables and summary title; the
  // last value starts at the IniData default.
  void LittleArrayControl(platform::Control* view, const LittleArrayIniData* IniData,
                          const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                          std::string_view usernamein, const char* titleStr);

  // The base's, the range, zeroed 4-byte blocks.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  void SetRange(std::int32_t minimum, std::int32_t Max);

  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  void* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }
  const void* GetDefaultDataBlk() const override;
  std::uint32_t GetDefaultDataSize() const override;
  const void* GetIniDataBlk() const override;
  std::uint32_t GetIniDataSize() const override;

  // Writes the value only when it lies within the range.
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using BaseControlMN::SetValueToTicket;
  // The stored value goes to the data block, the view and the last value.
  bool GetValueToPreset() override;

  bool ToGetSummaryText() const { return true; }
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

  std::int32_t GetLastValue() const { return lastValue; }

 private:
  const LittleArrayIniData* littleArrayIniDataPtr = nullptr;
  std::optional<std::string> titleTextRef;
  std::int32_t lastValue = 0;
};

}  // namespace pde::QRK_PDE_NAMESPACE
