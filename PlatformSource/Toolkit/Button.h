// Push buttons, switches (check boxes) and radio buttons.
#pragma once

#include <string>

#include "Toolkit/Control.h"

namespace platform {

enum class ButtonType { MomentaryPush, Switch, Radio };

class Button : public Control {
 public:
  explicit Button(Rect frame = {}, ButtonType type = ButtonType::MomentaryPush) : Control(frame), type_(type) {}

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  ButtonType buttonType() const { return type_; }
  void setButtonType(ButtonType type) { type_ = type; }

  // State: 0 off, 1 on; a push button keeps 0.
  int state() const { return state_; }
  void setState(int state) { state_ = state; }
  int intValue() const override { return state_; }
  void setIntValue(int value) override { state_ = value; }
  std::string stringValue() const override { return std::to_string(state_); }
  void setStringValue(std::string value) override;

  // A user click: refused when disabled or hidden; a switch toggles, a radio
  // button turns on; then the action is sent.
  [[nodiscard]] bool performClick();

 private:
  ButtonType type_;
  std::string title_;
  int state_ = 0;
};

}  // namespace platform
