// A static text showing the plug-in's version: "ver." and the bundle's
// short version, with a full stop added when the constraint cache file the
// PPD names could not be opened.
#pragma once

#include "StaticTextEditControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class VersionStringSTextMN : public StaticTextEditControlMN {
 public:
  void CreateControl(platform::Control* view, const char* withTitle, bool CDFSupport);
  using StaticTextEditControlMN::CreateControl;

  // The version text into the view; false without bundle or version.
  bool InitializeTitle(const platform::Bundle* bundle) override;
  // Hides the view. True.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;

 private:
  bool IsCDFSupported = true;
};

}  // namespace pde::QRK_PDE_NAMESPACE
