// The version text.
#include "VersionStringSTextMN.h"

#include "Bundle/Bundle.h"
#include "Toolkit/Control.h"

namespace pde::QRK_PDE_NAMESPACE {

void VersionStringSTextMN::CreateControl(platform::Control* view, const char* withTitle, bool CDFSupport) {
  // No tables, IniData or filter; the title argument becomes the summary key, and CDFSupport
  // decides the trailing full stop.
  StaticTextEditControlMN::CreateControl(view, nullptr, nullptr, nullptr, nullptr, nullptr, withTitle);
  IsCDFSupported = CDFSupport;
}

bool VersionStringSTextMN::InitializeTitle(const platform::Bundle* bundle) {
  if (!bundle) return false;
  const std::string version = bundle->shortVersionString();
  if (version.empty()) return false;
  std::string text = "ver." + version;
  // e.g. a short version 2.1 gives "ver.2.1" when supported and "ver.2.1." when not.
  if (!IsCDFSupported) text += ".";
  if (ControlPtr) ControlPtr->setStringValue(text);
  return true;
}

bool VersionStringSTextMN::InitializeCtrl(const platform::Bundle*, ppd_file_t*) {
  // Neither the base initialisation nor InitializeTitle runs here; the view is only hidden.
  if (ControlPtr) ControlPtr->setHidden(true);
  return true;
}

}  // namespace pde::QRK_PDE_NAMESPACE
