// The number windows: number in sequence (the first tab's number), offset
// per page and offset per copy (how many pages or copies make one offset
// set). Each has a caption, a whole-number field with a stepper beside it,
// and the shared buttons; the field and stepper are the whole-number
// member of the feature windows' number controls.
#pragma once

#include <string>
#include <string_view>

#include "PFInchMMControls.h"
#include "PFWindows.h"

namespace platform {
class InterfaceDocument;
}

// The stepper of a number window: its clicks write the value into the
// field as a whole number.
class PFNumInSeqLittleArrowControlMN : public PFInchMMLittleArrowControlMN {};

// The field's formatter: a typed text is taken when its whole number lies
// within the field's range (the keystrokes passed the digit filter).
class PFNumInSeqTextEditFormatterMN : public PFInchMMTextEditFormatterMN {
 public:
  using PFInchMMTextEditFormatterMN::PFInchMMTextEditFormatterMN;
  bool IsNumberValid(std::string_view text) const override;
};

// The number field of the number-in-sequence window; the offset fields
// differ only in when they have a summary entry.
class PFNumInSeqTextEditCtrlMN : public PFInchMMTextEditCtrlMN {
 public:
  std::unique_ptr<PFInchMMTextEditFormatterMN> MakeFormatter() override;
  // A number field has no other unit to follow.
  int Update() override { return 0; }
  // While the window's feature is on and the field is shown.
  bool ToGetSummaryText() const override;
  // The committed number, the one the job carries (the stepper's value),
  // never what the view holds after a Cancel.
  std::string SummaryValueText() const override;
};

// Offset per page and per copy: a summary entry while offset stacking is
// by pages (by copies), which their window's feature says.
class PFOffsetStackingPagesTextEditCtrlMN : public PFNumInSeqTextEditCtrlMN {};
class PFOffsetStackingUnitsTextEditCtrlMN : public PFNumInSeqTextEditCtrlMN {};

// The outlets and tables of one number window.
struct NumberWindowParts {
  const char* caption;
  const char* captionKey;
  const char* field;
  const char* stepper;
  const char* titleKey;  // of the field (its summary title) and the stepper
  const pde::TextEditIniData* fieldIniData;
  const pde::TextEditFilterData* filterData;
  const pde::EditValueRangeData* range;
  const pde::CtrlAccessInfo* fieldAccess;
  const pde::CtrlConstrainInfo* fieldConstraints;
  const pde::LittleArrayIniData* stepperIniData;
  const pde::CtrlAccessInfo* stepperAccess;
  const pde::CtrlConstrainInfo* stepperConstraints;
  pde::CtrlIDList stepperValidate;
};

// What the three windows share: the base window set-up, then the caption,
// the field (of class Field) and the stepper on the document's outlets (a
// missing outlet gives a control without view).
class PFNumberWndMN : public PFFeatureWindowMN {
 public:
  using PFFeatureWindowMN::CreatePanel;

  PFNumInSeqTextEditCtrlMN* numberField() const { return field_; }
  PFNumInSeqLittleArrowControlMN* numberStepper() const { return stepper_; }

 protected:
  void CreateNumberControls(const platform::InterfaceDocument& document, const NumberWindowParts& parts,
                            std::unique_ptr<PFNumInSeqTextEditCtrlMN> field);

 private:
  StaticTextEditControlMNFeatures* caption_ = nullptr;
  PFNumInSeqTextEditCtrlMN* field_ = nullptr;
  PFNumInSeqLittleArrowControlMN* stepper_ = nullptr;
};

class PFNumInSequenceWndMN : public PFNumberWndMN {
 public:
  void CreatePanel(platform::Window* window, const char* theWinTitleStr, const platform::InterfaceDocument& document);
  using PFNumberWndMN::CreatePanel;
};

class PFOffsetStackingPagesWndMN : public PFNumberWndMN {
 public:
  void CreatePanel(platform::Window* window, const char* theWinTitleStr, const platform::InterfaceDocument& document);
  using PFNumberWndMN::CreatePanel;
};

class PFOffsetStackingUnitsWndMN : public PFNumberWndMN {
 public:
  void CreatePanel(platform::Window* window, const char* theWinTitleStr, const platform::InterfaceDocument& document);
  using PFNumberWndMN::CreatePanel;
};
