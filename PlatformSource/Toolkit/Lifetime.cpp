// The process's lifetime observer.
#include "Toolkit/Lifetime.h"

namespace platform {
namespace {

LifetimeObserver& Observer() {
  static LifetimeObserver observer;
  return observer;
}

}  // namespace

void SetLifetimeObserver(LifetimeObserver observer) { Observer() = std::move(observer); }

const LifetimeObserver& CurrentLifetimeObserver() { return Observer(); }

}  // namespace platform
