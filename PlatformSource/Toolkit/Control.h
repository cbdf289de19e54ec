// A view the user acts on: enabled flag, target and action, and the value
// accessors every control answers.
#pragma once

#include <functional>
#include <string>

#include "Toolkit/View.h"

namespace platform {

class Control : public View {
 public:
  // The action a control sends to its target when the user acts on it.
  using Action = std::function<void(Control* sender)>;

  explicit Control(Rect frame = {}) : View(frame) {}

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // The object that handles the action; kept for whoever asks, the action
  // itself carries the call.
  void* target() const { return target_; }
  void setTarget(void* target) { target_ = target; }
  void setAction(Action action) { action_ = std::move(action); }
  bool hasAction() const { return static_cast<bool>(action_); }

  // Sends the action as the toolkit does after a user action; answers
  // whether there was an action to send (not a failure when there is none).
  // Safe when the handler destroys this control: nothing of it is touched
  // afterwards.
  bool sendAction();

  // Values: a control keeps a text; kinds with another natural value
  // (state, selection, number) override these.
  virtual int intValue() const;
  virtual void setIntValue(int value);
  virtual std::string stringValue() const { return text_; }
  virtual void setStringValue(std::string value) { text_ = std::move(value); }

  // Whether a user can act on the control now: enabled and visible.
  bool acceptsUserAction() const { return enabled_ && !isHiddenOrHasHiddenAncestor(); }

 private:
  bool enabled_ = true;
  void* target_ = nullptr;
  Action action_;
  std::string text_;
};

}  // namespace platform
