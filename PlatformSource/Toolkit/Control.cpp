// Action sending and the default value conversions.
#include "Toolkit/Control.h"

#include <cstdlib>

namespace platform {

bool Control::sendAction() {
  if (!action_) return false;
  Action action = action_;  // the handler may destroy this control
  action(this);
  return true;
}

int Control::intValue() const { return std::atoi(stringValue().c_str()); }

void Control::setIntValue(int value) { setStringValue(std::to_string(value)); }

}  // namespace platform
