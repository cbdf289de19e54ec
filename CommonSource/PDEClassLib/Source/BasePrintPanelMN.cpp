// The panel base: registries, print context and the panel-wide operations.
#include "BasePrintPanelMN.h"

#include "Host/PDEInterface.h"
#include "Preferences/Preferences.h"
#include "PrintSessionHelpers.h"
#include "Toolkit/Control.h"

namespace pde::QRK_PDE_NAMESPACE {

// Only the callback is kept here. The registries stay disengaged until CreatePanel, so before then
// every RunTimeAdd call answers 0 without registering and every fan-out operation does nothing.
BasePrintPanelMN::BasePrintPanelMN(platform::PDEPlugInCallback* callback) : m_pPDECallbackObj(callback) {}

BasePrintPanelMN::~BasePrintPanelMN() = default;

void BasePrintPanelMN::CreatePanel(platform::Window* window) {
  // emplace replaces any existing registry with an empty one. A second CreatePanel therefore
  // forgets earlier registrations, and the counters below go back to 0 with them.
  fCtrlGroupArray.emplace();
  fCtrlInstallableGroupArray.emplace();
  fWindowGroupArray.emplace();
  AllGroupNameStrArray.emplace();
  GeneralGroupOptionArray.emplace();
  windowRef = window;
  pParentPane = nullptr;
  pdeBundleRef = nullptr;
  // After this, GetCurrentPrinterString answers null until SetCurrentPrintSettings or
  // SetCurrentPrinterString builds the identifier again.
  currentPrintString.reset();
  currentPrintSession = nullptr;
  m_pSettings = nullptr;
  m_ptCurrentPPD = nullptr;
  _control_num_item = 0;
  _installableControl_num_item = 0;
  _parentPane_num_item = 0;
  isRegistPrintEvent = false;
}

// All four pointers are stored before the identifier is tried, so on failure the context is still
// replaced. The printer string is then engaged but empty rather than null.
bool BasePrintPanelMN::SetCurrentPrintSettings(platform::PrintSettings* settings, ppd_file_t* andPPD,
                                               platform::PDEPlugInCallback* andCallbackObj,
                                               platform::PrintSession* withPrintSession) {
  m_pSettings = settings;
  m_ptCurrentPPD = andPPD;
  m_pPDECallbackObj = andCallbackObj;
  currentPrintSession = withPrintSession;
  currentPrintString.emplace();
  if (SetPrinterString(withPrintSession, &*currentPrintString) != 0) {
    currentPrintString->clear();
    return false;
  }
  // Children are reached only once this panel's identifier was built. The first child answering
  // false ends the walk, so later children keep their previous context.
  bool all = true;
  if (fWindowGroupArray) {
    for (BasePrintPanelMN* window : *fWindowGroupArray) {
      if (!window->SetCurrentPrintSettings(settings, andPPD, andCallbackObj, withPrintSession)) {
        all = false;
        break;
      }
    }
  }
  return all;
}

// This works like SetCurrentPrintSettings but touches only the session and identifier, and it
// returns at the first child that answers false.
bool BasePrintPanelMN::SetCurrentPrinterString(platform::PrintSession* session) {
  currentPrintSession = session;
  currentPrintString.emplace();
  if (SetPrinterString(session, &*currentPrintString) != 0) {
    currentPrintString->clear();
    return false;
  }
  if (fWindowGroupArray) {
    for (BasePrintPanelMN* window : *fWindowGroupArray) {
      if (!window->SetCurrentPrinterString(session)) return false;
    }
  }
  return true;
}

// The lookup climbs parent links set by RunTimeAddNewWindow until some panel has a context. A
// top-level panel without one answers null.
PanelContext* BasePrintPanelMN::GetPanelContext() const {
  if (panelContext) return panelContext;
  return pParentPane ? pParentPane->GetPanelContext() : nullptr;
}

const std::string* BasePrintPanelMN::GetCurrentPrinterString() const {
  return currentPrintString ? &*currentPrintString : nullptr;
}

// The answer needs a session to be set, but the PPD itself comes from the callback object, not
// from m_ptCurrentPPD.
ppd_file_t* BasePrintPanelMN::GetPPDRefFromCurrentPrintSession() const {
  if (!currentPrintSession || !m_pPDECallbackObj) return nullptr;
  return m_pPDECallbackObj->ppdFile();
}

void BasePrintPanelMN::SetxppdPtr(XppdMultimap* multimap) {
  xppd = multimap;
  if (fWindowGroupArray) {
    for (BasePrintPanelMN* window : *fWindowGroupArray) window->SetxppdPtr(multimap);
  }
}

// The answer is the new entry's index: the first control registered gets 0 and the second gets 1.
// A missing registry or a null control also gives 0, so 0 alone does not show that the control was
// registered.
int BasePrintPanelMN::RunTimeAddNewControl(BaseControlMN* control) {
  if (!fCtrlGroupArray || !control) return 0;
  control->SetParenetPanel(this);
  fCtrlGroupArray->push_back(control);
  return _control_num_item++;
}

int BasePrintPanelMN::RunTimeAddNewInstallableControl(BaseControlMN* control) {
  if (!fCtrlInstallableGroupArray || !control) return 0;
  control->SetParenetPanel(this);
  fCtrlInstallableGroupArray->push_back(control);
  return _installableControl_num_item++;
}

int BasePrintPanelMN::RunTimeAddNewWindow(BasePrintPanelMN* window) {
  if (!fWindowGroupArray || !window) return 0;
  // The parent link lets the child's GetPanelContext fall back to this panel.
  window->SetParenetPane(this);
  fWindowGroupArray->push_back(window);
  return _parentPane_num_item++;
}

// The search order is ordinary controls, then installable ones, then each child window
// depth-first. Controls without a view are never matched.
BaseControlMN* BasePrintPanelMN::GetPanelControl(const CtrlID* id) const {
  if (!id) return nullptr;
  for (const auto* registry : {&fCtrlGroupArray, &fCtrlInstallableGroupArray}) {
    if (!*registry) continue;
    for (BaseControlMN* control : **registry) {
      const platform::Control* view = control->GetControlPtr();
      if (view && view->tag() == *id) return control;
    }
  }
  if (fWindowGroupArray) {
    for (BasePrintPanelMN* window : *fWindowGroupArray) {
      if (BaseControlMN* found = window->GetPanelControl(id)) return found;
    }
  }
  return nullptr;
}

template <class Op>
void BasePrintPanelMN::ForEachControl(Op&& op) const {
  if (!fCtrlGroupArray) return;
  for (BaseControlMN* control : *fCtrlGroupArray) op(*control);
}

template <class Op>
void BasePrintPanelMN::ForEachInstallableControl(Op&& op) const {
  if (!fCtrlInstallableGroupArray) return;
  for (BaseControlMN* control : *fCtrlInstallableGroupArray) op(*control);
}

// Most base operations answer 0, so every child is visited. A child answering non-zero stops the
// walk before the windows registered after it.
template <class Op>
void BasePrintPanelMN::ForEachWindowUntilNonZero(Op&& op) const {
  if (!fWindowGroupArray) return;
  for (BasePrintPanelMN* window : *fWindowGroupArray) {
    if (op(*window) != 0) return;
  }
}

// The table name is set only on the first call that finds it unset. Controls are initialized
// before their actions are attached, and child windows are initialized after both steps.
int BasePrintPanelMN::InitializeUserPane(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  if (!LocalizeTableName) LocalizeTableName = LocalizeTableNameFromPPD(withPPD);
  pdeBundleRef = bundle;
  InitializeUserPaneControl(bundle, withPPD);
  SetControlEventHandler();
  InitilaizeChildWindow(bundle, withPPD);
  // In the base class this answer is always 0, since ConstrainPanelControlFromPPD ignores the
  // controls' results.
  return ConstrainPanelControlFromPPD(withPPD);
}

int BasePrintPanelMN::InitializeUserPaneControl(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  ForEachControl([&](BaseControlMN& c) { c.InitializeCtrl(bundle, withPPD); });
  return 0;
}

int BasePrintPanelMN::InitilaizeChildWindow(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  // A child's non-zero answer stops the later children, but that answer is dropped here and 0 is
  // returned regardless.
  ForEachWindowUntilNonZero([&](BasePrintPanelMN& w) { return w.InitializeUserPane(bundle, withPPD); });
  return 0;
}

int BasePrintPanelMN::SetControlEventHandler() {
  ForEachControl([](BaseControlMN& c) { c.setTargetandAction(); });
  return 0;
}

// Each control is re-initialized and then has its status reset. Child windows are not reached.
int BasePrintPanelMN::ReInitializeUserPaneControl(const platform::Bundle* bundle, ppd_file_t* withPPD) {
  ForEachControl([&](BaseControlMN& c) {
    c.ReInitializeCtrl(bundle, withPPD);
    c.ResetStatus();
  });
  return 0;
}

// Controls open first, in registration order, and then the child windows.
int BasePrintPanelMN::Open() {
  ForEachControl([](BaseControlMN& c) { c.Open(); });
  ForEachWindowUntilNonZero([](BasePrintPanelMN& w) { return w.Open(); });
  return 0;
}

int BasePrintPanelMN::Close() {
  ForEachControl([](BaseControlMN& c) { c.Close(); });
  ForEachWindowUntilNonZero([](BasePrintPanelMN& w) { return w.Close(); });
  return 0;
}

// Each control and then each child window adds to the same dictionary and order array, so entries
// appear in registration order.
int BasePrintPanelMN::GetSummaryText(platform::PlistDictionary* dictionary, platform::PlistArray* orderArray) {
  ForEachControl([&](BaseControlMN& c) { c.GetSummaryText(dictionary, orderArray); });
  ForEachWindowUntilNonZero([&](BasePrintPanelMN& w) { return w.GetSummaryText(dictionary, orderArray); });
  return 0;
}

int BasePrintPanelMN::SetUIDataToIniData() {
  ForEachControl([](BaseControlMN& c) { c.SetUIValueToIniData(); });
  ForEachWindowUntilNonZero([](BasePrintPanelMN& w) { return w.SetUIDataToIniData(); });
  return 0;
}

// Each control gets its default and its simulated event in one step. Child windows are not
// reached.
int BasePrintPanelMN::SetDefaultValueToUI() {
  ForEachControl([](BaseControlMN& c) {
    c.SetDefaultValueToUI();
    c.SimulationUIEventHandler();
  });
  return 0;
}

int BasePrintPanelMN::SetCurrentValueToUI() {
  // All views first, then the constraints, so that every control's
  // constraints see the other controls' new values.
  ForEachControl([](BaseControlMN& c) { c.SetControlValueToUI(); });
  ForEachControl([](BaseControlMN& c) { c.SimulationUIEventHandler(); });
  ForEachWindowUntilNonZero([](BasePrintPanelMN& w) { return w.SetCurrentValueToUI(); });
  return 0;
}

// Controls whose GetValueFromUI answers false keep the value they already hold.
int BasePrintPanelMN::SetValueFromUIToControl() {
  ForEachControl([](BaseControlMN& c) {
    if (c.GetValueFromUI()) c.SetValueFromUIToControl();
  });
  return 0;
}

int BasePrintPanelMN::GetValueFromPreference() {
  ForEachControl([](BaseControlMN& c) {
    if (!c.GetValueFromPreference()) c.SetControlValueToDefault();
  });
  ForEachWindowUntilNonZero([](BasePrintPanelMN& w) { return w.GetValueFromPreference(); });
  return 0;
}

bool BasePrintPanelMN::GetValueFromPreset() {
  ForEachControl([](BaseControlMN& c) {
    if (!c.GetValueToPreset()) c.SetControlValueToDefault();
  });
  // The bool is mapped so that false becomes 1, which stops the walk at the first child that
  // fails. The panel itself always answers true.
  ForEachWindowUntilNonZero([](BasePrintPanelMN& w) { return w.GetValueFromPreset() ? 0 : 1; });
  return true;
}

// Only this panel's controls are covered, not those of its child windows.
void BasePrintPanelMN::ResolveRememberedPasswords() {
  ForEachControl([](BaseControlMN& c) { c.ResolveRememberedPassword(); });
}

int BasePrintPanelMN::SetValueToPreference() {
  // Every store is attempted, and any failure is reported: the callers
  // refuse to print on a non-zero answer, so a lost preference must not be
  // hidden behind a later control's success. A password that could not be
  // remembered is the exception: the control has told the user, and the
  // job goes on without it being kept.
  int result = 0;
  // The reason is cleared first, so a run that succeeds leaves PreferenceFailure empty.
  preferenceFailure.clear();
  ForEachControl([&](BaseControlMN& c) {
    // A control that stored its value, or any password control, adds nothing to the result or the
    // reason.
    if (c.SetValueToPreference() || c.IsPasswordControl()) return;
    result = 1;
    // The first failure's reason: later writes may succeed and clear it.
    if (preferenceFailure.empty()) preferenceFailure = platform::PreferencesLastError();
  });
  ForEachWindowUntilNonZero([&](BasePrintPanelMN& w) {
    const int windowResult = w.SetValueToPreference();
    if (windowResult != 0) {
      result = 1;
      // The child's reason is adopted only when this panel noted none of its own first.
      if (preferenceFailure.empty()) preferenceFailure = w.PreferenceFailure();
    }
    return windowResult;
  });
  // This covers a failure for which no system reason was recorded. For example, if
  // PreferencesLastError gave an empty string, this generic text is used instead.
  if (result != 0 && preferenceFailure.empty()) preferenceFailure = "a value could not be converted";
  return result;
}

int BasePrintPanelMN::SetValueToTicket(platform::PrintSettings* settings, bool withParam, const ViewArray* encryptArray,
                                       std::vector<std::string>* refused) {
  // Like the preferences, every value is attempted and every refusal is
  // told: the job must not go out with a value silently missing. Captions
  // and buttons have nothing to write and no name.
  int result = 0;
  // The encrypting overload is chosen only when an encrypt list was passed.
  ForEachControl([&](BaseControlMN& c) {
    const bool written =
        encryptArray ? c.SetValueToTicket(settings, withParam, encryptArray) : c.SetValueToTicket(settings, withParam);
    const char* name = c.TicketName();
    // A control without a TicketName is never counted as refused, even when it writes nothing.
    if (written || !name) return;
    result = 1;
    if (refused) refused->emplace_back(name);
  });
  // This is a plain loop rather than ForEachWindowUntilNonZero, so every child writes even after
  // one refuses. For example, two refusing controls in one child add two names to *refused and
  // make the result 1.
  if (fWindowGroupArray) {
    for (BasePrintPanelMN* window : *fWindowGroupArray) {
      if (window->SetValueToTicket(settings, withParam, encryptArray, refused) != 0) result = 1;
    }
  }
  return result;
}

// Only the installable registry is constrained here, and each control's answer is ignored.
int BasePrintPanelMN::ConstrainPanelControlFromPPD(ppd_file_t* ppd) {
  ForEachInstallableControl([&](BaseControlMN& c) { c.ConstrainPanelControlFromPPD(ppd); });
  return 0;
}

// Only ordinary controls are updated, and child windows are not reached.
int BasePrintPanelMN::UpdateConflictsPanelControlFromPPD(ppd_file_t* ppd) {
  ForEachControl([&](BaseControlMN& c) { c.UpdateConflictsPanelControlFromPPD(ppd); });
  return 0;
}

int BasePrintPanelMN::ResetControlStatus() {
  ForEachControl([](BaseControlMN& c) {
    // Controls with no view are skipped.
    if (c.GetControlPtr()) c.ResetStatus();
  });
  ForEachWindowUntilNonZero([](BasePrintPanelMN& w) { return w.ResetControlStatus(); });
  // The constraints are applied again only when a session and the callback's PPD are both present,
  // and only after the child windows were reset.
  if (ppd_file_t* ppd = GetPPDRefFromCurrentPrintSession()) ConstrainPanelControlFromPPD(ppd);
  return 0;
}

// This is the same as ResetControlStatus except that child windows are left as they are.
int BasePrintPanelMN::ResetCurrentControlStatus() {
  ForEachControl([](BaseControlMN& c) {
    if (c.GetControlPtr()) c.ResetStatus();
  });
  if (ppd_file_t* ppd = GetPPDRefFromCurrentPrintSession()) ConstrainPanelControlFromPPD(ppd);
  return 0;
}

// After this, the fan-out helpers do nothing and the RunTimeAdd calls answer 0. The adopted
// controls and windows are still owned, and GetCurrentPrinterString answers null.
void BasePrintPanelMN::terminate() {
  fCtrlGroupArray.reset();
  fCtrlInstallableGroupArray.reset();
  fWindowGroupArray.reset();
  currentPrintString.reset();
}

}  // namespace pde::QRK_PDE_NAMESPACE
