// The Features panel's feature windows, opened modally from the setup
// buttons. Each is a child window of the panel, so that the panel's
// operations reach the window's controls.
#pragma once

#include "PDEClassLibFeatures.h"

namespace platform {
class PDEPlugInCallback;
}

// What every feature window shares: its window from the interface file and
// its localised title.
class PFFeatureWindowMN : public PopupWinInPanelMNFeatures {
 public:
  // The window (which may be null) and the title key.
  virtual void CreatePanel(platform::Window* window, const char* theWinTitleStr);
  using PopupWinInPanelMNFeatures::CreatePanel;
};

class PFSeparatorWndMN : public PFFeatureWindowMN {};
class PFTabMarginWndMN : public PFFeatureWindowMN {};
class PFBookletMarginWndMN : public PFFeatureWindowMN {};
class PFOffsetStackingPagesWndMN : public PFFeatureWindowMN {};
class PFOffsetStackingUnitsWndMN : public PFFeatureWindowMN {};
class PFNumInSequenceWndMN : public PFFeatureWindowMN {};

// The trimmer window also keeps the PPD and the host's callback object: the
// sheet it trims follows the PPD and the page format.
class PFTrimmerWndMN : public PFFeatureWindowMN {
 public:
  void CreatePanel(platform::Window* window, const char* theWinTitleStr, ppd_file_t* withPPD,
                   platform::PDEPlugInCallback* withCBObj);
  using PFFeatureWindowMN::CreatePanel;

  platform::PDEPlugInCallback* GetHostCallback() const { return hostCallback_; }

 private:
  platform::PDEPlugInCallback* hostCallback_ = nullptr;
};
