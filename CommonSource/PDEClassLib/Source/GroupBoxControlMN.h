// Gives a group box its localised title.
#pragma once

#include "PDEClassLibCopy.h"

namespace platform {
class Box;
class Bundle;
}  // namespace platform

namespace pde::QRK_PDE_NAMESPACE {

class GroupBoxControlMN {
 public:
  void CreateControl(platform::Box* box, const char* withTitle);
  // The title key's text from the bundle's default table becomes the box's
  // title; true when a key is set and the lookup answered.
  bool InitializeTitle(const platform::Bundle* bundle);
  platform::Box* GetControlPtr() const { return ControlPtr; }

 private:
  platform::Box* ControlPtr = nullptr;
  const char* controlTitleStrRef = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
