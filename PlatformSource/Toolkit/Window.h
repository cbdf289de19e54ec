// A window: title, content view, keyboard focus (first responder) and
// visibility. Modal sessions on it are run by the Application.
#pragma once

#include <memory>
#include <string>

#include "Toolkit/View.h"

namespace platform {

class Alert;

class Window {
 public:
  explicit Window(Rect frame = {}, std::string title = {});
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& title() const { return title_; }
  void setTitle(std::string title) { title_ = std::move(title); }

  Rect frame() const { return frame_; }
  void setFrame(Rect frame) { frame_ = frame; }

  const std::string& objectName() const { return objectName_; }
  void setObjectName(std::string name) { objectName_ = std::move(name); }

  // The root of the window's views; a window always has one.
  View* contentView() const { return content_.get(); }
  void setContentView(std::unique_ptr<View> content);
  View* viewWithTag(int tag) const { return content_->viewWithTag(tag); }

  // The view with the keyboard focus, or null for the window itself. Only a
  // view of this window that accepts the focus can take it.
  View* firstResponder() const { return firstResponder_; }
  bool makeFirstResponder(View* view);

  bool isVisible() const { return visible_; }
  void makeKeyAndOrderFront() { visible_ = true; }
  void orderOut() { visible_ = false; }
  // Hides the window; it stays usable and can be shown again.
  void close() { visible_ = false; }

  // The alert this window presents, if it is an alert's window.
  Alert* alert() const { return alert_; }

 private:
  friend class View;
  friend class Alert;
  void viewWillDisappear(View* view);

  Rect frame_;
  std::string title_;
  std::string objectName_;
  std::unique_ptr<View> content_;
  View* firstResponder_ = nullptr;
  bool visible_ = false;
  Alert* alert_ = nullptr;
};

}  // namespace platform
