// The PPD check box for options that the panel lays out at run time: it
// creates its own check box view in a row of a group box.
#pragma once

#include <array>
#include <memory>

#include "PPDCheckBoxMN.h"
#include "Toolkit/Button.h"
#include "Toolkit/Geometry.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace pde::QRK_PDE_NAMESPACE {

class PPDCheckBoxExtMN : public PPDCheckBoxMN {
 public:
  // The PPD check-box creation with a copy of the keyword, the row, group
  // number, group box (which receives the view) and layout record; the
  // frame starts at the layout's left x, 250 wide and 25 high.
  void CreateControl(platform::Control* view, const char* ppdKey, CheckBoxIniData* IniData,
                     const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                     std::string_view usernamein, std::int32_t withIndex, std::int32_t inGroup,
                     platform::View* parentGroup, const PPDCtrlPositionData* positionInfo);
  using PPDCheckBoxMN::CreateControl;

  // The frame's y from the row.
  void GetControlPosition();
  // As the PPD check box, creating the view with the PPD title and default.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // Rebuilds the choice list; the view is enabled unless the last entry is
  // marked as conflicting. Answers 0.
  int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) override;
  // Data block = the PPD default.
  bool SetControlValueToDefault() override;
  // Counters 0 and the view enabled; its hidden state stays.
  void ResetStatus() override;

  platform::Rect GetBounds() const { return CheckBoxCtrlBounds; }
  std::int32_t GetDefaultValue() const { return defaultValue; }

 private:
  platform::Rect CheckBoxCtrlBounds;
  std::int32_t indexInPanel = 0;
  std::int32_t defaultValue = 0;
  std::array<char, 255> ppdKeyCStr{};
  platform::View* parentGroupBox = nullptr;
  const PPDCtrlPositionData* ppdCtrlPositionDataPtr = nullptr;
  std::unique_ptr<platform::Button> ownedView_;
};

}  // namespace pde::QRK_PDE_NAMESPACE
