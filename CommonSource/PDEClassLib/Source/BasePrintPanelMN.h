// The base of every print dialog panel and of every window opened from a
// panel. It keeps the registries of controls and child windows, holds the
// print context (session, settings, PPD, the host's callback object, the
// current printer's identifier, the constraint multimap), and fans every
// panel-wide operation out to its controls in registration order and then
// to its child windows in registration order.
//
// Ownership: the panel owns the controls and windows handed to AdoptControl
// and AdoptWindow; the registries only point at them. Everything else (the
// window, bundle, session, settings, PPD, callback object, multimap) is
// borrowed from the host or the concrete panel.
#pragma once

#include <cups/ppd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BaseControlMN.h"
#include "ControlTables.h"
#include "PDEClassLibCopy.h"
#include "PanelContext.h"
#include "PropertyList/PropertyList.h"
#include "XppdMultimap.h"

namespace platform {
class Bundle;
class PDEPlugInCallback;
class PrintSession;
class PrintSettings;
class Window;
}  // namespace platform

namespace pde::QRK_PDE_NAMESPACE {

class BasePrintPanelMN {
 public:
  // initWithCallback: keeps the callback object; no name yet.
  explicit BasePrintPanelMN(platform::PDEPlugInCallback* callback = nullptr);
  virtual ~BasePrintPanelMN();
  BasePrintPanelMN(const BasePrintPanelMN&) = delete;
  BasePrintPanelMN& operator=(const BasePrintPanelMN&) = delete;

  // Creation and context.
  // Creates the registries, stores the window, clears the context.
  virtual void CreatePanel(platform::Window* window);
  void SetPanelControlPtr(platform::Window* window) { windowRef = window; }
  platform::Window* GetPanelControlPtr() const { return windowRef; }
  void SetParenetPane(BasePrintPanelMN* parent) { pParentPane = parent; }
  BasePrintPanelMN* GetParentWnd() const { return pParentPane; }
  const platform::Bundle* GetPDEBundleRef() const { return pdeBundleRef; }
  std::optional<std::vector<std::string>>& getGroupNameStrArrayRef() { return AllGroupNameStrArray; }
  std::optional<std::vector<BaseControlMN*>>& getCtrlGroupArrayRef() { return fCtrlGroupArray; }
  const std::string& GetPDEName() const { return thePDEName; }

  // Stores settings, PPD, callback and session, rebuilds the printer
  // identifier and passes all four to every child window. False when the
  // identifier cannot be had (the printer string stays empty) or a child
  // window answers false.
  virtual bool SetCurrentPrintSettings(platform::PrintSettings* settings, ppd_file_t* andPPD,
                                       platform::PDEPlugInCallback* andCallbackObj,
                                       platform::PrintSession* withPrintSession);
  // The same for the session and printer identifier alone.
  virtual bool SetCurrentPrinterString(platform::PrintSession* session);
  void SetCurrentPrintSession(platform::PrintSession* session) { currentPrintSession = session; }
  platform::PrintSession* GetCurrentPrintSession() const { return currentPrintSession; }
  // The printer identifier; null before it was first built or after terminate.
  virtual const std::string* GetCurrentPrinterString() const;
  void SetCurrentPMPrintSettings(platform::PrintSettings* settings) { m_pSettings = settings; }
  platform::PrintSettings* GetCurrentPMPrintSettings() const { return m_pSettings; }
  void SetCurrentPPD(ppd_file_t* ppd) { m_ptCurrentPPD = ppd; }
  ppd_file_t* GetCurrentPPD() const { return m_ptCurrentPPD; }
  void SetCurrentPDECallbackObj(platform::PDEPlugInCallback* callback) { m_pPDECallbackObj = callback; }
  platform::PDEPlugInCallback* GetCurrentPDECallbackObj() const { return m_pPDECallbackObj; }
  // Null without a session; else the callback object's PPD.
  ppd_file_t* GetPPDRefFromCurrentPrintSession() const;
  XppdMultimap* Getxppd() const { return xppd; }
  // Stores the multimap and passes it to every child window.
  void SetxppdPtr(XppdMultimap* multimap);
  virtual const platform::PlistArray* GetPrinterSupporttedListRef() { return nullptr; }
  virtual BasePrintPanelMN* GetErrMsgPanel() { return nullptr; }
  const std::optional<std::string>& GetLocalizeTableName() const { return LocalizeTableName; }

  // The context the panel was handed (see PanelContext.h); a child window
  // without one of its own answers its parent's. Null when none was.
  void SetPanelContext(PanelContext* context) { panelContext = context; }
  PanelContext* GetPanelContext() const;
  // The context as the narrow interface C, or null.
  template <class C>
  C* GetPanelContextAs() const {
    return dynamic_cast<C*>(GetPanelContext());
  }

  // Ownership of controls and windows; answers the object for convenience.
  template <class T>
  T* AdoptControl(std::unique_ptr<T> control) {
    T* raw = control.get();
    ownedControls_.push_back(std::move(control));
    return raw;
  }
  template <class T>
  T* AdoptWindow(std::unique_ptr<T> window) {
    T* raw = window.get();
    ownedWindows_.push_back(std::move(window));
    return raw;
  }

  // Registries: the entry's index (the count before adding), or 0 without
  // registering when the registry does not exist.
  int RunTimeAddNewControl(BaseControlMN* control);
  int RunTimeAddNewInstallableControl(BaseControlMN* control);
  int RunTimeAddNewWindow(BasePrintPanelMN* window);
  // The first ordinary control whose view has the tag, else the first
  // installable one, else the first found by a child window; null when none.
  BaseControlMN* GetPanelControl(const CtrlID* id) const;

  // Panel-wide operations (controls first, then child windows).
  // Table name, bundle, controls' set-up and actions, child windows, then
  // the installable controls' PPD constraints, whose result is the answer.
  virtual int InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD);
  virtual int InitializeUserPaneControl(const platform::Bundle* bundle, ppd_file_t* withPPD);
  virtual int InitilaizeChildWindow(const platform::Bundle* bundle, ppd_file_t* withPPD);
  virtual int SetControlEventHandler();
  virtual int ReInitializeUserPaneControl(const platform::Bundle* bundle, ppd_file_t* withPPD);
  virtual int Open();
  virtual int Close();
  virtual int GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray);
  virtual int SetUIDataToIniData();
  virtual int SetDefaultValueToUI();
  virtual int SetCurrentValueToUI();
  virtual int SetValueFromUIToControl();
  // Controls without a stored preference go to their default.
  virtual int GetValueFromPreference();
  // Controls without a value in the print settings go to their default.
  virtual bool GetValueFromPreset();
  // 1 when a store failed (see BasePrintPanelMN.cpp), else 0.
  virtual int SetValueToPreference();
  // Reads the remembered passwords of the controls (not of the windows)
  // that are still to be read: before a window shows them.
  void ResolveRememberedPasswords();
  // Why the last SetValueToPreference failed (the first failure, with the
  // system's reason); empty after one that succeeded.
  const std::string& PreferenceFailure() const { return preferenceFailure; }
  // Notes why a store of the panel's own failed, when none is noted yet.
  void NotePreferenceFailure(std::string why) {
    if (preferenceFailure.empty()) preferenceFailure = std::move(why);
  }
  // Every control writes its value (scrambled when its view is in
  // encryptArray), then every child window. 0 when every control with a
  // value to write (a TicketName) wrote it; else 1, and the names of those
  // that refused are added to *refused when given.
  virtual int SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                               std::vector<std::string>* refused);
  int SetValueToTicket(platform::PrintSettings* settings, bool withParam) {
    return SetValueToTicket(settings, withParam, nullptr, nullptr);
  }
  int SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray) {
    return SetValueToTicket(settings, withParam, encryptArray, nullptr);
  }
  virtual int ConstrainPanelControlFromPPD(ppd_file_t* ppd);
  virtual int UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd);
  // Counters of every control back to 0, then the PPD's constraints again.
  virtual int ResetControlStatus();
  virtual int ResetCurrentControlStatus();

  // Print dialog panel protocol defaults.
  virtual void willShow() {}
  virtual bool shouldHide() { return true; }
  // Drops the registries and the printer string (the controls stay owned).
  virtual void terminate();

 protected:
  template <class Op>
  void ForEachControl(Op&& op) const;
  template <class Op>
  void ForEachInstallableControl(Op&& op) const;
  // Calls op on each child window until one answers non-zero.
  template <class Op>
  void ForEachWindowUntilNonZero(Op&& op) const;

  std::string thePDEName;
  std::optional<std::string> currentPrintString;
  std::optional<std::vector<BaseControlMN*>> fCtrlGroupArray;
  std::optional<std::vector<BaseControlMN*>> fCtrlInstallableGroupArray;
  std::optional<std::vector<BasePrintPanelMN*>> fWindowGroupArray;
  std::optional<std::vector<std::string>> AllGroupNameStrArray;
  std::optional<std::vector<ppd_option_t*>> GeneralGroupOptionArray;
  BasePrintPanelMN* pParentPane = nullptr;
  platform::Window* windowRef = nullptr;
  const platform::Bundle* pdeBundleRef = nullptr;
  std::int32_t _control_num_item = 0;
  std::int32_t _installableControl_num_item = 0;
  std::int32_t _parentPane_num_item = 0;
  platform::PrintSession* currentPrintSession = nullptr;
  XppdMultimap* xppd = nullptr;
  bool isRegistPrintEvent = false;
  platform::PrintSettings* m_pSettings = nullptr;
  ppd_file_t* m_ptCurrentPPD = nullptr;
  platform::PDEPlugInCallback* m_pPDECallbackObj = nullptr;
  std::optional<std::string> LocalizeTableName;
  PanelContext* panelContext = nullptr;

 private:
  std::vector<std::unique_ptr<BaseControlMN>> ownedControls_;
  std::vector<std::unique_ptr<BasePrintPanelMN>> ownedWindows_;
  std::string preferenceFailure;
};

template <class C>
C* BaseControlMN::GetPanelContextAs() const {
  return ctrlParentPanelPtr ? ctrlParentPanelPtr->GetPanelContextAs<C>() : nullptr;
}

}  // namespace pde::QRK_PDE_NAMESPACE
