// What every control bound to a PPD option shares, whatever its view: the
// option keyword, the choice list and the title from the PPD; the value
// travelling to the job as a PPD mark rather than a print-settings value;
// the mark renewed whenever the view is given a value; and the opening from
// the PPD's marked choice. PPDCheckBoxMN and PPDPopupControlMN add how
// their view's value names a choice (SetPPD, RestorePPD) and in which order
// a click marks the PPD and runs the control's constraints.
#pragma once

#include <optional>
#include <string>

#include "BasePrintPanelMN.h"
#include "XPPD.h"

namespace platform {
class PrintSettings;
}

namespace pde::QRK_PDE_NAMESPACE {

template <class Control>
class PPDBoundMN : public Control {
 public:
  // Writes nothing: the option reaches the job through the PPD marks.
  bool SetValueToTicket(platform::PrintSettings*, bool) override { return true; }
  using Control::SetValueToTicket;
  // A refusal is told by the PPD keyword.
  const char* TicketName() const override { return kPPDMainKey; }
  // The view's own write, for plug-ins that want the value as well.
  bool BaseSetValueToTicket(platform::PrintSettings* settings, bool withParam) {
    return Control::SetValueToTicket(settings, withParam);
  }

  // Marks the view's value (SetPPD) or the data block's (RestorePPD); a
  // value that names no position marks nothing and answers true.
  virtual bool SetPPD(ppd_file_t* ppd) = 0;
  virtual bool RestorePPD(ppd_file_t* ppd) = 0;

  // The view shows the value, and the PPD is marked with it.
  bool SetControlValueToUI() override {
    const bool shown = Control::SetControlValueToUI();
    if (shown) {
      if (ppd_file_t* ppd = PanelPPD()) RestorePPD(ppd);
    }
    return shown;
  }
  // The view shows the default, and the PPD is marked with it.
  bool SetDefaultValueToUI() override {
    const bool shown = Control::SetDefaultValueToUI();
    if (shown) {
      if (ppd_file_t* ppd = PanelPPD()) SetPPD(ppd);
    }
    return shown;
  }
  // With the panel's PPD: the conflict marks, the marked choice as the
  // value, the view and the control's constraints. Answers 0.
  int Open() override {
    if (ppd_file_t* ppd = PanelPPD()) {
      this->UpdateConflictsPanelControlFromPPD(ppd);
      this->GetValueToPreset();
      SetControlValueToUI();
      this->SimulationUIEventHandler();
    }
    return 0;
  }

  const std::optional<PPDChoiceList>& GetChoiceList() const { return ctrlPPDInfoArrayRef; }
  const std::optional<std::string>& GetTitleText() const { return titleTextRef; }

 protected:
  // The PPD of the panel the control is registered with, or null.
  ppd_file_t* PanelPPD() const {
    return this->ctrlParentPanelPtr ? this->ctrlParentPanelPtr->GetCurrentPPD() : nullptr;
  }
  // Marks the view's value; when CUPS took it without a conflict, every
  // control of the panel renews its conflict marks.
  void MarkPPDAndShowConflicts() {
    if (ppd_file_t* ppd = PanelPPD(); ppd && SetPPD(ppd)) {
      this->ctrlParentPanelPtr->UpdateConflictsPanelControlFromPPD(ppd);
    }
  }

  const char* kPPDMainKey = nullptr;
  std::optional<PPDChoiceList> ctrlPPDInfoArrayRef;
  std::optional<std::string> titleTextRef;
};

}  // namespace pde::QRK_PDE_NAMESPACE
