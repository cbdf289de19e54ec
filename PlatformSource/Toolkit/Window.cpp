// Window content and focus.
#include "Toolkit/Window.h"

#include "Toolkit/Application.h"
#include "Toolkit/Lifetime.h"
#include "Toolkit/TextField.h"

namespace platform {

Window::Window(Rect frame, std::string title) : frame_(frame), title_(std::move(title)) {
  // The application must outlive every window, also static ones.
  Application::shared();
  // The default content fills the window at its own origin: a frame at (50, 80) sized 400 by 300
  // gives content at (0, 0) sized 400 by 300.
  setContentView(std::make_unique<View>(Rect{0, 0, frame.width, frame.height}));
}

Window::~Window() {
  if (const auto& notice = CurrentLifetimeObserver().windowWillBeDestroyed) notice(this);
  Application::shared().windowWillClose(this);
  // The views go without telling a window that is going too.
  content_->window_ = nullptr;
  if (borrowed_) borrowed_->window_ = nullptr;
}

namespace {

void WipeSecureFields(View& view) {
  // dynamic_cast picks the text fields out of views of any kind, only secure ones are wiped, and
  // the recursion covers the whole tree.
  if (auto* field = dynamic_cast<TextField*>(&view); field && field->isSecure()) field->wipe();
  for (const auto& child : view.subviews()) WipeSecureFields(*child);
}

}  // namespace

void Window::orderOut() {
  visible_ = false;
  // contentView() answers the borrowed view when one is set, so a panel shown by a dialog is the
  // tree that gets wiped.
  WipeSecureFields(*contentView());
}

void Window::setBorrowedContentView(View* view) {
  if (view == borrowed_) return;
  // The old focus may lie inside the outgoing view, so it is dropped before the swap; passing the
  // same view again returns early and keeps the focus.
  firstResponder_ = nullptr;
  if (borrowed_) borrowed_->window_ = nullptr;
  borrowed_ = view;
  if (borrowed_) borrowed_->window_ = this;
}

void Window::setContentView(std::unique_ptr<View> content) {
  // Null is replaced by an empty view, which keeps the rule that a window always has content.
  if (!content) content = std::make_unique<View>();
  if (content_) {
    content_->window_ = nullptr;
    firstResponder_ = nullptr;
  }
  content_ = std::move(content);
  content_->window_ = this;
}

bool Window::makeFirstResponder(View* view) {
  if (!view) {
    firstResponder_ = nullptr;
    return true;
  }
  // view->window() walks to the root, so a view in another window or in a detached tree is
  // refused.
  if (view->window() != this || !view->acceptsFirstResponder()) return false;
  firstResponder_ = view;
  return true;
}

void Window::viewWillDisappear(View* view) {
  // A borrowed view going away hands the window back its own content and clears the focus.
  if (view == borrowed_) {
    borrowed_->window_ = nullptr;
    borrowed_ = nullptr;
    firstResponder_ = nullptr;
    return;
  }
  // Clears the focus when the disappearing view is the first responder or one of its ancestors,
  // since the whole subtree goes with it.
  for (View* v = firstResponder_; v; v = v->superview()) {
    if (v == view) {
      firstResponder_ = nullptr;
      return;
    }
  }
}

}  // namespace platform
