// The "Setup" and "Shift" buttons of the panel's own groups: each sits at
// the right of its feature's row and opens the feature's window.
#pragma once

#include <cstdint>

#include "PDEClassLibFeatures.h"
#include "Toolkit/Geometry.h"

class PFSetupButtonMN : public BaseButtonMNFeatures {
 public:
  // The button from the interface file, its title key, its row and group.
  void CreateControl(platform::Control* view, const char* withTitle, std::int32_t withIndex, std::int32_t inGroup);
  using BaseButtonMNFeatures::CreateControl;

  // Moves the button to its row and sets its localised title.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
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

class PFBookletSetupButtonMN : public PFTaggedSetupButtonMN {
 public:
  bool UIEventHandler() override;
};

// Opens the offset per page window for the fourth choice of offset
// stacking, the offset per copy window for the fifth, nothing otherwise.
class PFOffsetStackingButtonMN : public PFTaggedSetupButtonMN {
 public:
  bool UIEventHandler() override;
};

class PFTabSetupButtonMN : public PFSetupButtonMN {
 public:
  bool UIEventHandler() override;
};

class PFTrimmerSetupButtonMN : public PFSetupButtonMN {
 public:
  bool UIEventHandler() override;
};

class PFSepSetupButtonMN : public PFSetupButtonMN {
 public:
  bool UIEventHandler() override;
};

class PFNumInSeqButtonMN : public PFSetupButtonMN {
 public:
  bool UIEventHandler() override;
};
