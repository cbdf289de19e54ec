// The abstract wrapper of one dialog control: a view of the panel's window,
// the control's description tables, and its value in two raw blocks (the
// data block holds the committed value, the UI block the value last read
// from the view). It moves the value between the view, the preferences, the
// print settings and presets, and applies the table-driven constraints to
// other controls. The concrete kinds override what their kind needs; the
// panel drives every control through these operations only.
//
// Failures are answers (false, 0 or null), never exceptions: a missing
// table, block or view makes an operation a no-operation.
#pragma once

#include <cups/ppd.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ControlTables.h"
#include "PDEChoiceArray.h"
#include "PDEClassLibCopy.h"
#include "PropertyList/PropertyList.h"
#include "RawBlock.h"

namespace platform {
class Bundle;
class Control;
class PrintSettings;
class View;
}  // namespace platform

namespace pde::QRK_PDE_NAMESPACE {

class BasePrintPanelMN;

// The buffers the conversions fill: a preference text of at most 254 bytes
// and a print-settings text of at most 255, each NUL-terminated.
using PreferenceBuffer = std::array<char, 255>;
using TicketBuffer = std::array<char, 256>;

// Views whose controls write their value in the scrambled form.
using ViewArray = std::vector<const platform::View*>;

class BaseControlMN {
 public:
  BaseControlMN();
  virtual ~BaseControlMN();
  BaseControlMN(const BaseControlMN&) = delete;
  BaseControlMN& operator=(const BaseControlMN&) = delete;

  // Creation and set-up.
  // Clears counters, size, blocks and tables, stores the view, group -1.
  virtual void CreateControl(platform::Control* view);
  virtual void SetControlPtr(platform::Control* view) { ControlPtr = view; }
  virtual platform::Control* GetControlPtr() const { return ControlPtr; }
  virtual void SetParenetPanel(BasePrintPanelMN* panel) { ctrlParentPanelPtr = panel; }
  BasePrintPanelMN* GetParenetPanel() const { return ctrlParentPanelPtr; }
  // The context of the panel the control is registered with, as the narrow
  // interface C (see PanelContext.h); null without one.
  template <class C>
  C* GetPanelContextAs() const;
  // Makes this control the view's target, with RequestControlAction as action.
  virtual void setTargetandAction();
  // Takes the localisation table name from the PPD's QRLocalizableFileIndex
  // ("Localizable" + value); always true.
  virtual bool InitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd);
  virtual bool ReInitializeCtrl(const platform::Bundle* bundle, ppd_file_t* ppd);
  virtual int Open() { return 0; }
  virtual int Close() { return 0; }

  // Value movement. Block pointers are null while a block is missing.
  virtual void* GetValueFromUI() { return nullptr; }
  virtual void* GetValueFromControl() { return nullptr; }
  virtual void* GetValueFromUIDataBlk() { return ctrlUIDataBlkPtr.get(); }
  virtual void* GetControlBlkPtr() { return ctrlDataBlkPtr.get(); }
  // Copies ctrlDataSize bytes (at most a block's size) from UI to data block.
  virtual void SetValueFromUIToControl();
  virtual bool SetControlValueToUI() { return true; }
  // Data block = default block; ctrlDataSize = its size.
  virtual bool SetControlValueToDefault();
  // Shows the default through SetExternalValueToUI.
  virtual bool SetDefaultValueToUI();
  // UI block = initial block; ctrlDataSize = its size.
  virtual bool SetUIValueToIniData();
  virtual bool SetExternalValueToUI(const void* value, std::uint32_t size);
  // Value type 0: text of size bytes; 2: one 32-bit integer; others: nothing.
  virtual bool setExternalValueToData(const void* value, std::uint32_t size, int valueType);
  virtual bool SetControlData(const void* value);
  virtual const void* GetDefaultDataBlk() const { return nullptr; }
  virtual std::uint32_t GetDefaultDataSize() const { return 0; }
  virtual const void* GetIniDataBlk() const { return nullptr; }
  virtual std::uint32_t GetIniDataSize() const { return 0; }
  virtual std::uint32_t GetDataBlkSize() const { return ctrlDataSize; }
  virtual void setDataBlkSize(std::uint32_t size) { ctrlDataSize = size; }

  // Conversions, overridden by each kind; the defaults write nothing.
  virtual bool ConvertToPreferenceString(PreferenceBuffer& buffer);
  virtual bool ConvertFromPreferenceString(const char* text);
  virtual bool ConvertToTickectData(TicketBuffer& buffer);

  // Storage. A password control reads its remembered value lazily:
  // GetValueFromPreference only notes that one may be kept, and the store is
  // asked when the value is needed (ResolveRememberedPassword); its
  // SetValueToPreference keeps only a password that changed (see
  // RememberPassword), and one never read nor typed is left alone.
  virtual bool SetValueToPreference();
  virtual bool GetValueFromPreference();
  // Reads the remembered password now when it is still to be read: for
  // the window that shows it, the summary, the print-time checks and the
  // job. Nothing for other controls, or when it was read already.
  void ResolveRememberedPassword();
  // Whether the job needs this password's value (its window's print type
  // is the one chosen, ...): only then is a remembered one read to write
  // the print settings.
  virtual bool NeedsRememberedValueForJob() { return !IsOutputNullToTicket(); }
  // Takes a remembered text into the control's block; false when the
  // control refuses it (the block then keeps its default).
  virtual bool TakeRememberedText(const char* text) { return ConvertFromPreferenceString(text); }
  // Plain form: the byte-string encoding when the text needs it.
  virtual bool SetValueToTicket(platform::PrintSettings* settings, bool withParam);
  // Scrambled form, for passwords.
  virtual bool SetValueToTicketWithQSPEnc(platform::PrintSettings* settings, bool withParam);
  // The scrambled form when the array holds this control's view (by tag).
  virtual bool SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray);
  virtual bool GetValueToPreset() { return false; }
  virtual bool IsOutputNullToTicket() { return false; }

  // Events and constraints.
  virtual void RequestControlAction(platform::Control* sender);
  virtual bool UIEventHandler();
  virtual bool SimulationUIEventHandler();
  virtual int DoControlUpdateConstrain();
  virtual int DoSelfUpdate() { return 0; }
  virtual int DoControlHideConstrain() { return 0; }
  virtual int DoControlConstrain() { return 0; }
  virtual int GetCurrentControlArrayNumber() { return 0; }
  virtual void HideControlConstrains(CtrlIDList list);
  virtual void ShowControlConstrains(CtrlIDList list);
  virtual void EnableControlConstrains(CtrlIDList list);
  virtual void DisableControlConstrains(CtrlIDList list);
  // The hide (or disable) table's list for the current value index.
  virtual void HideControlConstrains();
  virtual void ShowControlConstrains();
  virtual void EnableControlConstrains();
  virtual void DisableControlConstrains();
  // Counted: a control disabled by two owners stays disabled until both
  // enabled it again. The counters are not clamped.
  virtual void Enable();
  virtual void Disable();
  virtual void Show();
  virtual void Hide();
  // Show or hide the view directly, without counting.
  virtual void PPDCtrlShow();
  virtual void PPDCtrlHide();
  // Counters to 0, the view enabled and shown.
  virtual void ResetStatus();
  virtual int Update() { return 0; }
  virtual int ConstrainPanelControlFromPPD(ppd_file_t*) { return 0; }
  virtual int UpdateConflictsPanelControlFromPPD(ppd_file_t*) { return 0; }
  virtual int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray);

  // Validation: true means the value is acceptable.
  virtual bool InvalidateData() { return true; }
  virtual bool InvalidateDataAndReturnError(std::string* error);
  virtual bool InvalidateDataOnCancel() { return true; }
  virtual bool PreInvalidateData() { return true; }
  virtual bool PreInvalidateDataOnCancel() { return true; }
  virtual bool InvalidateDataOnPrintCommand();

  // PPD binding, kept for the PPD-bound kinds.
  const std::optional<PDEChoiceArray>& getPPDChoices() const { return m_paPPDChoices; }
  void setPPDChoices(std::optional<PDEChoiceArray> choices) { m_paPPDChoices = std::move(choices); }
  ppd_option_t* getPPDOptions() const { return m_ptPPDOptions; }
  void setPPDOptions(ppd_option_t* option) { m_ptPPDOptions = option; }

  // Tables and state, for the panel and the tests.
  const CtrlConstrainInfo* GetConstrainInfo() const { return ctrlConstrainControlArray; }
  const CtrlAccessInfo* GetAccessInfo() const { return ctrlDataAccessInfoPtr; }
  // The name of the value the control writes to the print settings (its
  // ticket key), by which a refusal is told; null when it writes none.
  virtual const char* TicketName() const { return ctrlDataAccessInfoPtr ? ctrlDataAccessInfoPtr->ticketKey : nullptr; }
  const std::string& GetPreferenceUser() const { return userNameinPreference; }
  const std::optional<std::string>& GetLocalizeTableName() const { return LocalizeTableName; }
  // Whether the access record has the password type: the value is
  // remembered in a protected store (RememberedPassword.h), never in the
  // preference files.
  bool IsPasswordControl() const;
  // Whether the value is a password the printer receives protected (one of
  // the contract's protected password keys): kept only in the protected
  // stores and read from them only when needed. A password-typed field of
  // an identifier (a masked user ID) is stored as its plain twin is.
  bool KeepsASecret() const;
  // Whether the last GetValueFromPreference found a text too long for the
  // control's block (and so kept none).
  bool StoredTextTooLong() const { return storedTextTooLong; }
  std::int32_t GetConstrainCount() const { return ctrlConstrainCount; }
  std::int32_t GetHideCount() const { return ctrlHideCount; }
  std::int32_t GetCtrlInWhichGroup() const { return ctrlInWhichGroup; }
  void SetCtrlInWhichGroup(std::int32_t group) { ctrlInWhichGroup = group; }

 protected:
  // Stores the tables and a copy of the preference user; for the kinds'
  // creation methods, after CreateControl.
  void SetTables(const CtrlConstrainInfo* constrain, const CtrlAccessInfo* access, std::string_view usernamein);
  // The control's preference key (printer identifier + preference name),
  // or nothing without access info, preference name, panel or printer.
  std::optional<std::string> PreferenceKey() const;
  // Drops a password found under the key in the plain preference file of
  // the control's user domain: the next write of that file leaves it out.
  void ForgetPlainPassword(const std::string& key) const;
  // Takes a stored text (a remembered password when `remembered`) into the
  // block, noting one too long for it; false when there is none or it is
  // refused.
  bool TakeStoredText(const std::optional<std::string>& text, bool remembered);
  // Sends op to every control of the list found in the panel.
  template <class Op>
  void ForEachListedControl(CtrlIDList list, Op&& op);
  // Stores the text under the ticket key, or the empty text when the
  // control sends its value empty.
  bool StoreTicketText(platform::PrintSettings* settings, const std::string& text, bool withParam);

  platform::Control* ControlPtr = nullptr;
  std::int32_t ctrlInWhichGroup = -1;
  BasePrintPanelMN* ctrlParentPanelPtr = nullptr;
  std::uint32_t ctrlDataSize = 0;
  RawBlock ctrlDataBlkPtr;
  RawBlock ctrlUIDataBlkPtr;
  bool storedTextTooLong = false;
  // A password control's remembered value: not read in this dialog, kept
  // perhaps (to be asked when needed), or read (rememberedText, nothing
  // when none is kept).
  enum class Remembered { NotRead, Pending, Read } rememberedState = Remembered::NotRead;
  std::optional<std::string> rememberedText;
  std::int32_t ctrlConstrainCount = 0;
  std::int32_t ctrlHideCount = 0;
  const CtrlConstrainInfo* ctrlConstrainControlArray = nullptr;
  const CtrlAccessInfo* ctrlDataAccessInfoPtr = nullptr;
  std::string userNameinPreference;
  std::optional<PDEChoiceArray> m_paPPDChoices;
  ppd_option_t* m_ptPPDOptions = nullptr;
  std::optional<std::string> LocalizeTableName;

 private:
  // Cleared when the control goes, so that a view action that outlives the
  // control, or a handler that destroys it, never reaches a dead object.
  std::shared_ptr<BaseControlMN*> alive_;
};

// "Localizable" followed by the PPD's QRLocalizableFileIndex value, or
// nothing when the PPD or the attribute is missing.
std::optional<std::string> LocalizeTableNameFromPPD(ppd_file_t* ppd);

}  // namespace pde::QRK_PDE_NAMESPACE
