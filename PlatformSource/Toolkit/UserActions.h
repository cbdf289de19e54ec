// What a user does inside a window, for modal hooks of tests and hosts: each
// finds the view by tag and acts on it exactly as a user would, so the
// view's action runs as it would in a real toolkit. Each answers false when
// there is no such view of that kind or the view refused the action.
#pragma once

#include <string_view>

#include "Toolkit/Date.h"
#include "Toolkit/Stepper.h"

namespace platform {

class Window;

namespace user {

[[nodiscard]] bool ClickButton(Window& window, int tag);
// Types text at the end of a text field, key by key through its formatter.
[[nodiscard]] bool TypeText(Window& window, int tag, std::string_view text);
// Replaces the whole text of a field (select all, paste).
[[nodiscard]] bool ReplaceText(Window& window, int tag, std::string_view text);
[[nodiscard]] bool PickMenuItem(Window& window, int tag, int index);
[[nodiscard]] bool PressStepperArrow(Window& window, int tag, StepperArrow arrow);
[[nodiscard]] bool PickDate(Window& window, int tag, const Date& date);

}  // namespace user
}  // namespace platform
