// A stepper: little up and down arrows over an integer value kept between a
// minimum and a maximum.
#pragma once

#include "Toolkit/Control.h"

namespace platform {

enum class StepperArrow { Up, Down };

class Stepper : public Control {
 public:
  explicit Stepper(Rect frame = {}) : Control(frame) {}

  double minValue() const { return minimum_; }
  void setMinValue(double minimum) { minimum_ = minimum; }
  double maxValue() const { return maximum_; }
  void setMaxValue(double maximum) { maximum_ = maximum; }
  double increment() const { return increment_; }
  void setIncrement(double increment) { increment_ = increment; }

  // The value as set; only the arrows keep it inside the range.
  int intValue() const override { return value_; }
  void setIntValue(int value) override { value_ = value; }
  std::string stringValue() const override { return std::to_string(value_); }
  void setStringValue(std::string value) override;

  // A user press on an arrow: the value moves by the increment and stops at
  // the range's ends; the action is sent on every press.
  [[nodiscard]] bool performClick(StepperArrow arrow);

 private:
  int value_ = 0;
  double minimum_ = 0;
  double maximum_ = 100;
  double increment_ = 1;
};

}  // namespace platform
