// The value movement shared by the controls whose value is one 32-bit
// integer in 4-byte blocks (check boxes, radio buttons, pop-ups, steppers):
// the view's integer into the UI block, the UI block into the data block,
// and decimal text for the print settings and the preferences.
#pragma once

#include "BaseControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class IntegerControlMN : public BaseControlMN {
 public:
  // The view's integer value into the UI block.
  void* GetValueFromUI() override;
  void SetValueFromUIToControl() override;

  // Without a data block there is no value to write: these answer false.
  bool ConvertToTickectData(TicketBuffer& buffer) override;
  bool ConvertToPreferenceString(PreferenceBuffer& buffer) override;
  bool ConvertFromPreferenceString(const char* text) override;
};

}  // namespace pde::QRK_PDE_NAMESPACE
