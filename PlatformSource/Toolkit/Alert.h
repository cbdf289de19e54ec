// An alert: icon, message, informative text and buttons, run modally in a
// window of its own. The answer comes from the application's modal hook,
// which sees the alert's window (Window::alert()) and clicks a button by its
// tag; every alert is recorded in the application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Toolkit/Image.h"

namespace platform {

class Button;
class Window;

// The answer of the first button; the n-th button answers this plus n - 1,
// and its view has that number as tag.
inline constexpr int kAlertFirstButtonReturn = 1000;

enum class AlertStyle { Warning, Informational, Critical };

class Alert {
 public:
  Alert();
  ~Alert();
  Alert(const Alert&) = delete;
  Alert& operator=(const Alert&) = delete;

  const std::string& messageText() const { return message_; }
  void setMessageText(std::string text) { message_ = std::move(text); }
  const std::string& informativeText() const { return informative_; }
  void setInformativeText(std::string text) { informative_ = std::move(text); }
  const std::shared_ptr<const Image>& icon() const { return icon_; }
  void setIcon(std::shared_ptr<const Image> icon) { icon_ = std::move(icon); }
  AlertStyle alertStyle() const { return style_; }
  void setAlertStyle(AlertStyle style) { style_ = style; }

  // Adds a button after the existing ones.
  Button* addButtonWithTitle(std::string title);
  const std::vector<std::string>& buttonTitles() const { return titles_; }

  // Runs the alert modally and answers the code of the clicked button. An
  // alert without buttons gets an OK button; a session that nobody answers
  // (no hook) counts as the first button, the default.
  int runModal();

  Window* window() const { return window_.get(); }

 private:
  void layOut();

  std::string message_;
  std::string informative_;
  std::shared_ptr<const Image> icon_;
  AlertStyle style_ = AlertStyle::Warning;
  std::vector<std::string> titles_;
  std::vector<Button*> buttons_;
  std::unique_ptr<Window> window_;
};

}  // namespace platform
