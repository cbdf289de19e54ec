// A secondary window opened modally from a panel (setup windows). It is a
// panel in its own right, registered with its parent as a child window, so
// that the parent's panel-wide operations reach its controls.
#pragma once

#include "BasePrintPanelMN.h"

namespace pde::QRK_PDE_NAMESPACE {

class PopupWinInPanelMN : public BasePrintPanelMN {
 public:
  // Creates the panel on the window (which may be null) with its title key.
  void PopupWinInPanel(platform::Window* window, const char* theWinTitleStr);

  // Table name, title, controls and their actions; no child windows and no
  // installable controls. Keeps the bundle and the PPD. Answers 0.
  int InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  // The title key's text becomes the window's title; true when key, bundle
  // and text were there.
  bool InitializeUserPaneTitle(const platform::Bundle* bundle);
  bool ReInitializeUserPaneTitle() { return InitializeUserPaneTitle(pdeBundleRef); }
  // Every control re-initialised and reset, the title, the actions.
  void ReInitializeUserPane();

  // Shows the current values and runs the window modally until
  // DeactivateWindow; without a window nothing happens. Answers 0.
  int ActivateWindow();
  // Ends the modal session and closes the window.
  void DeactivateWindow();
  int ReleaseWindow() { return 0; }
  // Every control that has a view reads it.
  void SycValueFromUI();

  bool IsActived() const { return isActived; }
  void ChangeActivedStatus() { isActived = true; }
  void ChangeActivedStatus(bool actived) { isActived = actived; }

  // The parent panel's printer, so that the window's controls keep their
  // preferences under the same printer as the panel.
  const std::string* GetCurrentPrinterString() const override;

  ppd_file_t* GetSetupPPD() const { return currentPPD; }

 protected:
  const char* winTitleTextRef = nullptr;
  ppd_file_t* currentPPD = nullptr;
  bool isActived = false;
};

}  // namespace pde::QRK_PDE_NAMESPACE
