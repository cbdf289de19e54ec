// Minimal control kinds for exercising the base classes: a two-state
// control that applies its hide and disable tables the way the check box
// does (old value in the UI block, new value in the view), and a text
// control. Both record the operations the base sends them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "PDEClassLibFeatures.h"
#include "Preferences/Preferences.h"
#include "Printing/PrintSettings.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"

namespace pde::test {

// Base for both test controls. Each overridden hook appends "name.hook" to the shared log, so a
// test can check which calls the base class makes and in what order. For example, a control named
// "box" logs "box.Open".
class RecordingControl : public BaseControlMNFeatures {
 public:
  // Shared with the test and not owned; while it is null nothing is recorded, but updates is still
  // counted.
  std::vector<std::string>* log = nullptr;
  std::string name;
  int updates = 0;
  // Open returns this value, so a test can make opening succeed or fail.
  int openResult = 0;

  int Update() override {
    ++updates;
    Record("Update");
    return 0;
  }
  int Open() override {
    Record("Open");
    return openResult;
  }
  bool SetControlValueToUI() override {
    Record("SetControlValueToUI");
    return true;
  }
  bool SimulationUIEventHandler() override {
    Record("Simulation");
    return BaseControlMNFeatures::SimulationUIEventHandler();
  }
  // Logs whether a PPD was passed in, so a test can tell a null PPD call from a real one.
  int ConstrainPanelControlFromPPD(ppd_file_t* ppd) override {
    Record(ppd ? "Constrain(ppd)" : "Constrain(null)");
    return 0;
  }

 protected:
  void Record(const std::string& what) {
    if (log) log->push_back(name + "." + what);
  }
};

// Value 0 or 1 in 4-byte blocks, as the check box keeps it.
class TwoStateControl : public RecordingControl {
 public:
  // The data blocks are not allocated here. Until InitializeCtrl runs, GetValueFromUI returns null
  // and SetControlValueToUI returns false.
  TwoStateControl(platform::Button* view, const CheckBoxIniData* ini, const CtrlConstrainInfo* constrain,
                  const CtrlAccessInfo* access, std::string_view user)
      : ini_(ini) {
    CreateControl(view);
    SetTables(constrain, access, user);
    ctrlDataSize = 4;
  }

  // Runs the base initialisation first, then gives both the data block and the UI block 4 bytes.
  // It returns true whatever the base returned.
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override {
    BaseControlMNFeatures::InitializeCtrl(bundle, ppd);
    ctrlDataBlkPtr.allocate(4);
    ctrlUIDataBlkPtr.allocate(4);
    return true;
  }
  // Copies the view's current state into the UI block and returns that block. This is how the
  // block comes to hold the "old value" that the constrain methods compare against.
  void* GetValueFromUI() override {
    if (!ctrlUIDataBlkPtr || !ControlPtr) return nullptr;
    ctrlUIDataBlkPtr.setIntValue(ControlPtr->intValue());
    return ctrlUIDataBlkPtr.get();
  }
  // Logs before checking the block, so the log shows the call even when it returns false.
  bool SetControlValueToUI() override {
    RecordingControl::SetControlValueToUI();
    if (!ctrlDataBlkPtr || !ControlPtr) return false;
    ControlPtr->setIntValue(ctrlDataBlkPtr.intValue());
    return true;
  }
  // The size argument is ignored; exactly 4 bytes are read from value as an unsigned state.
  bool SetExternalValueToUI(const void* value, std::uint32_t) override {
    if (!ControlPtr || !value) return false;
    ControlPtr->setIntValue(*static_cast<const std::uint32_t*>(value));
    return true;
  }
  const void* GetDefaultDataBlk() const override { return ini_ ? &ini_->defaultData : nullptr; }
  // The size is 4 when ini data is present and 0 without it, matching the pointer above.
  std::uint32_t GetDefaultDataSize() const override { return ini_ ? 4 : 0; }
  const void* GetIniDataBlk() const override { return ini_ ? &ini_->iniData : nullptr; }
  std::uint32_t GetIniDataSize() const override { return ini_ ? 4 : 0; }
  // Writes the state in decimal, for example 1 becomes "1". snprintf cuts the text to the buffer
  // size.
  bool ConvertToPreferenceString(PreferenceBuffer& buffer) override {
    std::snprintf(buffer.data(), buffer.size(), "%d", ctrlDataBlkPtr.intValue());
    return true;
  }
  // atoi gives 0 for text that is not a number, so such a preference reads as the off state.
  bool ConvertFromPreferenceString(const char* text) override {
    ctrlDataBlkPtr.setIntValue(std::atoi(text));
    return true;
  }
  bool ConvertToTickectData(TicketBuffer& buffer) override {
    std::snprintf(buffer.data(), buffer.size(), "%d", ctrlDataBlkPtr.intValue());
    return true;
  }
  bool GetValueToPreset() override;

  // Old value: the UI block; new value: the view.
  int DoControlHideConstrain() override {
    // Nothing is done, and 0 is returned, without a constraint table or a UI block.
    if (!ctrlConstrainControlArray || !ctrlUIDataBlkPtr) return 0;
    const int before = ctrlUIDataBlkPtr.intValue(), now = ControlPtr->intValue();
    if (before == now) return 0;
    // Hides the list for the new value, then shows the list for the old one. For example, going
    // from 0 to 1 hides hideTable.listFor(1) and then shows hideTable.listFor(0). A negative old
    // value skips the show step.
    HideControlConstrains(ctrlConstrainControlArray->hideTable.listFor(now));
    if (before >= 0) ShowControlConstrains(ctrlConstrainControlArray->hideTable.listFor(before));
    return 1;
  }
  int DoControlConstrain() override {
    if (!ctrlConstrainControlArray || !ctrlUIDataBlkPtr) return 0;
    const int before = ctrlUIDataBlkPtr.intValue(), now = ControlPtr->intValue();
    if (before == now) return 0;
    // Same order as the hide pass, but using the disable table: disable for the new value, then
    // enable for the old one.
    DisableControlConstrains(ctrlConstrainControlArray->disableTable.listFor(now));
    if (before >= 0) EnableControlConstrains(ctrlConstrainControlArray->disableTable.listFor(before));
    return 1;
  }
  // After the base handler runs, the UI block is refreshed from the view. The next constrain pass
  // then sees the view's value as the old one and returns 0 until the view changes.
  bool SimulationUIEventHandler() override {
    RecordingControl::SimulationUIEventHandler();
    GetValueFromUI();
    return true;
  }

  // These accessors reach the blocks directly, bypassing the view, so tests can set up states the
  // UI never produced.
  std::int32_t dataValue() const { return ctrlDataBlkPtr.intValue(); }
  void setDataValue(std::int32_t value) { ctrlDataBlkPtr.setIntValue(value); }
  std::uint32_t dataSize() const { return ctrlDataSize; }
  void setUIValue(std::int32_t value) { ctrlUIDataBlkPtr.setIntValue(value); }
  // After this, SetControlValueToUI returns false because the data block is gone.
  void dropDataBlock() { ctrlDataBlkPtr.release(); }

 private:
  const CheckBoxIniData* ini_;
};

// Text in 256-byte blocks.
class TextControl : public RecordingControl {
 public:
  // No constraint table is given. Unlike TwoStateControl, the block size is set in InitializeCtrl
  // rather than here.
  TextControl(platform::TextField* view, const TextEditIniData* ini, const CtrlAccessInfo* access,
              std::string_view user, bool sendEmpty = false)
      : ini_(ini), sendEmpty_(sendEmpty) {
    CreateControl(view);
    SetTables(nullptr, access, user);
  }
  bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd) override {
    BaseControlMNFeatures::InitializeCtrl(bundle, ppd);
    ctrlDataBlkPtr.allocate(kTextBlockSize);
    ctrlUIDataBlkPtr.allocate(kTextBlockSize);
    ctrlDataSize = kTextBlockSize;
    return true;
  }
  const void* GetDefaultDataBlk() const override { return ini_ ? ini_->defaultData : nullptr; }
  // The length of the default text up to its NUL, capped at kTextBlockSize. For example, a default
  // of "abc" gives 3.
  std::uint32_t GetDefaultDataSize() const override {
    return ini_ ? static_cast<std::uint32_t>(strnlen(ini_->defaultData, kTextBlockSize)) : 0;
  }
  bool ConvertToPreferenceString(PreferenceBuffer& buffer) override {
    // The copy into std::string gives %s a NUL-terminated string; snprintf still cuts it to the
    // buffer size.
    std::snprintf(buffer.data(), buffer.size(), "%s", std::string(ctrlDataBlkPtr.text()).c_str());
    return true;
  }
  bool ConvertFromPreferenceString(const char* text) override {
    ctrlDataBlkPtr.setText(text);
    return true;
  }
  bool ConvertToTickectData(TicketBuffer& buffer) override {
    std::snprintf(buffer.data(), buffer.size(), "%s", std::string(ctrlDataBlkPtr.text()).c_str());
    return true;
  }
  // Answers with the constructor's sendEmpty flag, which is false unless the test asks otherwise.
  bool IsOutputNullToTicket() override { return sendEmpty_; }

  std::string text() const { return std::string(ctrlDataBlkPtr.text()); }
  void setText(std::string_view text) { ctrlDataBlkPtr.setText(text); }

 private:
  const TextEditIniData* ini_;
  bool sendEmpty_;
};

// Reads this control's ticket key from the parent panel's current print settings and stores it
// through atoi. It returns false, leaving the data block untouched, when the panel, the settings,
// the access info or the key is missing, or when the lookup fails.
inline bool TwoStateControl::GetValueToPreset() {
  BasePrintPanelMNFeatures* panel = GetParenetPanel();
  if (!panel || !panel->GetCurrentPMPrintSettings() || !ctrlDataAccessInfoPtr || !ctrlDataAccessInfoPtr->ticketKey) {
    return false;
  }
  std::string value;
  if (platform::PMPrintSettingsGetValue(panel->GetCurrentPMPrintSettings(), ctrlDataAccessInfoPtr->ticketKey, &value) !=
      platform::kPMNoError) {
    return false;
  }
  ctrlDataBlkPtr.setIntValue(std::atoi(value.c_str()));
  return true;
}

}  // namespace pde::test
