// The Features panel's feature windows.
#include "PFWindows.h"

#include "Host/PDEInterface.h"

void PFFeatureWindowMN::CreatePanel(platform::Window* window, const char* theWinTitleStr) {
  PopupWinInPanel(window, theWinTitleStr);
}

void PFTrimmerWndMN::CreatePanel(platform::Window* window, const char* theWinTitleStr, ppd_file_t* withPPD,
                                 platform::PDEPlugInCallback* withCBObj) {
  PFFeatureWindowMN::CreatePanel(window, theWinTitleStr);
  currentPPD = withPPD;
  hostCallback_ = withCBObj;
  SetCurrentPDECallbackObj(withCBObj);
  if (withCBObj) SetCurrentPMPrintSettings(withCBObj->printSettings());
}
