// The run-time laid out title of a PPD option.
#include "PPDStaticTextCtrlExtMN.h"

#include <cstring>

#include "PPDCtrlLayout.h"
#include "PPDHelpers.h"

namespace pde::QRK_PDE_NAMESPACE {

void PPDStaticTextCtrlExtMN::CreateControl(platform::Control* view, const char* ppdKey, const TextEditIniData* IniData,
                                           const CtrlConstrainInfo* ConstrainArray, const CtrlAccessInfo* AccessInfo,
                                           const char* usernamein, std::int32_t controlLength, std::int32_t withIndex,
                                           std::int32_t inGroup, platform::View* parentGroup,
                                           const PPDCtrlPositionData* positionInfo) {
  // The base is given no view, so ControlPtr is only set in InitializeCtrl, once the text field
  // built below has its title.
  StaticTextEditControlMN::CreateControl(nullptr, IniData, ConstrainArray, AccessInfo, usernamein, nullptr, nullptr);
  kPPDMainKey.fill('\0');
  // The array is zeroed first and at most size − 1 bytes are copied, so the keyword stays
  // NUL-terminated even for a key of 254 characters or more. A null key leaves it empty.
  if (ppdKey) std::strncpy(kPPDMainKey.data(), ppdKey, kPPDMainKey.size() - 1);
  indexInPanel = withIndex;
  ctrlInWhichGroup = inGroup;
  parentGroupBox = parentGroup;
  ppdCtrlPositionDataPtr = positionInfo;
  // Only x, width and height are known here. The y of 0 is replaced by GetControlPosition. Without
  // position data the title starts at x 0.
  TitleCtrlBounds = {positionInfo ? static_cast<double>(positionInfo->leftX) : 0, 0, static_cast<double>(controlLength),
                     kPPDCtrlRowHeight};
  // Must come after indexInPanel, ppdCtrlPositionDataPtr and the height are set, since the row's y
  // is derived from all three. It must also come before the text field is built from
  // TitleCtrlBounds.
  GetControlPosition();

  textCtrlPtr = std::make_unique<platform::TextField>(TitleCtrlBounds);
  // The editable flag and colour are taken over only when the given view is a text field. Any
  // other view, or null, gives a field that cannot be edited and keeps its default colour.
  if (const auto* model = dynamic_cast<const platform::TextField*>(view)) {
    textCtrlPtr->setEditable(model->isEditable());
    textCtrlPtr->setTextColor(model->textColor());
  } else {
    textCtrlPtr->setEditable(false);
  }
  textCtrlPtr->setHidden(false);
}

void PPDStaticTextCtrlExtMN::GetControlPosition() {
  // Only y changes; x, width and height keep what CreateControl set.
  TitleCtrlBounds.y = PPDCtrlRowY(ppdCtrlPositionDataPtr, indexInPanel, TitleCtrlBounds.height);
}

bool PPDStaticTextCtrlExtMN::InitializeCtrl(const platform::Bundle*, ppd_file_t* ppd) {
  // A field moved into a group box leaves textCtrlPtr empty, so later calls return at once.
  // Without a group box the field stays owned here, and each call sets the text again.
  if (!textCtrlPtr) return true;  // set up already
  std::optional<std::string> title;
  GetUITitleFromPPD(ppd, kPPDMainKey.data(), &title);
  std::string text;
  // A keyword with no title in the PPD still gets the colon added to an empty text.
  AddColonToText(title ? *title : std::string(), &text);
  textCtrlPtr->setStringValue(text);
  if (parentGroupBox) {
    // The group box takes ownership; ControlPtr keeps the pointer that addSubview answers.
    ControlPtr = parentGroupBox->addSubview(std::move(textCtrlPtr));
  } else {
    // Without a group box this object keeps ownership and ControlPtr only borrows the field.
    ControlPtr = textCtrlPtr.get();
  }
  return true;
}

void PPDStaticTextCtrlExtMN::PPDCtrlShow() {
  if (ControlPtr) ControlPtr->setHidden(false);
}

void PPDStaticTextCtrlExtMN::PPDCtrlHide() {
  if (ControlPtr) ControlPtr->setHidden(true);
}

void PPDStaticTextCtrlExtMN::ResetStatus() {
  ctrlConstrainCount = 0;
  ctrlHideCount = 0;
  // Before InitializeCtrl ControlPtr is null, and only the counters and the colour are reset.
  if (ControlPtr && !ControlPtr->isEnabled()) ControlPtr->setEnabled(true);
  ShowEnabledColour();
}

}  // namespace pde::QRK_PDE_NAMESPACE
