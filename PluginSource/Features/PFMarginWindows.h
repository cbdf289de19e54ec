// The booklet and tab margin shift windows: one length, in inches or in
// millimetres, each unit with a text field and a stepper; the hidden unit
// follows the visible one. The booklet window also has the auto fit check
// box. The job filter uses the millimetre steppers' print-settings keys.
#pragma once

#include "InchMMUnits.h"
#include "PFInchMMControls.h"
#include "PFMarginWindowTables.h"
#include "PFWindows.h"

class PFMarginWndMN;

// A length field of a margin window, in the unit of its member.
class PFMarginTextEditCtrlMN : public PFInchMMTextEditCtrlMN {
 public:
  explicit PFMarginTextEditCtrlMN(features::InchMMMember member) : member_(member) {}

  bool IsNumberValid(std::string_view text, bool checkFilter) const override;
  std::int32_t StepperValueForText(std::string_view text) const override;
  std::string TextForValue(std::int32_t value) const override;
  std::optional<std::string> TextFollowingOtherUnit(std::string_view otherText) const override;

  // The field of the unit the window's committed radios name gives the
  // summary while the window's feature is on; its value is the one the job
  // carries (the stepper's committed value), not the field's last text.
  bool ToGetSummaryText() const override;
  std::string SummaryValueText() const override;
  const char* SummaryUnitKey() const override;

  features::InchMMMember Member() const { return member_; }
  void SetUnitLabelKey(const char* key) { unitLabelKey_ = key; }

 private:
  PFMarginWndMN* Window() const;
  bool IsInchField() const;

  features::InchMMMember member_;
  const char* unitLabelKey_ = nullptr;
};

class PFBookletInchesTextEditCtrlMN : public PFMarginTextEditCtrlMN {
 public:
  PFBookletInchesTextEditCtrlMN() : PFMarginTextEditCtrlMN(features::InchMMMember::kBookletInch) {}
};
class PFBookletMMTextEditCtrlMN : public PFMarginTextEditCtrlMN {
 public:
  PFBookletMMTextEditCtrlMN() : PFMarginTextEditCtrlMN(features::InchMMMember::kBookletMM) {}
};
class PFTabInchesTextEditCtrlMN : public PFMarginTextEditCtrlMN {
 public:
  PFTabInchesTextEditCtrlMN() : PFMarginTextEditCtrlMN(features::InchMMMember::kTabInch) {}
};
class PFTabMMTextEditCtrlMN : public PFMarginTextEditCtrlMN {
 public:
  PFTabMMTextEditCtrlMN() : PFMarginTextEditCtrlMN(features::InchMMMember::kTabMM) {}
};

class PFBookletInchesLittleArrowControlMN : public PFInchMMLittleArrowControlMN {};
class PFTabInchesLittleArrowControlMN : public PFInchMMLittleArrowControlMN {};
class PFTabMMLittleArrowControlMN : public PFInchMMLittleArrowControlMN {};

// The booklet millimetre stepper keeps whole millimetres but the job takes
// half millimetres: it writes its value doubled and reads it back halved.
class PFBookletMMLittleArrowControlMN : public PFInchMMLittleArrowControlMN {
 public:
  bool ConvertToTickectData(TicketBuffer& buffer) override;
  bool GetValueToPreset() override;
};

// The auto fit check box: in the summary while the booklet margin shift is
// on.
class PFAutoFitCheckBoxMN : public PFStaticCheckBoxMN {
 public:
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;
};

// What the two margin windows share.
class PFMarginWndMN : public PFFeatureWindowMN {
 public:
  explicit PFMarginWndMN(const features::MarginWindowTables& tables) : tables_(tables) {}

  // Creates and registers the window's controls on the document's outlets
  // (the four captions, the auto fit check box, the millimetre and inch
  // fields, their steppers, the radio group with "inches" and then "mm"),
  // then its four buttons. A missing outlet gives a control without a view.
  void CreateWindowControls(const platform::InterfaceDocument& document, const FeatureWindowButtons& buttons);

  // Which unit the radios show: 0 inches, 1 millimetres, -1 otherwise.
  int GetShiftValueDisplayStyle() const;
  // The same for the values last confirmed with OK (or read from the print
  // settings).
  int GetCommittedDisplayStyle() const;

  PFMarginTextEditCtrlMN* inchField() const { return inchField_; }
  PFMarginTextEditCtrlMN* mmField() const { return mmField_; }
  PFInchMMLittleArrowControlMN* inchStepper() const { return inchStepper_; }
  PFInchMMLittleArrowControlMN* mmStepper() const { return mmStepper_; }
  PFInchMMRadioButtonMN* inchesRadio() const { return inchesRadio_; }
  PFInchMMRadioButtonMN* mmRadio() const { return mmRadio_; }
  PFAutoFitCheckBoxMN* autoFitCheckBox() const { return autoFit_; }
  const features::MarginWindowTables& tables() const { return tables_; }

 protected:
  virtual std::unique_ptr<PFMarginTextEditCtrlMN> MakeInchField() const = 0;
  virtual std::unique_ptr<PFMarginTextEditCtrlMN> MakeMMField() const = 0;
  virtual std::unique_ptr<PFInchMMLittleArrowControlMN> MakeInchStepper() const = 0;
  virtual std::unique_ptr<PFInchMMLittleArrowControlMN> MakeMMStepper() const = 0;

 private:
  StaticTextEditControlMNFeatures* AddCaption(const platform::InterfaceDocument& document, const char* outlet,
                                              const char* key);
  PFMarginTextEditCtrlMN* AddField(const platform::InterfaceDocument& document, const features::MarginUnitTables& unit,
                                   std::unique_ptr<PFMarginTextEditCtrlMN> field);
  PFInchMMLittleArrowControlMN* AddStepper(const platform::InterfaceDocument& document,
                                           const features::MarginUnitTables& unit,
                                           std::unique_ptr<PFInchMMLittleArrowControlMN> stepper);
  PFInchMMRadioButtonMN* AddRadio(const platform::InterfaceDocument& document, const features::MarginUnitTables& unit,
                                  RadioGroupMNFeatures* group);

  const features::MarginWindowTables& tables_;
  PFMarginTextEditCtrlMN* inchField_ = nullptr;
  PFMarginTextEditCtrlMN* mmField_ = nullptr;
  PFInchMMLittleArrowControlMN* inchStepper_ = nullptr;
  PFInchMMLittleArrowControlMN* mmStepper_ = nullptr;
  PFInchMMRadioButtonMN* inchesRadio_ = nullptr;
  PFInchMMRadioButtonMN* mmRadio_ = nullptr;
  PFAutoFitCheckBoxMN* autoFit_ = nullptr;
};

class PFBookletMarginWndMN : public PFMarginWndMN {
 public:
  PFBookletMarginWndMN() : PFMarginWndMN(features::kBookletMarginWindowTables) {}
  int getBookletShiftValueDisplayStyle() const { return GetShiftValueDisplayStyle(); }

 protected:
  std::unique_ptr<PFMarginTextEditCtrlMN> MakeInchField() const override;
  std::unique_ptr<PFMarginTextEditCtrlMN> MakeMMField() const override;
  std::unique_ptr<PFInchMMLittleArrowControlMN> MakeInchStepper() const override;
  std::unique_ptr<PFInchMMLittleArrowControlMN> MakeMMStepper() const override;
};

class PFTabMarginWndMN : public PFMarginWndMN {
 public:
  PFTabMarginWndMN() : PFMarginWndMN(features::kTabMarginWindowTables) {}
  int getTabMarginShiftValueDisplayStyle() const { return GetShiftValueDisplayStyle(); }

 protected:
  std::unique_ptr<PFMarginTextEditCtrlMN> MakeInchField() const override;
  std::unique_ptr<PFMarginTextEditCtrlMN> MakeMMField() const override;
  std::unique_ptr<PFInchMMLittleArrowControlMN> MakeInchStepper() const override;
  std::unique_ptr<PFInchMMLittleArrowControlMN> MakeMMStepper() const override;
};
