// The number controls of the feature windows: a text field whose text is a
// number, the stepper beside it, the formatter that keeps the two together
// while the user types, the unit radio buttons that switch between an inch
// and a millimetre pair, and a plain check box. The margin shift, trimmer
// and number windows derive their controls from these.
//
// How the pieces meet: each text field's update list names its stepper
// first and, for a unit pair, the other unit's field second; each stepper's
// update list names its text field. Typing an accepted text moves the
// stepper (OnRawKeyUp); a stepper click writes the field's text, which goes
// through the formatter in the same way; a hidden field follows the visible
// one (Update).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "PDEClassLibFeatures.h"

class PFInchMMTextEditCtrlMN;

// The whole number of a control's value block, or nothing without one.
std::optional<std::int32_t> BlockValue(const void* block);

// The unit a radio pair shows: 0 when only the inches radio is on, 1 when
// only the millimetre radio is, -1 otherwise.
int DisplayStyle(std::optional<std::int32_t> inches, std::optional<std::int32_t> mm);

// A stepper whose clicks are taken only while the fields of its validate
// list hold acceptable entries, and whose value is written as text into the
// first control of its update list (its text field).
class PFInchMMLittleArrowControlMN : public LittleArrayVarnelMNFeatures {
 public:
  // The stepper's creation, then the validate list (null-terminated tags;
  // null: nothing to validate). The tables are borrowed and must outlive
  // the control.
  void CreateControl(platform::Control* view, const pde::LittleArrayIniData* IniData,
                     const pde::CtrlConstrainInfo* Constrain, const pde::CtrlAccessInfo* AccessInfo,
                     std::string_view usernamein, const char* titleStr, pde::CtrlIDList validateArray);
  using BaseControlMNFeatures::CreateControl;

  // A click: the fields of the validate list are checked first (a refused
  // one shows its message and the stepper goes back to its value). A new
  // value within the range is taken and written into the text field; a
  // value outside the range, or one that does not change, beeps and changes
  // nothing.
  void RequestControlAction(platform::Control* sender) override;
  // The base's, then a simulated event so that the text field follows.
  bool SetControlValueToUI() override;
  bool SetExternalValueToUI(const void* value, std::uint32_t size) override;
  bool GetValueToPreset() override;
  // Writes the stepper's value into its text field (in the field's text
  // form), then the base update.
  int DoControlUpdateConstrain() override;
  // A stepper has nothing to follow and adds nothing to the summary.
  int Update() override { return 0; }
  bool ToGetSummaryText() const { return false; }
  int GetSummaryText(platform::PlistDictionary*, platform::PlistArray*) override { return 0; }

  // The text field of the update list, or null.
  PFInchMMTextEditCtrlMN* GetTextEditForLittleArrow() const;
  // The range the stepper keeps: its initial data's (a window that owns
  // that data may change it and then call SetRange).
  std::int32_t GetMinimum() const;
  std::int32_t GetMaximum() const;
  // The value the stepper shows and the value it last took.
  std::int32_t GetUIValue() const;
  std::int32_t GetLastTakenValue() const { return lastTaken_; }
  const pde::LittleArrayIniData* GetLittleArrayIniData() const { return iniData_; }
  pde::CtrlIDList GetValidateArray() const { return ControlValidateArray; }

 protected:
  // Every control of the validate list reads its view and is checked; false
  // at the first refusal (which has shown its message).
  bool ValidateListedControls();

  pde::CtrlIDList ControlValidateArray = nullptr;
  const pde::LittleArrayIniData* iniData_ = nullptr;
  std::int32_t lastTaken_ = 0;
};

// A unit radio button: the unit may change only while the fields of its
// validate list (the field visible before the switch) hold acceptable
// entries. The radios never read a preference.
class PFInchMMRadioButtonMN : public RadioButtonMNFeatures {
 public:
  void CreateControl(platform::Control* view, const pde::RadioButtonIniData* IniData,
                     const pde::CtrlConstrainInfo* Constrain, const pde::CtrlAccessInfo* AccessInfo,
                     std::string_view usernamein, pde::CtrlIDList validateArray);
  using BaseControlMNFeatures::CreateControl;

  // A change of state first checks the validate list; a refusal puts the
  // button back to its state and answers false.
  bool UIEventHandler() override;
  bool GetValueFromPreference() override { return false; }
  pde::CtrlIDList GetValidateArray() const { return validateControlArray; }

 protected:
  pde::CtrlIDList validateControlArray = nullptr;
};

// The formatter of a number field: every text is taken as the field's
// object value; a new text the field accepts is remembered and moves the
// field's stepper (and so the other unit's field). The field's UI block
// holds the accepted text, or nothing after a refused one.
class PFInchMMTextEditFormatterMN : public TextEditFormatterMNFeatures {
 public:
  PFInchMMTextEditFormatterMN(const pde::TextEditFilterData* filter, const pde::EditValueRangeData* range,
                              std::uint32_t withMaxlength, PFInchMMTextEditCtrlMN* brother);
  void initWithFilter(const pde::TextEditFilterData* filter, const pde::EditValueRangeData* textEditValueRange,
                      std::uint32_t withMaxlength, PFInchMMTextEditCtrlMN* brotherContrl);

  bool getObjectValue(std::string* object, const std::string& forString, std::string* errorDescription) override;
  // Whether the text has the field's form and lies within its range (the
  // keystrokes have passed the character filter already).
  virtual bool IsNumberValid(std::string_view text) const;

  PFInchMMTextEditCtrlMN* GetBrotherControl() const { return BrotherContrl; }
  const std::string& GetLastString() const { return lastString; }

 protected:
  PFInchMMTextEditCtrlMN* BrotherContrl = nullptr;
  const pde::EditValueRangeData* editValueRangeDataPtr = nullptr;
  std::string lastString;
};

// A text field holding a number in a unit. The default member is a whole
// number ("%d", atoi); a unit member overrides the text form, the
// conversions and the check.
class PFInchMMTextEditCtrlMN : public TextEditCtrlMNFeatures {
 public:
  // The text field's creation, then the summary title key and the range
  // (borrowed; a window may own and change it).
  void CreateControl(platform::Control* view, const pde::TextEditIniData* IniData,
                     const pde::CtrlConstrainInfo* Constrain, const pde::CtrlAccessInfo* AccessInfo,
                     const char* usernamein, const pde::TextEditFilterData* FilterData, const char* titleInfo,
                     const pde::EditValueRangeData* ValueRange);
  using BaseControlMNFeatures::CreateControl;

  // Installs the member's formatter (MakeFormatter) on the view.
  bool InitializeCtrlFormat() override;

  // Whether the field is to be checked: shown, not constrained, with a UI
  // block.
  bool ToValidate() const;
  // A field to be checked must hold a non-empty text within its length
  // limits that IsNumberValid accepts; a refusal shows the field's message.
  bool InvalidateData() override;
  // The same without showing anything; *error gets the message key.
  bool InvalidateDataAndReturnError(std::string* error) override;
  // The field lost the keyboard focus: it follows the other unit and
  // updates its stepper.
  virtual void OnLostFocus();
  // Values never come back from the print settings: the field takes its
  // default and then follows its stepper.
  bool GetValueToPreset() override { return false; }

  // Typing gave an accepted text: the text goes to the UI scratch area, the
  // stepper takes its value and the update list follows.
  int OnRawKeyUp(void* text) override;
  virtual int OnRawKeyUp(std::string_view text);
  // While hidden, the field follows the other unit's field.
  int Update() override;

  // The member's rules.
  // Whether the text is acceptable; `checkFilter` is false for texts whose
  // characters the keystroke filter has passed already.
  virtual bool IsNumberValid(std::string_view text, bool checkFilter) const;
  // The stepper value the text stands for.
  virtual std::int32_t StepperValueForText(std::string_view text) const;
  // The field's text for a stepper value.
  virtual std::string TextForValue(std::int32_t value) const;
  // The text this field shows for the other unit's text, or nothing when
  // the member has no other unit.
  virtual std::optional<std::string> TextFollowingOtherUnit(std::string_view otherText) const;
  // The formatter to install.
  virtual std::unique_ptr<PFInchMMTextEditFormatterMN> MakeFormatter();

  // Summary: while ToGetSummaryText, the localised title key with the
  // summary value and, when the member names one, the localised unit label.
  virtual bool ToGetSummaryText() const { return false; }
  virtual std::string SummaryValueText() const;
  virtual const char* SummaryUnitKey() const { return nullptr; }
  int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) override;

  std::uint32_t GetEditMaxLength() const;
  // The first control of the update list (the stepper) and the second (the
  // other unit's field); null when absent.
  PFInchMMLittleArrowControlMN* GetLittleArrayForNumberEdit() const;
  PFInchMMTextEditCtrlMN* GetTextEditForNumberEdit() const;
  const pde::EditValueRangeData* getRangeDataPtr() const { return inchMMEditValueRangeData; }
  const pde::TextEditIniData* getIniDataPtr() const { return textEditIniDataPtr; }
  const char* GetTitleKey() const { return titletextRef; }
  // The text last shown for the formatter's accepted texts.
  const char* GetCorrectedText() const { return pDisplay.data(); }
  // The text the view shows.
  std::string GetViewText() const;
  // Sets the UI block to the text (empty: no value) and the size to its
  // length; for the formatter.
  void SetUIText(std::string_view text);

 protected:
  // The n-th control of the update list for value 0.
  BaseControlMNFeatures* UpdateListControl(int n) const;
  std::string Localized(const char* key) const;

  std::array<char, 24> pDisplay{};
  const char* titletextRef = nullptr;
  const pde::EditValueRangeData* inchMMEditValueRangeData = nullptr;
  bool following_ = false;
};

// A plain check box of a feature window.
class PFStaticCheckBoxMN : public CheckBoxMNFeatures {};
