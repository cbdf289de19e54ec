// The trimmer window: the finished width of a trimmed booklet, in inches or
// millimetres. The fields and steppers show the finished width W; the
// controls keep the amount to cut, H - W, where H is half the sheet's long
// side. The sheet and the limits follow the PPD's marks each time the
// window opens, and Cancel puts back the values the controls had then.
#pragma once

#include <cstdint>
#include <vector>

#include "PFInchMMControls.h"
#include "PFWindows.h"
#include "TrimmerSheet.h"

namespace platform {
class PDEPlugInCallback;
}

class PFTrimmerWndMN;

// A full copy of a control's value block, taken when the window opens.
class TrimmerCancelCopy {
 public:
  void Take(const void* block, std::size_t size);
  // Copies the whole copy back; nothing before a copy was taken.
  void RestoreInto(void* block, std::size_t size) const;
  bool IsTaken() const { return !m_bytes.empty(); }

 private:
  std::vector<std::uint8_t> m_bytes;
};

// A finished-width field; its value block holds the cut as decimal text.
class PFTrimmerTextEditCtrlMN : public PFInchMMTextEditCtrlMN {
 public:
  explicit PFTrimmerTextEditCtrlMN(bool inches) : m_inches(inches) {}

  // Shows H minus the stored cut; false without a value block.
  bool SetControlValueToUI() override;
  // Stores H minus the width shown (an empty field clears the value).
  void SetValueFromUIToControl() override;
  bool SetDefaultValueToUI() override;
  void SetCuttingSize(std::int32_t cut);
  // The stored cut, or nothing without a value.
  std::optional<std::int32_t> GetCuttingSize() const;
  void setCancelRestoreValue();
  void restoreCtrlValue();

  bool IsNumberValid(std::string_view text, bool checkFilter) const override;
  std::int32_t StepperValueForText(std::string_view text) const override;
  std::string TextForValue(std::int32_t value) const override;
  std::optional<std::string> TextFollowingOtherUnit(std::string_view otherText) const override;
  // The range alert: the field's message with the limits put in literally.
  void ShowErrMsg() override;
  // The message's text for the limits; for the alert and its tests.
  std::string RangeMessage() const;

  // The confirmed finished width, while the trimmer is on and the
  // confirmed unit is this field's.
  bool ToGetSummaryText() const override;
  std::string SummaryValueText() const override;
  const char* SummaryUnitKey() const override;

  bool IsInches() const { return m_inches; }

 private:
  PFTrimmerWndMN* Window() const;
  std::int32_t Half() const;

  bool m_inches;
  TrimmerCancelCopy m_cancelDataBlkPtr;
};

class PFTrimmerInchesTextEditCtrlMN : public PFTrimmerTextEditCtrlMN {
 public:
  PFTrimmerInchesTextEditCtrlMN() : PFTrimmerTextEditCtrlMN(true) {}
};
class PFTrimmerMMTextEditCtrlMN : public PFTrimmerTextEditCtrlMN {
 public:
  PFTrimmerMMTextEditCtrlMN() : PFTrimmerTextEditCtrlMN(false) {}
};

// A finished-width stepper; its value block holds the cut.
class PFTrimmerLittleArrowControlMN : public PFInchMMLittleArrowControlMN {
 public:
  explicit PFTrimmerLittleArrowControlMN(bool inches) : m_inches(inches) {}

  // Shows H minus the cut, held within the limits, then the field follows.
  bool SetControlValueToUI() override;
  void SetValueFromUIToControl() override;
  bool SetDefaultValueToUI() override;
  void SetCuttingSize(std::int32_t cut);
  void setCancelRestoreValue();
  void restoreCtrlValue();

 protected:
  PFTrimmerWndMN* Window() const;
  std::int32_t Half() const;

  bool m_inches;
  TrimmerCancelCopy m_cancelDataBlkPtr;
};

// The inch stepper writes and reads its cut; the limits it keeps are those
// of the width, so they do not apply to what it writes.
class PFTrimmerInchesLittleArrowControlMN : public PFTrimmerLittleArrowControlMN {
 public:
  PFTrimmerInchesLittleArrowControlMN() : PFTrimmerLittleArrowControlMN(true) {}
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using BaseControlMNFeatures::SetValueToTicket;
};

// The millimetre stepper writes what the job uses: the cut in tenths of a
// millimetre and the finished width.
class PFTrimmerMMLittleArrowControlMN : public PFTrimmerLittleArrowControlMN {
 public:
  PFTrimmerMMLittleArrowControlMN() : PFTrimmerLittleArrowControlMN(false) {}
  // The cut (the table's default while the inch field keeps its default
  // and inches are shown) under the shift key, and H minus it under the
  // cutting size key; true when both were written.
  bool SetValueToTicket(platform::PrintSettings* settings, bool withParam) override;
  using BaseControlMNFeatures::SetValueToTicket;
  // A stored cut goes to this stepper, the millimetre field and, converted,
  // to the inch stepper and field.
  bool GetValueToPreset() override;
  void UpdatePresetCuttingSize(std::int32_t cut);
};

// A caption showing the unit's range of finished widths.
class PFTrimmerRangeCaptionMN : public StaticTextEditControlMNFeatures {
 public:
  explicit PFTrimmerRangeCaptionMN(bool inches) : m_inches(inches) {}
  // The localised title with the range put in literally.
  bool InitializeTitle(const platform::Bundle* bundle) override;

 private:
  bool m_inches;
};

class PFTrimmerMMStaticTextEditControlMN : public PFTrimmerRangeCaptionMN {
 public:
  PFTrimmerMMStaticTextEditControlMN() : PFTrimmerRangeCaptionMN(false) {}
};
class PFTrimmerInchesStaticTextEditControlMN : public PFTrimmerRangeCaptionMN {
 public:
  PFTrimmerInchesStaticTextEditControlMN() : PFTrimmerRangeCaptionMN(true) {}
};

// Cancel: as every window's, then the four number controls get back the
// values they had when the window opened, whether or not a check failed.
class PFTrimmerCancelButtonMN : public PFWndCancelButtonMN {
 public:
  bool UIEventHandler() override;
};

class PFTrimmerWndMN : public PFFeatureWindowMN {
 public:
  PFTrimmerWndMN();

  // The window's set-up, keeping the PPD and the host's callback object
  // (and its print settings); then the sheet and the limits.
  void CreatePanel(platform::Window* window, const char* theWinTitleStr, ppd_file_t* withPPD,
                   platform::PDEPlugInCallback* withCBObj);
  using PFFeatureWindowMN::CreatePanel;
  // Creates and registers the captions, fields, steppers and unit radios on
  // the document's outlets, then the four buttons.
  void CreateWindowControls(const platform::InterfaceDocument& document, const FeatureWindowButtons& buttons);

  // Opening: the sheet and limits from the PPD's current marks first.
  int ReInitializeUserPaneControl(const platform::Bundle* bundle, ppd_file_t* withPPD) override;
  // Showing the values also remembers them for Cancel.
  int SetCurrentValueToUI() override;

  // The sheet's long side from the PPD (or the page format).
  void GetTrimmerPaperSize();
  // The limits for the sheet, into the window's copies of the tables.
  void UpdateTrimmerIniDate();
  double GetTrimmerLongsideLength() const { return m_fLongsideLength; }
  std::int32_t GetInchesMax() const { return m_limits.inchesMax; }
  std::int32_t GetInchesMin() const { return m_limits.inchesMin; }
  std::int32_t GetMMMax() const { return m_limits.mmMax; }
  std::int32_t GetMMMin() const { return m_limits.mmMin; }
  std::int32_t GetHalfInches() const { return m_limits.halfInches; }
  std::int32_t GetHalfMM() const { return m_limits.halfMM; }

  // 0 inches, 1 millimetres, -1 otherwise: from the radios' UI values, and
  // from their confirmed values.
  int getTrimmerShiftValueDisplayStyle() const;
  int GetCommittedDisplayStyle() const;

  // Remember and put back the four number controls' values.
  void SetCancelRestoreValue();
  void RestoreCancelValues();

  platform::PDEPlugInCallback* GetHostCallback() const { return m_hostCallback; }
  PFTrimmerTextEditCtrlMN* GetInchTextEdit() const { return m_inchField; }
  PFTrimmerTextEditCtrlMN* GetMMTextEdit() const { return m_mmField; }
  PFTrimmerLittleArrowControlMN* getInchLittleArrowCtrl() const { return m_inchStepper; }
  PFTrimmerLittleArrowControlMN* getMMLittleArrowCtrl() const { return m_mmStepper; }
  PFInchMMRadioButtonMN* GetMMRadioBtn() const { return m_mmRadio; }
  PFInchMMRadioButtonMN* GetInchesRadioBtn() const { return m_inchesRadio; }
  const pde::TextEditIniData& InchIniData() const { return m_TrimmerInchIniData; }
  const pde::TextEditIniData& MMIniData() const { return m_TrimmerMMIniData; }
  const pde::EditValueRangeData& InchRange() const { return m_TrimmerInchEditValueRangeData; }
  const pde::EditValueRangeData& MMRange() const { return m_TrimmerMMEditValueRangeData; }

 protected:
  std::unique_ptr<PFWndCancelButtonMN> MakeCancelButton() override;

 private:
  platform::PDEPlugInCallback* m_hostCallback = nullptr;
  double m_fLongsideLength = 0;
  features::TrimmerLimits m_limits;
  pde::TextEditIniData m_TrimmerMMIniData;
  pde::TextEditIniData m_TrimmerInchIniData;
  pde::EditValueRangeData m_TrimmerMMEditValueRangeData;
  pde::EditValueRangeData m_TrimmerInchEditValueRangeData;
  pde::LittleArrayIniData m_TrimmerLittleArrowMMIniData;
  pde::LittleArrayIniData m_TrimmerLittleArrowInchIniData;

  PFTrimmerTextEditCtrlMN* m_inchField = nullptr;
  PFTrimmerTextEditCtrlMN* m_mmField = nullptr;
  PFTrimmerLittleArrowControlMN* m_inchStepper = nullptr;
  PFTrimmerLittleArrowControlMN* m_mmStepper = nullptr;
  PFInchMMRadioButtonMN* m_inchesRadio = nullptr;
  PFInchMMRadioButtonMN* m_mmRadio = nullptr;
};
