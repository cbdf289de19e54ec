// A non-editable text showing a localised summary text; greyed while
// disabled.
#pragma once

#include "BaseControlMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class StaticTextEditControlMN : public BaseControlMN {
 public:
  // usernamein and SummaryInfo (the text's localisation key) may be null.
  void CreateControl(platform::Control* view, const TextEditIniData* IniData, const CtrlConstrainInfo* Constrain,
                     const CtrlAccessInfo* AccessInfo, const char* usernamein, const TextEditFilterData* FilterData,
                     const char* SummaryInfo);
  using BaseControlMN::CreateControl;

  // The summary key's text becomes the view's text; true without bundle,
  // else whether a key was set.
  virtual bool InitializeTitle(const platform::Bundle* bundle);
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // The UTF-8 text at value, up to its NUL or size bytes.
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;

  // Counted as for every control; the text is black while enabled and light
  // grey while disabled.
  void Enable() override;
  void Disable() override;
  // Counters 0; the view enabled and black, and shown.
  void ResetStatus() override;
  // Static texts are not shown or hidden for PPD options.
  void PPDCtrlShow() override {}
  void PPDCtrlHide() override {}

 protected:
  void ShowEnabledColour();

  const TextEditIniData* textEditIniDataPtr = nullptr;
  const TextEditFilterData* textEditFilterDataPtr = nullptr;
  const char* summarytextRef = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
