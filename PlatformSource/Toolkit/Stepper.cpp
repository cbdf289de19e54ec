// Arrow presses on a stepper.
#include "Toolkit/Stepper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

void Stepper::setStringValue(std::string value) { value_ = std::atoi(value.c_str()); }

bool Stepper::performClick(StepperArrow arrow) {
  if (!acceptsUserAction()) return false;
  double next = arrow == StepperArrow::Up ? value_ + increment_ : value_ - increment_;
  // max(minimum, maximum) keeps clamp's range valid when the maximum is below the minimum; the
  // value then pins to the minimum.
  next = std::clamp(next, minimum_, std::max(minimum_, maximum_));
  // lround rounds halves away from zero, so 2 plus an increment of 0.5 gives 3.
  value_ = static_cast<int>(std::lround(next));
  sendAction();
  return true;
}

}  // namespace platform
