// The trimmer window.
#include "PFTrimmerWindow.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Bundle/Bundle.h"
#include "Bundle/TextArguments.h"
#include "FeaturesKeywords.h"
#include "Host/PDEInterface.h"
#include "InchMMUnits.h"
#include "Interface/InterfaceDocument.h"
#include "NumericValue.h"
#include "PFTrimmerWindowTables.h"
#include "PPDHelpers.h"
#include "Printing/PageFormat.h"
#include "TicketWriter.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Control.h"
#include "Toolkit/Image.h"

using namespace features;

namespace {

// Held as a float, so every conversion that uses it runs partly in single precision.
constexpr float kCentimetresPerInch = 2.54f;
constexpr char kRegionalPaperKey[] = "QRRegionalPaperSetting";
constexpr char kPageSizeKey[] = "PageSize";
constexpr char kAlertIcon[] = "AlertIcon.png";
constexpr char kAlertButtonKey[] = "Alert OK Btn";
constexpr char kInchesUnitKey[] = "Trimmer Inches Side Static Text";
constexpr char kMMUnitKey[] = "Trimmer MM Side Static Text";
constexpr char kFieldTitleKey[] = "Trimmer Text";

// Copies the view so strtod gets a terminated string. A text without a leading number gives 0.
double LeadingNumber(std::string_view text) { return std::strtod(std::string(text).c_str(), nullptr); }

// The leading whole number of a table's text (a cut such as "80").
std::int32_t TextCut(const char* text) {
  // A null text gives 0. Otherwise the value is rounded to the nearest integer, so "80.6" gives
  // 81.
  return static_cast<std::int32_t>(std::lrint(text ? std::strtod(text, nullptr) : 0));
}

}  // namespace

// ---- Cancel copies ---------------------------------------------------------------

void TrimmerCancelCopy::Take(const void* block, std::size_t size) {
  // A null block or a zero size empties the copy, and RestoreInto then does nothing.
  if (!block || size == 0) {
    m_bytes.clear();
    return;
  }
  const auto* bytes = static_cast<const std::uint8_t*>(block);
  m_bytes.assign(bytes, bytes + size);
}

void TrimmerCancelCopy::RestoreInto(void* block, std::size_t size) const {
  if (!block || m_bytes.empty()) return;
  // Copies the smaller of the two sizes. A longer block keeps its remaining bytes, and a shorter
  // one takes only its own size.
  std::memcpy(block, m_bytes.data(), std::min(size, m_bytes.size()));
}

// ---- Fields ----------------------------------------------------------------------

PFTrimmerWndMN* PFTrimmerTextEditCtrlMN::Window() const { return dynamic_cast<PFTrimmerWndMN*>(GetParenetPanel()); }

// Half of the long side in this field's unit, taken from the window. Without a window it is 0.
std::int32_t PFTrimmerTextEditCtrlMN::Half() const {
  PFTrimmerWndMN* window = Window();
  return window ? (m_inches ? window->GetHalfInches() : window->GetHalfMM()) : 0;
}

bool PFTrimmerTextEditCtrlMN::SetControlValueToUI() {
  if (!ctrlDataBlkPtr) {
    ctrlDataSize = 0;
    return false;
  }
  // The data block holds the cut and the view shows half minus the cut. Example: with a half of
  // 1500 and a stored "80", the view gets the text for 1420.
  const std::string text = TextForValue(Half() - TextCut(std::string(ctrlDataBlkPtr.text()).c_str()));
  if (ControlPtr) ControlPtr->setStringValue(text);
  ctrlDataSize = static_cast<std::uint32_t>(text.size());
  return true;
}

void PFTrimmerTextEditCtrlMN::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  // An empty view stores an empty cut.
  if (ctrlDataSize == 0) {
    ctrlDataBlkPtr.zero();
    return;
  }
  const double width = LeadingNumber(ctrlUIDataBlkPtr.text());
  // The typed width is scaled by 100 for inches and by 10 for millimetres. Example: "5.25" in with
  // a half of 550 gives 525, so "25" is stored.
  const long shown = std::lrint((m_inches ? 100 : 10) * width);
  ctrlDataBlkPtr.setText(std::to_string(Half() - shown));
}

bool PFTrimmerTextEditCtrlMN::SetDefaultValueToUI() {
  if (!textEditIniDataPtr) return true;
  // The default is shown as a width, half minus the table's default cut, and goes to the view
  // through SetExternalValueToUI.
  const std::string text = TextForValue(Half() - TextCut(textEditIniDataPtr->defaultData));
  SetExternalValueToUI(text.c_str(), static_cast<std::uint32_t>(text.size()));
  return true;
}

// Writes only the data block. The view changes only when SetControlValueToUI runs.
void PFTrimmerTextEditCtrlMN::SetCuttingSize(std::int32_t cut) { ctrlDataBlkPtr.setText(std::to_string(cut)); }

std::optional<std::int32_t> PFTrimmerTextEditCtrlMN::GetCuttingSize() const {
  // An empty block means there is no cut.
  if (!ctrlDataBlkPtr || ctrlDataBlkPtr.text().empty()) return std::nullopt;
  return pde::features::internal::ParseIntValue(std::string(ctrlDataBlkPtr.text()).c_str());
}

void PFTrimmerTextEditCtrlMN::setCancelRestoreValue() {
  // Copies the whole block capacity, not just the text.
  m_cancelDataBlkPtr.Take(ctrlDataBlkPtr.get(), ctrlDataBlkPtr.capacity());
}

void PFTrimmerTextEditCtrlMN::restoreCtrlValue() {
  m_cancelDataBlkPtr.RestoreInto(ctrlDataBlkPtr.get(), ctrlDataBlkPtr.capacity());
}

// The second argument is not used. Without range data every number is refused.
bool PFTrimmerTextEditCtrlMN::IsNumberValid(std::string_view text, bool) const {
  if (!inchMMEditValueRangeData) return false;
  return IsTrimmerNumberValid(text, m_inches, inchMMEditValueRangeData->minimum, inchMMEditValueRangeData->maximum);
}

std::int32_t PFTrimmerTextEditCtrlMN::StepperValueForText(std::string_view text) const {
  return TrimmerWidthFromText(text, m_inches);
}

std::string PFTrimmerTextEditCtrlMN::TextForValue(std::int32_t value) const {
  return m_inches ? TrimmerInchText(value) : TrimmerMMText(value);
}

std::optional<std::string> PFTrimmerTextEditCtrlMN::TextFollowingOtherUnit(std::string_view otherText) const {
  PFTrimmerWndMN* window = Window();
  if (!window || !inchMMEditValueRangeData || !textEditIniDataPtr) return std::nullopt;
  // The other field's typed number is scaled to its own integer unit, so it can be compared with
  // that field's limits and default.
  const double other = LeadingNumber(otherText);
  const std::int32_t ownMin = inchMMEditValueRangeData->minimum;
  const std::int32_t ownMax = inchMMEditValueRangeData->maximum;
  const std::int32_t ownDefaultCut = TextCut(textEditIniDataPtr->defaultData);
  std::int32_t value = 0;
  long otherValue = 0;
  const pde::EditValueRangeData* otherRange = nullptr;
  std::int32_t otherDefaultWidth = 0;
  if (m_inches) {
    // From millimetres: the division in single precision.
    otherValue = std::lrint(10 * other);
    // Inch hundredths come from 10 × mm ÷ 2.54 in float. Example: 25.4 mm gives otherValue 254 and
    // value 100.
    value = static_cast<std::int32_t>(std::lrint(static_cast<float>(10 * other) / kCentimetresPerInch));
    otherRange = &window->MMRange();
    otherDefaultWidth = window->GetHalfMM() - TextCut(window->MMIniData().defaultData);
  } else {
    otherValue = std::lrint(100 * other);
    // Rounds half up by truncating after adding 0.5, computed in float.
    value = static_cast<std::int32_t>(std::trunc(static_cast<float>(other) * kMillimetresPerInch * 10.0f + 0.5f));
    otherRange = &window->InchRange();
    otherDefaultWidth = window->GetHalfInches() - TextCut(window->InchIniData().defaultData);
  }
  // A converted value outside this range is clamped. A value where the other field sits exactly on
  // a limit is moved to this field's matching limit. The maximum test runs second, so it wins when
  // both apply.
  if (value < ownMin || otherValue == otherRange->minimum) value = ownMin;
  if (value > ownMax || otherValue == otherRange->maximum) value = ownMax;
  // The other field shows its default: so does this one, rather than a
  // conversion a hundredth off.
  if (otherValue == otherDefaultWidth) value = Half() - ownDefaultCut;
  // The result is always text in this field's unit and is never empty.
  return TextForValue(value);
}

std::string PFTrimmerTextEditCtrlMN::RangeMessage() const {
  // Returns an empty message without filter data or range data.
  if (!textEditFilterDataPtr || !inchMMEditValueRangeData) return {};
  // A translation is not a format: the limits are put in literally, so a
  // stray "%" in it is shown as it is.
  return platform::SubstituteArguments(Localized(textEditFilterDataPtr->errorMessageKey),
                                       {TrimmerLimitText(inchMMEditValueRangeData->minimum, m_inches),
                                        TrimmerLimitText(inchMMEditValueRangeData->maximum, m_inches)});
}

void PFTrimmerTextEditCtrlMN::ShowErrMsg() {
  const platform::Bundle* bundle = ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPDEBundleRef() : nullptr;
  if (!bundle || !textEditFilterDataPtr || !textEditFilterDataPtr->errorMessageKey) return;
  platform::Alert alert;
  // The icon is loaded from the bundle's resource directory.
  alert.setIcon(platform::Image::initWithContentsOfFile(bundle->resourcePath().string() + "/" + kAlertIcon));
  alert.setMessageText("");
  alert.setInformativeText(RangeMessage());
  alert.addButtonWithTitle(Localized(kAlertButtonKey));
  alert.setAlertStyle(platform::AlertStyle::Warning);
  (void)alert.runModal();
  // After the alert the focus goes back to the field.
  if (ControlPtr) (void)ControlPtr->becomeFirstResponder();
}

bool PFTrimmerTextEditCtrlMN::ToGetSummaryText() const {
  PFTrimmerWndMN* window = Window();
  if (!window || !window->IsFeatureOn()) return false;
  // Only the field whose unit is committed gets an entry: inches for style 0, millimetres for
  // style 1. A style of -1 from missing radios gives neither.
  return window->GetCommittedDisplayStyle() == (m_inches ? 0 : 1);
}

std::string PFTrimmerTextEditCtrlMN::SummaryValueText() const {
  const auto cut = GetCuttingSize();
  // The summary shows the width, half minus the stored cut. It is empty when there is no cut.
  return cut ? TextForValue(Half() - *cut) : std::string();
}

const char* PFTrimmerTextEditCtrlMN::SummaryUnitKey() const { return m_inches ? kInchesUnitKey : kMMUnitKey; }

// ---- Steppers --------------------------------------------------------------------

PFTrimmerWndMN* PFTrimmerLittleArrowControlMN::Window() const {
  return dynamic_cast<PFTrimmerWndMN*>(GetParenetPanel());
}

std::int32_t PFTrimmerLittleArrowControlMN::Half() const {
  PFTrimmerWndMN* window = Window();
  return window ? (m_inches ? window->GetHalfInches() : window->GetHalfMM()) : 0;
}

bool PFTrimmerLittleArrowControlMN::SetControlValueToUI() {
  if (!ctrlDataBlkPtr || !ControlPtr) return false;
  // The width is clamped to the stepper's range before it is shown. lastTaken_ keeps that shown
  // width, and then SimulationUIEventHandler runs.
  const std::int32_t width = std::clamp(Half() - ctrlDataBlkPtr.intValue(), GetMinimum(), GetMaximum());
  ControlPtr->setIntValue(width);
  lastTaken_ = width;
  SimulationUIEventHandler();
  return true;
}

void PFTrimmerLittleArrowControlMN::SetValueFromUIToControl() {
  if (!ctrlDataBlkPtr || !ctrlUIDataBlkPtr) return;
  // The shown width is turned back into a cut for the data block.
  ctrlDataBlkPtr.setIntValue(Half() - ctrlUIDataBlkPtr.intValue());
}

bool PFTrimmerLittleArrowControlMN::SetDefaultValueToUI() {
  if (!iniData_) return true;
  // The width is handed over as raw bytes with its size.
  const std::int32_t width = Half() - iniData_->defaultData;
  SetExternalValueToUI(&width, sizeof width);
  return true;
}

void PFTrimmerLittleArrowControlMN::SetCuttingSize(std::int32_t cut) { ctrlDataBlkPtr.setIntValue(cut); }

void PFTrimmerLittleArrowControlMN::setCancelRestoreValue() {
  m_cancelDataBlkPtr.Take(ctrlDataBlkPtr.get(), ctrlDataBlkPtr.capacity());
}

void PFTrimmerLittleArrowControlMN::restoreCtrlValue() {
  m_cancelDataBlkPtr.RestoreInto(ctrlDataBlkPtr.get(), ctrlDataBlkPtr.capacity());
}

bool PFTrimmerInchesLittleArrowControlMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  // The inch stepper writes through the base class unchanged.
  return BaseControlMNFeatures::SetValueToTicket(settings, withParam);
}

bool PFTrimmerMMLittleArrowControlMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  PFTrimmerWndMN* window = Window();
  if (!window || !ctrlDataBlkPtr) return false;
  std::int32_t cut = ctrlDataBlkPtr.intValue();
  // An untouched inch default stands for the millimetre default, not for
  // its conversion.
  const bool millimetres = window->GetMMRadioBtn() && BlockValue(window->GetMMRadioBtn()->GetValueFromControl()) == 1;
  // When inches are selected and the inch field still holds its default cut, the millimetre
  // default is written instead of the converted value.
  if (!millimetres && iniData_ && window->GetInchTextEdit() &&
      window->GetInchTextEdit()->GetCuttingSize() == TextCut(window->InchIniData().defaultData)) {
    cut = iniData_->defaultData;
  }
  // When IsOutputNullToTicket is set, the shift ticket gets an empty value.
  const std::string shift = IsOutputNullToTicket() ? std::string() : std::to_string(cut);
  // Refreshes the paper long side, so GetHalfMM below uses the current paper.
  window->GetTrimmerPaperSize();
  const std::string cuttingSize = std::to_string(window->GetHalfMM() - cut);
  // Both tickets are always written. The result is true only when both writes return 0.
  const bool shiftWritten =
      SetValueToSettingsWithTicketKeyAndLock(shift.c_str(), settings, TrimmerMMShiftTicket, withParam) == 0;
  const bool sizeWritten =
      SetValueToSettingsWithTicketKeyAndLock(cuttingSize.c_str(), settings, TrimmerMMCuttingSizeTicket, withParam) == 0;
  return shiftWritten && sizeWritten;
}

bool PFTrimmerMMLittleArrowControlMN::GetValueToPreset() {
  // Without a ticket value nothing changes and false is returned.
  const auto cut = pde::features::internal::ReadTicketInt(ctrlParentPanelPtr, ctrlDataAccessInfoPtr);
  if (!cut) return false;
  ctrlDataBlkPtr.setIntValue(*cut);
  // The view shows the width, half minus the cut.
  lastTaken_ = Half() - *cut;
  if (ControlPtr) ControlPtr->setIntValue(lastTaken_);
  // Passes the cut on so the millimetre field and the inch controls match it.
  UpdatePresetCuttingSize(*cut);
  return true;
}

void PFTrimmerMMLittleArrowControlMN::UpdatePresetCuttingSize(std::int32_t cut) {
  if (auto* field = dynamic_cast<PFTrimmerTextEditCtrlMN*>(GetTextEditForLittleArrow())) field->SetCuttingSize(cut);
  PFTrimmerWndMN* window = Window();
  if (!window) return;
  // The cut is divided by 2.54 and rounded, so a millimetre cut of 80 gives an inch cut of 31.
  const auto inchCut = static_cast<std::int32_t>(std::lrint(cut / static_cast<double>(kCentimetresPerInch)));
  if (window->getInchLittleArrowCtrl()) window->getInchLittleArrowCtrl()->SetCuttingSize(inchCut);
  if (window->GetInchTextEdit()) window->GetInchTextEdit()->SetCuttingSize(inchCut);
}

// ---- Captions and Cancel ---------------------------------------------------------

bool PFTrimmerRangeCaptionMN::InitializeTitle(const platform::Bundle* bundle) {
  // Without a bundle, a title key or a trimmer window, nothing is done and true is returned.
  if (!bundle || !summarytextRef) return true;
  auto* window = dynamic_cast<PFTrimmerWndMN*>(GetParenetPanel());
  if (!window) return true;
  // The range text is built from the window's limits in this caption's unit.
  const std::string range = m_inches ? TrimmerRangeText(window->GetInchesMin(), window->GetInchesMax(), true)
                                     : TrimmerRangeText(window->GetMMMin(), window->GetMMMax(), false);
  const auto title = LocalizedText(bundle, summarytextRef, LocalizeTableName);
  // Returns false only when localisation fails.
  if (!title) return false;
  if (ControlPtr) ControlPtr->setStringValue(platform::SubstituteArguments(*title, {range}));
  return true;
}

bool PFTrimmerCancelButtonMN::UIEventHandler() {
  // A failed Cancel check puts the defaults in the views. After that the saved values go back into
  // the data blocks and the window closes, whether or not the check passed.
  const bool passed = CheckControlsOnCancel();
  if (!passed) setCancelDefaultValueToUI();
  if (auto* window = dynamic_cast<PFTrimmerWndMN*>(GetParenetPanel())) {
    window->RestoreCancelValues();
    window->DeactivateWindow();
  }
  return passed;
}

// ---- Window ----------------------------------------------------------------------

PFTrimmerWndMN::PFTrimmerWndMN()
    : m_TrimmerMMIniData(TrimmerMMIniData),
      m_TrimmerInchIniData(TrimmerInchIniData),
      m_TrimmerMMEditValueRangeData(TrimmerMMEditValueRangeData),
      m_TrimmerInchEditValueRangeData(TrimmerInchEditValueRangeData),
      m_TrimmerLittleArrowMMIniData(TrimmerLittleArrowMMIniData),
      m_TrimmerLittleArrowInchIniData(TrimmerLittleArrowInchIniData) {}

void PFTrimmerWndMN::CreatePanel(platform::Window* window, const char* theWinTitleStr, ppd_file_t* withPPD,
                                 platform::PDEPlugInCallback* withCBObj) {
  // The PPD and callback are stored before GetTrimmerPaperSize runs, because it reads both. The
  // ini data comes last because its limits depend on the long side.
  PFFeatureWindowMN::CreatePanel(window, theWinTitleStr);
  currentPPD = withPPD;
  m_hostCallback = withCBObj;
  SetCurrentPDECallbackObj(withCBObj);
  if (withCBObj) SetCurrentPMPrintSettings(withCBObj->printSettings());
  GetTrimmerPaperSize();
  UpdateTrimmerIniDate();
}

std::unique_ptr<PFWndCancelButtonMN> PFTrimmerWndMN::MakeCancelButton() {
  // The window's Cancel button is made with the trimmer's Cancel behaviour.
  return std::make_unique<PFTrimmerCancelButtonMN>();
}

void PFTrimmerWndMN::CreateWindowControls(const platform::InterfaceDocument& document,
                                          const FeatureWindowButtons& buttons) {
  auto addCaption = [&](std::unique_ptr<StaticTextEditControlMNFeatures> made, const char* outlet, const char* key) {
    // Each caption is adopted, created on its outlet with only a title key, then registered with
    // the window.
    auto* caption = AdoptControl(std::move(made));
    caption->CreateControl(ControlOutlet(document, outlet), nullptr, nullptr, nullptr, nullptr, nullptr, key);
    RunTimeAddNewControl(caption);
  };
  addCaption(std::make_unique<PFTrimmerMMStaticTextEditControlMN>(), "TrimmerMMSText", "Trimmer MM Static Text");
  addCaption(std::make_unique<PFTrimmerInchesStaticTextEditControlMN>(), "TrimmerInchSText",
             "Trimmer Inch Static Text");
  addCaption(std::make_unique<StaticTextEditControlMNFeatures>(), "TrimmerMMSideSText", kMMUnitKey);
  addCaption(std::make_unique<StaticTextEditControlMNFeatures>(), "TrimmerInchSideSText", kInchesUnitKey);

  m_mmField = AdoptControl(std::make_unique<PFTrimmerMMTextEditCtrlMN>());
  // Each field gets the window's own copies of its ini data and range, so limit changes after a
  // paper change reach the field.
  m_mmField->CreateControl(ControlOutlet(document, "TrimmerMMTextEdit"), &m_TrimmerMMIniData,
                           &TrimmerNumberMMEditCnstrnInfoPtr, &TrimmerMMTextEditAccessInfo, nullptr,
                           &TrimmerMMFilterData, kFieldTitleKey, &m_TrimmerMMEditValueRangeData);
  RunTimeAddNewControl(m_mmField);
  m_inchField = AdoptControl(std::make_unique<PFTrimmerInchesTextEditCtrlMN>());
  m_inchField->CreateControl(ControlOutlet(document, "TrimmerInchTextEdit"), &m_TrimmerInchIniData,
                             &TrimmerNumberInchEditCnstrnInfoPtr, &TrimmerInchTextEditAccessInfo, nullptr,
                             &TrimmerInchFilterData, kFieldTitleKey, &m_TrimmerInchEditValueRangeData);
  RunTimeAddNewControl(m_inchField);
  m_mmStepper = AdoptControl(std::make_unique<PFTrimmerMMLittleArrowControlMN>());
  m_mmStepper->CreateControl(ControlOutlet(document, "TrimmerMMLarrow"), &m_TrimmerLittleArrowMMIniData,
                             &TrimmerLittleArrayMMCnstrnInfoPtr, &TrimmerLittleArrayMMAccessInfo, "", kFieldTitleKey,
                             TrimmerLittleArrayMMVlidateArray);
  RunTimeAddNewControl(m_mmStepper);
  m_inchStepper = AdoptControl(std::make_unique<PFTrimmerInchesLittleArrowControlMN>());
  m_inchStepper->CreateControl(ControlOutlet(document, "TrimmerInchLarrow"), &m_TrimmerLittleArrowInchIniData,
                               &TrimmerLittleArrayInchCnstrnInfoPtr, &TrimmerLittleArrayInchAccessInfo, "",
                               kFieldTitleKey, TrimmerLittleArrayInchVlidateArray);
  RunTimeAddNewControl(m_inchStepper);

  auto* group = AdoptControl(std::make_unique<RadioGroupMNFeatures>());
  RunTimeAddNewControl(group);
  m_inchesRadio = AdoptControl(std::make_unique<PFInchMMRadioButtonMN>());
  m_inchesRadio->CreateControl(ControlOutlet(document, "TrimmerEditWndInchesRadioBut"), &trimmerinchesRdioIniData,
                               &trimmerInchesRdioCnstrnInfoPtr, &trimmerInchesRdioAcssInfo, "",
                               trimmerMMRdioValidateArray);
  // Each radio button is registered both with its group and with the window.
  group->RunTimeAddNewControl(m_inchesRadio);
  RunTimeAddNewControl(m_inchesRadio);
  m_mmRadio = AdoptControl(std::make_unique<PFInchMMRadioButtonMN>());
  m_mmRadio->CreateControl(ControlOutlet(document, "TrimmerEditWndMMRadioBut"), &trimmerMMRdioIniData,
                           &trimmerMMRdioCnstrnInfoPtr, &trimmerMMRdioAcssInfo, "", trimmerInchesRdioValidateArray);
  group->RunTimeAddNewControl(m_mmRadio);
  RunTimeAddNewControl(m_mmRadio);
  // The shared buttons are created after all the other controls.
  CreateWindowButtons(document, buttons);
}

void PFTrimmerWndMN::GetTrimmerPaperSize() {
  TrimmerSheetSource source;
  if (ppd_file_t* ppd = currentPPD) {
    // Reads the marked booklet size choice, the page size with its dimensions when known, and the
    // regional paper choice.
    const std::string booklet = FixPPDKeywordAccordingToType(ppd, KPPDSigSizeKey);
    if (ppd_choice_t* choice = ppdFindMarkedChoice(ppd, booklet.c_str())) {
      source.bookletSize = choice->choice;
      source.bookletSizeCode = choice->code ? choice->code : "";
    }
    if (ppd_choice_t* choice = ppdFindMarkedChoice(ppd, kPageSizeKey)) {
      TrimmerSheetSource::PageSize page{choice->choice};
      if (ppd_size_t* size = ppdPageSize(ppd, choice->choice)) {
        page.width = size->width;
        page.length = size->length;
      }
      source.pageSize = page;
    }
    const std::string regional = FixPPDKeywordAccordingToType(ppd, kRegionalPaperKey);
    if (ppd_choice_t* choice = ppdFindMarkedChoice(ppd, regional.c_str())) source.regional = choice->choice;
  }
  // The host's unadjusted paper rectangle is used only when the PPD gives no page size. abs keeps
  // the sizes positive whichever way the rectangle runs.
  if (!source.pageSize && m_hostCallback) {
    platform::PMRect paper;
    if (platform::PMGetUnadjustedPaperRect(m_hostCallback->pageFormat(), &paper) == 0) {
      source.paperWidth = std::abs(paper.right - paper.left);
      source.paperHeight = std::abs(paper.bottom - paper.top);
    }
  }
  // The limits are recomputed from the new long side.
  m_fLongsideLength = TrimmerLongSide(source);
  m_limits = TrimmerLimitsFor(m_fLongsideLength);
}

void PFTrimmerWndMN::UpdateTrimmerIniDate() {
  m_limits = TrimmerLimitsFor(m_fLongsideLength);
  // The working copies are reset from the shared tables first, then given the current ranges, so
  // no earlier paper's limits are carried over.
  m_TrimmerMMIniData = TrimmerMMIniData;
  m_TrimmerInchIniData = TrimmerInchIniData;
  m_TrimmerLittleArrowMMIniData = TrimmerLittleArrowMMIniData;
  m_TrimmerLittleArrowInchIniData = TrimmerLittleArrowInchIniData;
  m_TrimmerMMEditValueRangeData = {m_limits.mmMin, m_limits.mmMax};
  m_TrimmerInchEditValueRangeData = {m_limits.inchesMin, m_limits.inchesMax};
  m_TrimmerLittleArrowMMIniData.minimum = m_limits.mmMin;
  m_TrimmerLittleArrowMMIniData.maximum = m_limits.mmMax;
  m_TrimmerLittleArrowInchIniData.minimum = m_limits.inchesMin;
  m_TrimmerLittleArrowInchIniData.maximum = m_limits.inchesMax;
}

int PFTrimmerWndMN::ReInitializeUserPaneControl(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  // The paper and limits are refreshed before the base class initialises the controls, so they
  // start with the new ranges.
  GetTrimmerPaperSize();
  UpdateTrimmerIniDate();
  return PFFeatureWindowMN::ReInitializeUserPaneControl(bundle, withPPD);
}

int PFTrimmerWndMN::SetCurrentValueToUI() {
  const int result = PFFeatureWindowMN::SetCurrentValueToUI();
  // The snapshot is taken after the values are shown, so Cancel returns to them.
  SetCancelRestoreValue();
  return result;
}

int PFTrimmerWndMN::getTrimmerShiftValueDisplayStyle() const {
  if (!m_inchesRadio || !m_mmRadio) return -1;
  // Reads the UI blocks, which hold the radios' current state. GetCommittedDisplayStyle reads the
  // control values instead.
  return DisplayStyle(BlockValue(m_inchesRadio->GetValueFromUIDataBlk()),
                      BlockValue(m_mmRadio->GetValueFromUIDataBlk()));
}

int PFTrimmerWndMN::GetCommittedDisplayStyle() const {
  if (!m_inchesRadio || !m_mmRadio) return -1;
  return DisplayStyle(BlockValue(m_inchesRadio->GetValueFromControl()), BlockValue(m_mmRadio->GetValueFromControl()));
}

void PFTrimmerWndMN::SetCancelRestoreValue() {
  // The fields and the steppers each take their own snapshot. A missing control is skipped.
  for (PFTrimmerTextEditCtrlMN* field : {m_inchField, m_mmField}) {
    if (field) field->setCancelRestoreValue();
  }
  for (PFTrimmerLittleArrowControlMN* stepper : {m_inchStepper, m_mmStepper}) {
    if (stepper) stepper->setCancelRestoreValue();
  }
}

void PFTrimmerWndMN::RestoreCancelValues() {
  for (PFTrimmerTextEditCtrlMN* field : {m_inchField, m_mmField}) {
    // Puts back each snapshot taken by SetCancelRestoreValue. A control whose snapshot is empty is
    // left unchanged.
    if (field) field->restoreCtrlValue();
  }
  for (PFTrimmerLittleArrowControlMN* stepper : {m_inchStepper, m_mmStepper}) {
    if (stepper) stepper->restoreCtrlValue();
  }
}
