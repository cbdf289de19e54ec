// The static text.
#include "StaticTextEditControlMN.h"

#include <cstring>

#include "LocalizedText.h"
#include "RawBlock.h"
#include "Toolkit/TextField.h"

namespace pde::QRK_PDE_NAMESPACE {

// Only the pointers are kept, not copies, so the IniData, the filter record and the summary key
// must outlive the control; a null user name is passed on as an empty one.
void StaticTextEditControlMN::CreateControl(platform::Control* view, const TextEditIniData* IniData,
                                            const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                            const char* usernamein, const TextEditFilterData* FilterData,
                                            const char* SummaryInfo) {
  BaseControlMN::CreateControl(view);
  textEditIniDataPtr = IniData;
  textEditFilterDataPtr = FilterData;
  summarytextRef = SummaryInfo;
  SetTables(Constrain, AccessInfo, usernamein ? usernamein : "");
}

bool StaticTextEditControlMN::InitializeTitle(const platform::Bundle* bundle) {
  if (!bundle) return true;
  // A null bundle answers true above without touching the view; a failed lookup answers false and
  // leaves the view's text as it was.
  const auto text = LocalizedText(bundle, summarytextRef, LocalizeTableName);
  if (!text) return false;
  if (ControlPtr) ControlPtr->setStringValue(*text);
  return true;
}

bool StaticTextEditControlMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::InitializeCtrl(bundle, ppd);
  // The base runs first so the view and tables are set before the title is written; the base's
  // result is dropped and only the title's decides.
  return InitializeTitle(bundle);
}

bool StaticTextEditControlMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::ReInitializeCtrl(bundle, ppd);
  return InitializeTitle(bundle);
}

bool StaticTextEditControlMN::SetExternalValueToUI(const void* value, std::uint32_t size) {
  if (!ControlPtr || !value) return false;
  // A missing view or null value answers false and leaves the shown text unchanged.
  ControlPtr->setStringValue(std::string(ExternalText(value, size)));
  return true;
}

void StaticTextEditControlMN::ShowEnabledColour() {
  // Only a TextField view takes a colour; any other view is left as it is. The colour follows the
  // view's enabled state after the base call has changed it, so each caller runs it after its base
  // call.
  if (auto* field = dynamic_cast<platform::TextField*>(ControlPtr)) {
    field->setTextColor(field->isEnabled() ? platform::Color::black() : platform::Color::lightGray());
  }
}

void StaticTextEditControlMN::Enable() {
  BaseControlMN::Enable();
  ShowEnabledColour();
}

void StaticTextEditControlMN::Disable() {
  BaseControlMN::Disable();
  ShowEnabledColour();
}

void StaticTextEditControlMN::ResetStatus() {
  BaseControlMN::ResetStatus();
  ShowEnabledColour();
}

}  // namespace pde::QRK_PDE_NAMESPACE
