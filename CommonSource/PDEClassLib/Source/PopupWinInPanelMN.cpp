// The modal setup window.
#include "PopupWinInPanelMN.h"

#include "LocalizedText.h"
#include "Toolkit/Application.h"
#include "Toolkit/Control.h"
#include "Toolkit/Window.h"

namespace pde::QRK_PDE_NAMESPACE {

void PopupWinInPanelMN::PopupWinInPanel(platform::Window* window, const char* theWinTitleStr) {
  CreatePanel(window);
  winTitleTextRef = theWinTitleStr;
  isActived = false;
}

int PopupWinInPanelMN::InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  // The table name comes from the PPD only when none was set before.
  if (!LocalizeTableName) LocalizeTableName = LocalizeTableNameFromPPD(withPPD);
  InitializeUserPaneTitle(bundle);
  InitializeUserPaneControl(bundle, withPPD);
  // Kept for ReInitializeUserPane, which passes them on. Before this call it would pass nulls.
  pdeBundleRef = bundle;
  currentPPD = withPPD;
  SetControlEventHandler();
  return 0;
}

bool PopupWinInPanelMN::InitializeUserPaneTitle(const platform::Bundle* bundle) {
  const auto title = LocalizedText(bundle, winTitleTextRef, LocalizeTableName);
  if (!title) return false;
  if (windowRef) windowRef->setTitle(*title);
  return true;
}

void PopupWinInPanelMN::ReInitializeUserPane() {
  ReInitializeUserPaneControl(pdeBundleRef, currentPPD);
  ReInitializeUserPaneTitle();
  SetControlEventHandler();
}

int PopupWinInPanelMN::ActivateWindow() {
  if (!windowRef) return 0;
  ReInitializeUserPane();
  SetUIDataToIniData();
  SetCurrentValueToUI();
  // This call blocks until the modal session ends, so the values shown are set up just before it.
  platform::Application::shared().runModalForWindow(windowRef);
  return 0;
}

void PopupWinInPanelMN::DeactivateWindow() {
  // The modal session is stopped before the window is closed.
  platform::Application::shared().stopModal();
  if (windowRef) windowRef->close();
}

void PopupWinInPanelMN::SycValueFromUI() {
  if (!fCtrlGroupArray) return;
  for (BaseControlMN* control : *fCtrlGroupArray) {
    // Controls without a view are skipped. What GetValueFromUI answers is not used: each control
    // keeps the value in its own block.
    if (control->GetControlPtr()) control->GetValueFromUI();
  }
}

const std::string* PopupWinInPanelMN::GetCurrentPrinterString() const {
  // Without a parent panel the window's own printer is used.
  if (pParentPane) return pParentPane->GetCurrentPrinterString();
  return BasePrintPanelMN::GetCurrentPrinterString();
}

}  // namespace pde::QRK_PDE_NAMESPACE
