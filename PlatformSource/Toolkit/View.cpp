// View tree and lookup.
#include "Toolkit/View.h"

#include <algorithm>

#include "Toolkit/Lifetime.h"
#include "Toolkit/Window.h"

namespace platform {

View::View(Rect frame) : frame_(frame) {}

View::~View() {
  // Observers hear of the destruction first, while the tree is still whole; then the owning window
  // drops any focus or borrowed-content link that points at this view.
  if (const auto& notice = CurrentLifetimeObserver().viewWillBeDestroyed) notice(this);
  if (Window* owner = window()) owner->viewWillDisappear(this);
}

bool View::isHiddenOrHasHiddenAncestor() const {
  // Walks up through the superviews, so a view counts as hidden when it or any ancestor is hidden.
  for (const View* view = this; view; view = view->superview_) {
    if (view->hidden_) return true;
  }
  return false;
}

void View::adoptSubview(std::unique_ptr<View> view) {
  if (!view) return;
  // Only the upward link is set; window() finds the window through the root, so an adopted subtree
  // needs no window pointer of its own.
  view->superview_ = this;
  subviews_.push_back(std::move(view));
}

std::unique_ptr<View> View::removeFromSuperview() {
  if (!superview_) return nullptr;
  // The window is told before ownership moves, so it can clear a first responder inside this
  // subtree or let go of a borrowed content view.
  if (Window* owner = window()) owner->viewWillDisappear(this);
  auto& siblings = superview_->subviews_;
  auto found = std::find_if(siblings.begin(), siblings.end(),
                            [this](const std::unique_ptr<View>& v) { return v.get() == this; });
  // find_if cannot miss: a view gets a superview only through adoptSubview, which also puts it in
  // that superview's list.
  std::unique_ptr<View> self = std::move(*found);
  siblings.erase(found);
  superview_ = nullptr;
  return self;
}

View* View::viewWithTag(int tag) {
  // The search is depth first, this view before its children and children in insertion order, so
  // with duplicate tags the first one met wins.
  if (tag_ == tag) return this;
  for (auto& child : subviews_) {
    if (View* found = child->viewWithTag(tag)) return found;
  }
  return nullptr;
}

View* View::viewWithIdentifier(const std::string& identifier) {
  if (identifier_ == identifier) return this;
  for (auto& child : subviews_) {
    if (View* found = child->viewWithIdentifier(identifier)) return found;
  }
  return nullptr;
}

Window* View::window() const {
  const View* root = this;
  while (root->superview_) root = root->superview_;
  return root->window_;
}

bool View::becomeFirstResponder() {
  Window* owner = window();
  return owner && owner->makeFirstResponder(this);
}

}  // namespace platform
