// The title of a PPD option laid out by the panel at run time: a static
// text created in a row of a group box, showing the option's title and ":".
#pragma once

#include <array>
#include <memory>

#include "StaticTextEditControlMN.h"
#include "Toolkit/Geometry.h"
#include "Toolkit/TextField.h"

namespace pde::QRK_PDE_NAMESPACE {

class PPDStaticTextCtrlExtMN : public StaticTextEditControlMN {
 public:
  // The static-text creation without view; copies the keyword and creates a
  // text view like the template view (editable flag and colour), with the
  // frame of its row: left x, the given length, 25 high.
  void CreateControl(platform::Control* view, const char* ppdKey, const TextEditIniData* IniData,
                     const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo, const char* usernamein,
                     std::int32_t controlLength, std::int32_t withIndex, std::int32_t inGroup,
                     platform::View* parentGroup, const PPDCtrlPositionData* positionInfo);
  using StaticTextEditControlMN::CreateControl;

  // The option's title and ":" becomes the text; the text view becomes the
  // control's view, in the group box. True.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override;
  void GetControlPosition();
  void PPDCtrlShow() override;
  void PPDCtrlHide() override;
  // Counters 0; the view enabled and black; its hidden state stays.
  void ResetStatus() override;

  platform::Rect GetBounds() const { return TitleCtrlBounds; }

 private:
  platform::Rect TitleCtrlBounds;
  std::int32_t indexInPanel = 0;
  std::array<char, 255> kPPDMainKey{};
  std::unique_ptr<platform::TextField> textCtrlPtr;  // until the group box takes it
  platform::View* parentGroupBox = nullptr;
  const PPDCtrlPositionData* ppdCtrlPositionDataPtr = nullptr;
};

}  // namespace pde::QRK_PDE_NAMESPACE
