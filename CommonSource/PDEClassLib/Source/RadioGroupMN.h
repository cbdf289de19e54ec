// A radio group: its buttons in order (not owned) and the index of the
// current one, -1 while none is.
#pragma once

#include <vector>

#include "BaseControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class RadioButtonMN;

class RadioGroupMN : public BaseControlMN {
 public:
  RadioGroupMN() { RadioGroup(); }

  // No buttons, no current button.
  void RadioGroup();
  // Adds the button and makes this its group; answers the count before.
  int RunTimeAddNewControl(RadioButtonMN* button);
  // Every button reads its view; answers null (the group has no value).
  void* GetValueFromUI() override;

  int GetcurRadio() const { return curRadio; }
  // Taken only when 0 <= index < count.
  void SetcurRadio(int index);
  // Position of the button whose view has the tag of the given view, or -1.
  int IndexOfButtonView(const platform::Control* view) const;
  int GetCount() const { return _control_num_item; }

 private:
  std::vector<RadioButtonMN*> fCtrlGroupArray;
  std::int32_t _control_num_item = 0;
  std::int32_t curRadio = -1;
};

}  // namespace pde::QRK_PDE_NAMESPACE
