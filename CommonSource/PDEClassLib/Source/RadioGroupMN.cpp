// The radio group.
#include "RadioGroupMN.h"

#include "RadioButtonMN.h"
#include "Toolkit/Control.h"

namespace pde::QRK_PDE_NAMESPACE {

void RadioGroupMN::RadioGroup() {
  // Buttons added earlier still point to this group through SetCtrlGrp.
  fCtrlGroupArray.clear();
  _control_num_item = 0;
  curRadio = -1;
}

int RadioGroupMN::RunTimeAddNewControl(RadioButtonMN* button) {
  if (!button) return _control_num_item;
  button->SetCtrlGrp(this);
  fCtrlGroupArray.push_back(button);
  // The count before the increment: the first button gets 0, which is its index in
  // fCtrlGroupArray.
  return _control_num_item++;
}

void* RadioGroupMN::GetValueFromUI() {
  for (RadioButtonMN* button : fCtrlGroupArray) button->GetValueFromUI();
  return nullptr;
}

void RadioGroupMN::SetcurRadio(int index) {
  // Out-of-range indices, including −1, leave the current button unchanged.
  if (index >= 0 && index < _control_num_item) curRadio = index;
}

int RadioGroupMN::IndexOfButtonView(const platform::Control* view) const {
  if (!view) return -1;
  for (std::size_t i = 0; i < fCtrlGroupArray.size(); ++i) {
    const platform::Control* other = fCtrlGroupArray[i]->GetControlPtr();
    // Matching is by tag, not by pointer, so with two equal tags the first button wins. Buttons
    // without a view are skipped.
    if (other && other->tag() == view->tag()) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace pde::QRK_PDE_NAMESPACE
