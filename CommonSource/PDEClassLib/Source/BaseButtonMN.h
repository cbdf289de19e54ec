// A push button with a localised title. What a button does belongs to the
// plug-ins' subclasses (OK, Cancel, Restore defaults, Help, Setup...), in
// UIEventHandler; buttons have no value blocks.
#pragma once

#include "BaseControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class BaseButtonMN : public BaseControlMN {
 public:
  using BaseControlMN::CreateControl;
  void CreateControl(platform::Control* view, const char* withTitle);

  // The base's, then the title.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // The title key's text becomes the button's title; false without key or
  // text.
  virtual bool InitializeTitle(const platform::Bundle* bundle);

 protected:
  const char* controlTitleStrRef = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
