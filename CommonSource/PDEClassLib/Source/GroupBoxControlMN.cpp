// The group box title.
#include "GroupBoxControlMN.h"

#include "LocalizedText.h"
#include "Toolkit/Box.h"

namespace pde::QRK_PDE_NAMESPACE {

void GroupBoxControlMN::CreateControl(platform::Box* box, const char* withTitle) {
  ControlPtr = box;
  // Only the pointer is kept, so the key must outlive this object for InitializeTitle to read it.
  controlTitleStrRef = withTitle;
}

bool GroupBoxControlMN::InitializeTitle(const platform::Bundle* bundle) {
  const auto title = LocalizedText(bundle, controlTitleStrRef, std::nullopt);
  if (!title) return false;
  // A failed lookup answers false without touching the box; a missing box still answers true.
  if (ControlPtr) ControlPtr->setTitle(*title);
  return true;
}

}  // namespace pde::QRK_PDE_NAMESPACE
