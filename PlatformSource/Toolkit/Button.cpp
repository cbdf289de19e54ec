// User clicks on buttons.
#include "Toolkit/Button.h"

#include <cstdlib>

namespace platform {

// Non-numeric text gives 0 through atoi; any other number is stored as it stands, without limiting
// it to 0 or 1.
void Button::setStringValue(std::string value) { state_ = std::atoi(value.c_str()); }

bool Button::performClick() {
  if (!acceptsUserAction()) return false;
  switch (type_) {
    case ButtonType::Switch:
      // Any nonzero state counts as on, so a state of 2 set by program toggles to 0.
      state_ = state_ ? 0 : 1;
      break;
    case ButtonType::Radio:
      state_ = 1;
      break;
    case ButtonType::MomentaryPush:
      break;
  }
  sendAction();
  return true;
}

}  // namespace platform
