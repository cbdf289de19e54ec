// The base of every headless view: tag, frame, hidden flag, outlet name and
// the view tree. A view owns its subviews; every other pointer is borrowed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Toolkit/Geometry.h"

namespace platform {

class Window;

inline constexpr char kPageSwitcherIdentifier[] = "page-switcher";

class View {
 public:
  explicit View(Rect frame = {});
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  Rect frame() const { return frame_; }
  void setFrame(Rect frame) { frame_ = frame; }

  bool isHidden() const { return hidden_; }
  void setHidden(bool hidden) { hidden_ = hidden; }
  // Hidden itself or inside a hidden view: the user cannot reach it.
  bool isHiddenOrHasHiddenAncestor() const;

  // The name the view has in its interface file (its outlet name).
  const std::string& objectName() const { return objectName_; }
  void setObjectName(std::string name) { objectName_ = std::move(name); }

  // What the view stands for, beyond its tag. A control that shows a PPD
  // option carries the option's keyword here, and a pop-up that switches
  // between pages of controls carries kPageSwitcherIdentifier, so that a
  // dialog host can reach an option as a user would.
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

  // Adds a subview, which this view then owns; answers it for convenience.
  template <class T>
  T* addSubview(std::unique_ptr<T> view) {
    T* raw = view.get();
    adoptSubview(std::unique_ptr<View>(std::move(view)));
    return raw;
  }
  // Takes the view out of its superview and hands ownership to the caller.
  std::unique_ptr<View> removeFromSuperview();

  View* superview() const { return superview_; }
  const std::vector<std::unique_ptr<View>>& subviews() const { return subviews_; }

  // This view or the first view below it (depth first) with the tag.
  View* viewWithTag(int tag);
  // The same, by identifier.
  View* viewWithIdentifier(const std::string& identifier);

  // The window whose content holds this view, if any.
  Window* window() const;

  // The keyboard order: the view that Tab moves the focus to. Borrowed; both
  // views belong to one window, which outlives the link.
  View* nextKeyView() const { return nextKeyView_; }
  void setNextKeyView(View* view) { nextKeyView_ = view; }

  // Asks the view's window to give this view the keyboard focus.
  [[nodiscard]] bool becomeFirstResponder();
  virtual bool acceptsFirstResponder() const { return false; }

 private:
  friend class Window;
  void adoptSubview(std::unique_ptr<View> view);

  int tag_ = 0;
  Rect frame_;
  bool hidden_ = false;
  std::string objectName_;
  std::string identifier_;
  View* superview_ = nullptr;
  Window* window_ = nullptr;  // set on a window's content view only
  View* nextKeyView_ = nullptr;
  std::vector<std::unique_ptr<View>> subviews_;
};

}  // namespace platform
