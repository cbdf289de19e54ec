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
  View* contentView() const { return borrowed_ ? borrowed_ : content_.get(); }
  void setContentView(std::unique_ptr<View> content);
  // Shows a view that something else owns (a dialog shows a panel's view)
  // in place of the window's own content; null gives the own content back.
  // A borrowed view that is destroyed leaves the window by itself.
  void setBorrowedContentView(View* view);
  View* viewWithTag(int tag) const { return contentView()->viewWithTag(tag); }

  // The view with the keyboard focus, or null for the window itself. Only a
  // view of this window that accepts the focus can take it.
  View* firstResponder() const { return firstResponder_; }
  [[nodiscard]] bool makeFirstResponder(View* view);

  bool isVisible() const { return visible_; }
  void makeKeyAndOrderFront() { visible_ = true; }
  // Hides the window; it stays usable and can be shown again. What its
  // secure fields held is wiped: a typed secret does not outlive the window.
  void orderOut();
  void close() { orderOut(); }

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
  View* borrowed_ = nullptr;
  View* firstResponder_ = nullptr;
  bool visible_ = false;
  Alert* alert_ = nullptr;
};

}  // namespace platform
