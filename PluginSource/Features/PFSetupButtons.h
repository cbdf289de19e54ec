// The "Setup" and "Shift" buttons of the panel's own groups: each sits at
// the right of its feature's row and opens the feature's window.
#pragma once

#include <cstdint>

#include "PDEClassLibFeatures.h"
#include "Toolkit/Geometry.h"

class PFOffsetStackingListCtrlMN;

// A button that opens the window of its feature, wired in when the panel
// makes the window.
class PFSetupButtonMN : public BaseButtonMNFeatures {
 public:
  // The button from the interface file, its title key, its row and group.
  void CreateControl(platform::Control* view, const char* withTitle, std::int32_t withIndex, std::int32_t inGroup);
  using BaseButtonMNFeatures::CreateControl;
  void SetWindow(PopupWinInPanelMNFeatures* window) { featureWindow = window; }

  // Moves the button to its row and sets its localised title.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // Opens the window; false without one.
  bool UIEventHandler() override;
  // The frame's bottom edge from the row.
  void GetControlPosition();
  void PPDCtrlShow() override;
  void PPDCtrlHide() override;

  platform::Rect GetBounds() const { return ControlBounds; }

 protected:
  // Opens the window; true when there was one.
  bool OpenWindow(PopupWinInPanelMNFeatures* window);

  platform::Rect ControlBounds;
  std::int32_t indexInPanel = 0;
  PopupWinInPanelMNFeatures* featureWindow = nullptr;
};

// The buttons that get their tag when created (not from the interface file).
class PFTaggedSetupButtonMN : public PFSetupButtonMN {
 public:
  void CreateControl(platform::Control* view, const char* withTitle, std::int32_t withIndex, std::int32_t inGroup,
                     std::int32_t ctrlTag);
  using PFSetupButtonMN::CreateControl;
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;

 protected:
  std::int32_t controlTag = 0;
};

using PFBookletSetupButtonMN = PFTaggedSetupButtonMN;
using PFTabSetupButtonMN = PFSetupButtonMN;
using PFTrimmerSetupButtonMN = PFSetupButtonMN;
using PFSepSetupButtonMN = PFSetupButtonMN;
using PFNumInSeqButtonMN = PFSetupButtonMN;

// Opens the window of the offset stacking list's choice: offset per page
// for the fourth, offset per copy for the fifth, nothing otherwise.
class PFOffsetStackingButtonMN : public PFTaggedSetupButtonMN {
 public:
  void SetOffsetList(const PFOffsetStackingListCtrlMN* list) { offsetList = list; }
  bool UIEventHandler() override;

 private:
  const PFOffsetStackingListCtrlMN* offsetList = nullptr;
};
