// User actions addressed by tag.
#include "Toolkit/UserActions.h"

#include "Toolkit/Button.h"
#include "Toolkit/DatePicker.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace platform::user {
namespace {

// dynamic_cast turns a null lookup, or a view of another class, into null, so the action below
// then answers false.
template <class T>
T* Find(Window& window, int tag) {
  return dynamic_cast<T*>(window.viewWithTag(tag));
}

}  // namespace

// False covers both a missing or mistyped control and a control that refused the action, so
// callers cannot tell the two apart.
bool ClickButton(Window& window, int tag) {
  auto* button = Find<Button>(window, tag);
  return button && button->performClick();
}

// Typing passes through the formatter one character at a time, while ReplaceText checks the whole
// text as a single edit.
bool TypeText(Window& window, int tag, std::string_view text) {
  auto* field = Find<TextField>(window, tag);
  return field && field->performTyping(text);
}

bool ReplaceText(Window& window, int tag, std::string_view text) {
  auto* field = Find<TextField>(window, tag);
  return field && field->performReplace(text);
}

bool PickMenuItem(Window& window, int tag, int index) {
  auto* popUp = Find<PopUpButton>(window, tag);
  return popUp && popUp->performSelectItem(index);
}

bool PressStepperArrow(Window& window, int tag, StepperArrow arrow) {
  auto* stepper = Find<Stepper>(window, tag);
  return stepper && stepper->performClick(arrow);
}

bool PickDate(Window& window, int tag, const Date& date) {
  auto* picker = Find<DatePicker>(window, tag);
  return picker && picker->performPick(date);
}

}  // namespace platform::user
