// The push button.
#include "BaseButtonMN.h"

#include "LocalizedText.h"
#include "Toolkit/Button.h"

namespace pde::QRK_PDE_NAMESPACE {

// Calls the base first so that its reset of counters, blocks and tables comes before the title key
// is set.
void BaseButtonMN::CreateControl(platform::Control* view, const char* withTitle) {
  BaseControlMN::CreateControl(view);
  // Only the pointer is stored, so the text it points to must outlive the control; InitializeTitle
  // reads it later.
  controlTitleStrRef = withTitle;
}

bool BaseButtonMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  if (!BaseControlMN::InitializeCtrl(bundle, ppd)) return false;
  return InitializeTitle(bundle);
}

bool BaseButtonMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  if (!BaseControlMN::ReInitializeCtrl(bundle, ppd)) return false;
  return InitializeTitle(bundle);
}

bool BaseButtonMN::InitializeTitle(const platform::Bundle* bundle) {
  // Looked up in the table the base step may just have taken from the PPD, which is why the base
  // runs first.
  const auto title = LocalizedText(bundle, controlTitleStrRef, LocalizeTableName);
  if (!title) return false;
  // A view that is not a button keeps no title, yet initialisation still succeeds.
  if (auto* button = dynamic_cast<platform::Button*>(ControlPtr)) button->setTitle(*title);
  return true;
}

}  // namespace pde::QRK_PDE_NAMESPACE
