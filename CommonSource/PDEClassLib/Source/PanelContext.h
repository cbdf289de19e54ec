// What a plug-in's panel offers its controls and windows beyond the class
// library. Each plug-in derives the narrow interface its controls need from
// PanelContext, and its panel implements it and hands itself over with
// SetPanelContext when it is made; every control and child window then
// finds it through the panel it is registered with.
#pragma once

#include "PDEClassLibCopy.h"

namespace pde::QRK_PDE_NAMESPACE {

class PanelContext {
 public:
  virtual ~PanelContext() = default;
};

}  // namespace pde::QRK_PDE_NAMESPACE
