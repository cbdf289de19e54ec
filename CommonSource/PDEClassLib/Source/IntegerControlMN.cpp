/*
 * Moves one 32-bit integer from the view into the UI block, from the UI block into the data block,
 * and between the data block and decimal text for the print settings and the preferences.
 */
#include "IntegerControlMN.h"

#include "NumericValue.h"
#include "Toolkit/Control.h"

namespace pde::QRK_PDE_NAMESPACE {

void* IntegerControlMN::GetValueFromUI() {
  if (!ctrlUIDataBlkPtr || !ControlPtr) return nullptr;
  ctrlUIDataBlkPtr.setIntValue(ControlPtr->intValue());
  return ctrlUIDataBlkPtr.get();
}

void IntegerControlMN::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr || !ControlPtr) return;
  // Copies the UI block, not the view, so GetValueFromUI must run first or a stale value is
  // stored.
  ctrlDataBlkPtr.setIntValue(ctrlUIDataBlkPtr.intValue());
}

bool IntegerControlMN::ConvertToTickectData(TicketBuffer& buffer) {
  if (!ctrlDataBlkPtr) return false;
  return internal::FormatIntValue(ctrlDataBlkPtr.intValue(), buffer.data(), buffer.size());
}

bool IntegerControlMN::ConvertToPreferenceString(PreferenceBuffer& buffer) {
  return internal::FormatIntValue(ctrlDataBlkPtr.intValue(), buffer.data(), buffer.size());
}

bool IntegerControlMN::ConvertFromPreferenceString(const char* text) {
  ctrlDataBlkPtr.setIntValue(internal::ParseIntValue(text));
  return true;
}

}  // namespace pde::QRK_PDE_NAMESPACE
