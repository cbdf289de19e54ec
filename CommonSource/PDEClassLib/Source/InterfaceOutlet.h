// Looking up a view of a loaded interface file by its outlet name, as the
// class the caller expects.
#pragma once

#include "Interface/InterfaceDocument.h"

namespace pde {

// The view named `name` in the document when it is a T; null without
// document or name, or when the view is of another class.
template <class T>
T* Outlet(const platform::InterfaceDocument* document, const char* name) {
  return document && name ? dynamic_cast<T*>(document->viewNamed(name)) : nullptr;
}

}  // namespace pde
