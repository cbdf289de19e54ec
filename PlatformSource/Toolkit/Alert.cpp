// Alert windows.
#include "Toolkit/Alert.h"

#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/ImageView.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace platform {
namespace {

// Tags of the alert window's fixed views (buttons use their answer codes).
constexpr int kIconTag = 1;
// Tags 1 to 3 stay below kAlertFirstButtonReturn, so they never collide with a button's tag.
constexpr int kMessageTag = 2;
constexpr int kInformativeTag = 3;

constexpr double kWidth = 420;
constexpr double kHeight = 160;
constexpr double kButtonWidth = 90;

}  // namespace

// The window points back at its alert so that the modal hook can find the alert from the window it
// is handed.
Alert::Alert() : window_(std::make_unique<Window>(Rect{0, 0, kWidth, kHeight})) { window_->alert_ = this; }

Alert::~Alert() = default;

Button* Alert::addButtonWithTitle(std::string title) {
  const int index = static_cast<int>(buttons_.size());
  // Buttons go right to left: index 0 is at x = 420 - 20 - 100 = 300, index 1 at 200, each 90 wide
  // with a 10 gap.
  Rect frame{kWidth - 20 - (index + 1) * (kButtonWidth + 10), 20, kButtonWidth, 24};
  auto* button = window_->contentView()->addSubview(std::make_unique<Button>(frame));
  button->setTitle(title);
  button->setTag(kAlertFirstButtonReturn + index);
  // The button's tag becomes the code of the innermost modal session, which runModal reads back as
  // its response.
  button->setAction([](Control* sender) { Application::shared().stopModalWithCode(sender->tag()); });
  buttons_.push_back(button);
  titles_.push_back(std::move(title));
  return button;
}

void Alert::layOut() {
  View* content = window_->contentView();
  // Drop the texts and icon of an earlier run; the buttons stay.
  for (int tag : {kIconTag, kMessageTag, kInformativeTag}) {
    // The check against content skips the case where the content view itself carries the tag.
    if (View* old = content->viewWithTag(tag); old && old != content) old->removeFromSuperview();
  }
  auto* icon = content->addSubview(std::make_unique<ImageView>(Rect{20, kHeight - 84, 64, 64}));
  icon->setTag(kIconTag);
  icon->setImage(icon_);
  auto* message = content->addSubview(std::make_unique<TextField>(Rect{100, kHeight - 44, 300, 24}));
  message->setTag(kMessageTag);
  message->setEditable(false);
  message->setStringValue(message_);
  auto* informative = content->addSubview(std::make_unique<TextField>(Rect{100, 60, 300, 50}));
  informative->setTag(kInformativeTag);
  informative->setEditable(false);
  informative->setStringValue(informative_);
}

int Alert::runModal() {
  // The OK button is added before layOut so it is placed like any other button and answers 1000.
  if (buttons_.empty()) addButtonWithTitle("OK");
  layOut();
  window_->setTitle(message_);
  int response = Application::shared().runModalForWindow(window_.get());
  // Any code outside the buttons' range, such as kModalResponseAbort (-1001) when no hook acts,
  // becomes 1000, the first button.
  if (response < kAlertFirstButtonReturn || response >= kAlertFirstButtonReturn + static_cast<int>(buttons_.size())) {
    response = kAlertFirstButtonReturn;
  }
  window_->close();
  // The record is kept only after the window is closed; iconPath is empty when no icon was set.
  Application::shared().recordAlert(
      {message_, informative_, titles_, icon_ ? icon_->path().string() : std::string(), response});
  return response;
}

}  // namespace platform
