// The PPD pop-up for options that the panel lays out at run time: it creates
// its own pop-up button and menu in a row of a group box, beside its title
// control.
#pragma once

#include <array>
#include <memory>

#include "PPDPopupControlMN.h"
#include "Toolkit/Geometry.h"
#include "Toolkit/PopUpButton.h"

namespace pde::QRK_PDE_NAMESPACE {

class PPDStaticTextCtrlExtMN;

class PPDPopupControlExtMN : public PPDPopupControlMN {
 public:
  // The PPD pop-up creation without title ID, a copy of the keyword, the
  // row, group number, title control, group box and layout record; the
  // frame starts after the title and spans the rest of the total length.
  void CreateControl(platform::Control* view, const char* ppdKey, ListCtrlIniData* IniData,
                     const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                     std::string_view usernamein, std::int32_t ctrlTotalLength, std::int32_t titleCtrlLength,
                     PPDStaticTextCtrlExtMN* titleCtrl, std::int32_t withIndex, std::int32_t inGroup,
                     platform::View* parentGroup, const PPDCtrlPositionData* positionInfo);
  using PPDPopupControlMN::CreateControl;

  void GetControlPosition();
  // The text followed by ":" (at most 255 characters).
  static void AddColonToCFStr(const std::string& text, std::string* target);
  // Creates the pop-up with the PPD title and choices, selects the PPD
  // default and records it, adds the view to the group box. Answers false
  // (0), as the panel ignores it.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  // Data block = the PPD default.
  bool SetControlValueToDefault() override;
  // Counters 0 and the view enabled; its hidden state stays.
  void ResetStatus() override;

  platform::Rect GetBounds() const { return ListCtrlBounds; }
  std::int32_t GetDefaultValue() const { return defaultValue; }
  PPDStaticTextCtrlExtMN* GetTitleControl() const { return titleTextPtr; }

 private:
  platform::Rect ListCtrlBounds;
  PPDStaticTextCtrlExtMN* titleTextPtr = nullptr;
  platform::Menu* menuRef = nullptr;
  std::int32_t indexInPanel = 0;
  std::int32_t defaultValue = 0;
  std::array<char, 255> ppdKeyCStr{};
  platform::View* parentGroupBox = nullptr;
  const PPDCtrlPositionData* ppdCtrlPositionDataPtr = nullptr;
  std::unique_ptr<platform::PopUpButton> ownedView_;  // until the group box takes it
};

}  // namespace pde::QRK_PDE_NAMESPACE
