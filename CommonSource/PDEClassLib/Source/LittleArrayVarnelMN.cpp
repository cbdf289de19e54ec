// The stepper.
#include "LittleArrayVarnelMN.h"

#include <array>
#include <cstring>

#include "NumberText.h"
#include "NumericValue.h"
#include "Toolkit/Stepper.h"

namespace pde::QRK_PDE_NAMESPACE {

using internal::kIntBlockSize;

void LittleArrayVarnelMN::LittleArrayControl(platform::Control* view, const LittleArrayIniData* IniData,
                                             const CtrlConstrainInfo* Constrain, const CtrlAccessInfo* AccessInfo,
                                             std::string_view usernamein, const char* titleStr) {
  CreateControl(view);
  littleArrayIniDataPtr = IniData;
  SetTables(Constrain, AccessInfo, usernamein);
  // Without a title, GetSummaryText adds nothing to the summary and answers 0.
  titleTextRef = titleStr ? std::optional<std::string>(titleStr) : std::nullopt;
  ctrlDataSize = kIntBlockSize;
  // Gives GetLastValue the default before any preset has been read.
  lastValue = IniData ? IniData->defaultData : 0;
}

bool LittleArrayVarnelMN::InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::InitializeCtrl(bundle, ppd);
  // The range reaches the view only when the view is a stepper (see SetRange).
  if (littleArrayIniDataPtr) SetRange(littleArrayIniDataPtr->minimum, littleArrayIniDataPtr->maximum);
  // The blocks are allocated here but not in ReInitializeCtrl, so a reinitialisation keeps the
  // value already held.
  ctrlDataBlkPtr.allocate(kIntBlockSize);
  ctrlUIDataBlkPtr.allocate(kIntBlockSize);
  return true;
}

bool LittleArrayVarnelMN::ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) {
  BaseControlMN::ReInitializeCtrl(bundle, ppd);
  // Reapplies only the range; the blocks and the value they hold stay as they are.
  if (littleArrayIniDataPtr) SetRange(littleArrayIniDataPtr->minimum, littleArrayIniDataPtr->maximum);
  return true;
}

void LittleArrayVarnelMN::SetRange(std::int32_t minimum, std::int32_t Max) {
  // For a view of another class the cast yields null, and the range is left unset without any
  // error.
  if (auto* stepper = dynamic_cast<platform::Stepper*>(ControlPtr)) {
    stepper->setMinValue(minimum);
    stepper->setMaxValue(Max);
  }
}

bool LittleArrayVarnelMN::SetControlValueToUI() {
  if (!ctrlDataBlkPtr || !ControlPtr) return false;
  ControlPtr->setIntValue(ctrlDataBlkPtr.intValue());
  return true;
}

bool LittleArrayVarnelMN::SetExternalValueToUI(const void* value, std::uint32_t) {
  if (!ControlPtr || !value) return false;
  std::int32_t number = 0;
  // Exactly four bytes are read, whatever size is passed, so the caller must supply at least four.
  // memcpy does not need the pointer to be aligned for an int32.
  std::memcpy(&number, value, sizeof number);
  ControlPtr->setIntValue(number);
  return true;
}

const void* LittleArrayVarnelMN::GetDefaultDataBlk() const {
  return littleArrayIniDataPtr ? &littleArrayIniDataPtr->defaultData : nullptr;
}
// These sizes are 4 with IniData and 0 without, in step with the null blocks answered above.
std::uint32_t LittleArrayVarnelMN::GetDefaultDataSize() const { return littleArrayIniDataPtr ? kIntBlockSize : 0; }
const void* LittleArrayVarnelMN::GetIniDataBlk() const {
  return littleArrayIniDataPtr ? &littleArrayIniDataPtr->iniData : nullptr;
}
std::uint32_t LittleArrayVarnelMN::GetIniDataSize() const { return littleArrayIniDataPtr ? kIntBlockSize : 0; }

bool LittleArrayVarnelMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
  if (littleArrayIniDataPtr) {
    const std::int32_t value = ctrlDataBlkPtr.intValue();
    // Example: with range 0..100, a value of 150 writes nothing and answers false. Without IniData
    // the check is skipped.
    if (value < littleArrayIniDataPtr->minimum || value > littleArrayIniDataPtr->maximum) return false;
  }
  return BaseControlMN::SetValueToTicket(settings, withParam);
}

bool LittleArrayVarnelMN::GetValueToPreset() {
  // A missing panel, settings, key or stored value leaves the data block, the view and the last
  // value unchanged.
  const auto value = internal::ReadTicketInt(ctrlParentPanelPtr, ctrlDataAccessInfoPtr);
  if (!value) return false;
  ctrlDataBlkPtr.setIntValue(*value);
  if (ControlPtr) ControlPtr->setIntValue(*value);
  lastValue = *value;
  return true;
}

int LittleArrayVarnelMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  if (!dictionary || !orderArray || !ctrlDataBlkPtr || !titleTextRef) return 0;
  std::array<char, 32> text{};
  // The value is shown in tenths, so 25 appears as "2.5".
  ConvertIntToFloatStr(ctrlDataBlkPtr.intValue(), text.data(), static_cast<int>(text.size()));
  (*dictionary)[*titleTextRef] = std::string(text.data());
  orderArray->push_back(*titleTextRef);
  // Answers 0 whether or not a line was added.
  return 0;
}

}  // namespace pde::QRK_PDE_NAMESPACE
