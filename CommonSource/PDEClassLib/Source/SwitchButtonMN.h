// What a check box and a radio button share: a two-state button whose value
// is 0 or 1 in 4-byte blocks, its label from its IniData record's title
// key, its default and initial values from that record, and its update and
// hide tables acting on a change between the value last read from the view
// (the UI block) and the view's value now. CheckBoxMN and RadioButtonMN add
// what differs: the localization table of the label, the disable tables,
// and how a click reaches the radio group.
#pragma once

#include <optional>
#include <string>

#include "IntegerControlMN.h"
#include "LocalizedText.h"
#include "NumericValue.h"
#include "Toolkit/Button.h"

namespace pde::QRK_PDE_NAMESPACE {

template <class IniData>
class SwitchButtonMN : public IntegerControlMN {
 public:
  // The base's, then the title; 4-byte blocks only when the title was set.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override {
    BaseControlMN::InitializeCtrl(bundle, ppd);
    const bool titled = InitializeTitle(bundle);
    if (titled) {
      ctrlDataBlkPtr.allocate(internal::kIntBlockSize);
      ctrlUIDataBlkPtr.allocate(internal::kIntBlockSize);
    }
    return titled;
  }
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t*) override { return InitializeTitle(bundle); }
  // The IniData title key's text becomes the view's title; true without
  // IniData, else whether the lookup answered.
  virtual bool InitializeTitle(const platform::Bundle* bundle) {
    const IniData* ini = SwitchIniData();
    if (!ini) return true;
    const auto title = LocalizedText(bundle, ini->title, TitleTable());
    if (!title) return false;
    if (auto* button = dynamic_cast<platform::Button*>(ControlPtr)) button->setTitle(*title);
    return true;
  }

  void* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }
  const void* GetDefaultDataBlk() const override { return SwitchIniData() ? &SwitchIniData()->defaultData : nullptr; }
  std::uint32_t GetDefaultDataSize() const override { return SwitchIniData() ? internal::kIntBlockSize : 0; }
  const void* GetIniDataBlk() const override { return SwitchIniData() ? &SwitchIniData()->iniData : nullptr; }
  std::uint32_t GetIniDataSize() const override { return SwitchIniData() ? internal::kIntBlockSize : 0; }

  int DoControlUpdateConstrain() override {
    if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->updateTable.exists() || !ctrlUIDataBlkPtr) return 0;
    if (ControlPtr && ControlPtr->intValue() != ctrlUIDataBlkPtr.intValue()) BaseControlMN::DoControlUpdateConstrain();
    return 1;
  }
  int DoControlHideConstrain() override {
    if (!ctrlConstrainControlArray || !ctrlConstrainControlArray->hideTable.exists() || !ControlPtr) return 0;
    if (!ctrlUIDataBlkPtr) return 1;
    return internal::HideForChange(*this, ctrlUIDataBlkPtr.intValue(), ControlPtr->intValue());
  }

 protected:
  // The button's IniData record, or null.
  virtual const IniData* SwitchIniData() const = 0;
  // The localization table of the label.
  virtual std::optional<std::string> TitleTable() const { return LocalizeTableName; }
};

}  // namespace pde::QRK_PDE_NAMESPACE
