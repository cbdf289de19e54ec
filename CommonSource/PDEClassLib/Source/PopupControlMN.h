// A pop-up menu whose items come from a table of localisation keys. Its
// value is the selected item's position counted from 1 (0: nothing selected
// yet); its tables are indexed by the position counted from 0.
#pragma once

#include "IntegerControlMN.h"

namespace platform {
class PopUpButton;
}

namespace pde::QRK_PDE_NAMESPACE {

class PopupControlMN : public IntegerControlMN {
 public:
  // Creates the control on the view with its tables and switches automatic
  // item enabling off: the control alone decides which items are enabled.
  void CreateControl(platform::Control* view, const ListCtrlIniData* IniData, const CtrlConstrainInfo* ConstrainArray,
                     const CtrlAccessInfo* AccessInfo, std::string_view usernamein);
  using BaseControlMN::CreateControl;

  // The base's, then the menu; 4-byte blocks only when the menu was built.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // One item per key of the IniData list: its text, or the key itself when
  // the table has no translation, with the key as represented object. True
  // without IniData; false when the view has no menu.
  virtual bool InitializeMenu(const platform::Bundle* bundle, ppd_file_t* withPPD);

  void* GetValueFromUI() override;
  void* GetValueFromControl() override { return ctrlDataBlkPtr.get(); }
  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;

  bool GetValueToPreset() override;

  const void* GetDefaultDataBlk() const override;
  std::uint32_t GetDefaultDataSize() const override;
  const void* GetIniDataBlk() const override;
  std::uint32_t GetIniDataSize() const override;

  // The selected position from 0; -1 without view or selection.
  int GetCurrentControlArrayNumber() override;
  int DoControlUpdateConstrain() override;
  int DoControlHideConstrain() override;
  int DoControlConstrain() override;
  void RequestPopupList(platform::Control* sender);
  // The base's update run without the change test.
  int DoBaseControlUpdateConstrain();

  // Whether the choice option:choice is one of those that forbid the key's
  // choice in the multimap of the panel's parent, whatever is marked.
  bool isChoiceConflicted(const char* key, const char* option, const char* choice, ppd_file_t* withPPD) const;

 protected:
  platform::PopUpButton* PopUp() const;
  const ListCtrlIniData* listctrlIniDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
