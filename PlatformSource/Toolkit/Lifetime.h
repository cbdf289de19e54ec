// Tells a renderer that a view or a window is about to be destroyed, so
// that it lets go of what it drew for it before the pointer dangles.
#pragma once

#include <functional>

namespace platform {

class View;
class Window;

struct LifetimeObserver {
  std::function<void(const View*)> viewWillBeDestroyed;
  std::function<void(const Window*)> windowWillBeDestroyed;
};

// One observer for the process; an empty one stops the notices.
void SetLifetimeObserver(LifetimeObserver observer);
const LifetimeObserver& CurrentLifetimeObserver();

}  // namespace platform
