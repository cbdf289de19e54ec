// The host's operations of a print dialog panel, written once.
#include "HostedPanelMN.h"

#include "Bundle/Bundle.h"
#include "LocalizedText.h"
#include "Toolkit/Application.h"
#include "Toolkit/View.h"

namespace pde::QRK_PDE_NAMESPACE {

HostedPanelMN::HostedPanelMN(platform::PDEPlugInCallback* callback, const platform::Bundle* bundle,
                             PanelOpenRules rules)
    : BasePrintPanelMN(callback), pluginBundleRef(bundle), openRules(rules) {}

HostedPanelMN::~HostedPanelMN() = default;

// Without a callback object there is no PPD, so SimulationOpenPDE treats the open as having no
// printer.
ppd_file_t* HostedPanelMN::HostPPD() const { return m_pPDECallbackObj ? m_pPDECallbackObj->ppdFile() : nullptr; }

platform::PrintSettings* HostedPanelMN::HostPrintSettings() const {
  return m_pPDECallbackObj ? m_pPDECallbackObj->printSettings() : nullptr;
}

bool HostedPanelMN::LoadInterfaces() {
  // The first answer is final: a failed load is never retried, and later calls return it at once.
  if (interfacesTried) return interfacesBound;
  interfacesTried = true;
  if (!pluginBundleRef) return false;
  std::string error;
  for (const std::string& name : InterfaceFiles()) {
    interfaceDocuments.push_back(platform::LoadInterfaceFromBundle(*pluginBundleRef, name, &error));
    if (!interfaceDocuments.back()) {
      // A panel without one of its files is not shown at all.
      interfaceDocuments.clear();
      interfaceProblem = name + ".ui: " + error;
      return false;
    }
  }
  // Binding is attempted only once every file has loaded.
  interfacesBound = BindInterfaces();
  if (!interfacesBound) {
    const std::vector<std::string> names = InterfaceFiles();
    interfaceProblem =
        (names.empty() ? std::string("the panel") : names.front() + ".ui") + ": its elements are missing";
  }
  return interfacesBound;
}

std::string HostedPanelMN::FileMissingAnElement() {
  const std::vector<std::string> names = InterfaceFiles();
  auto lacksView = [](const std::optional<std::vector<BaseControlMN*>>& controls) {
    if (!controls) return false;
    for (const BaseControlMN* control : *controls) {
      // A null entry or a missing array does not count as lacking a view; only a control that
      // exists but has no view does.
      if (control && !control->GetControlPtr()) return true;
    }
    return false;
  };
  if (names.empty()) return {};
  // The panel's own controls are charged to its own file, the first one.
  if (lacksView(getCtrlGroupArrayRef())) return names.front();
  if (!fWindowGroupArray) return {};
  for (BasePrintPanelMN* window : *fWindowGroupArray) {
    if (!window || !lacksView(window->getCtrlGroupArrayRef())) continue;
    // The window's own file: the one whose window it shows.
    for (std::size_t i = 0; i < interfaceDocuments.size() && i < names.size(); ++i) {
      // A document whose root window is the window's panel view is that window's file; if none
      // matches, the first file is named.
      if (interfaceDocuments[i]->rootWindow() == window->GetPanelControlPtr()) return names[i];
    }
    return names.front();
  }
  return {};
}

bool HostedPanelMN::CheckInterfaces(std::string* why) {
  if (!LoadInterfaces()) {
    // interfaceProblem is empty only when no bundle was set, because every other failure of
    // LoadInterfaces records its cause.
    if (why) *why = interfaceProblem.empty() ? "the plug-in's bundle is missing" : interfaceProblem;
    return false;
  }
  if (!EveryControlNeedsItsView()) return true;
  // The panel is created here so that its controls exist to be checked; panelCreated keeps
  // BuildPanel from creating it a second time.
  if (!panelCreated) {
    platform::View* view = PanelRootView();
    CreatePanel(view ? view->window() : nullptr);
    panelCreated = true;
  }
  const std::string file = FileMissingAnElement();
  if (file.empty()) return true;
  if (why) *why = file + ".ui: an element the panel needs is missing (a damaged or edited file)";
  return false;
}

const platform::InterfaceDocument* HostedPanelMN::Document(std::size_t index) const {
  return index < interfaceDocuments.size() ? interfaceDocuments[index].get() : nullptr;
}

platform::View* HostedPanelMN::panelView() { return LoadInterfaces() ? PanelRootView() : nullptr; }

std::string HostedPanelMN::Localized(const char* key) const {
  // A missing key or text gives kNoTranslation rather than an empty string.
  return LocalizedText(pluginBundleRef, key, LocalizeTableName).value_or(kNoTranslation);
}

std::string HostedPanelMN::panelName() {
  // The table is taken from the PPD on every call, but the title is worked out on the first call
  // and cached, so a later table change does not alter it.
  if (auto table = LocalizeTableNameFromPPD(HostPPD())) LocalizeTableName = std::move(table);
  if (!panelNameText) panelNameText = Localized(TitleKey());
  return *panelNameText;
}

bool HostedPanelMN::restoreValuesAndReturnError(std::string* error) {
  const bool done = SimulationOpenPDE();
  // *error is set whenever the open answers false.
  if (!done && error) *error = "the help book could not be registered";
  return done;
}

platform::PlistDictionary HostedPanelMN::summaryInfo() {
  WillMakeSummary();
  platform::PlistDictionary dictionary;
  platform::PlistArray order;
  GetSummaryText(&dictionary, &order);
  // The display order goes in after GetSummaryText has filled the dictionary, and it replaces any
  // entry already under that key.
  dictionary.insert_or_assign(std::string(platform::kSummaryDisplayOrderKey), platform::PlistValue(std::move(order)));
  return dictionary;
}

bool HostedPanelMN::shouldShowHelp() {
  BaseControlMN* help = HelpControl();
  // Without a help control, true lets the host show its own help.
  if (!help) return true;
  help->UIEventHandler();
  return false;
}

void HostedPanelMN::BuildPanel(ppd_file_t* ppd) {
  if (!panelCreated) {
    platform::View* view = PanelRootView();
    CreatePanel(view ? view->window() : nullptr);
    panelCreated = true;
  }
  // The status is kept for SimulationOpenPDE's answer.
  helpBookStatus = RegisterHelpBook();
  InitializeUserPane(pluginBundleRef, ppd);
}

bool HostedPanelMN::SimulationOpenPDE() {
  ppd_file_t* ppd = HostPPD();
  const bool loaded = ppd && LoadInterfaces();
  if (!ppd || !loaded) {
    // With buildOnlyOnce a failed first open clears the first-open flag, so no later open builds
    // the panel.
    if (openRules.buildOnlyOnce) bFirstInitialzePDE = false;
    // Without a printer there is nothing to show yet.
    return !ppd || !openRules.missingInterfaceFails;
  }
  const bool first = bFirstInitialzePDE;
  if (first) {
    BuildPanel(ppd);
    DidBuildPanel();
  } else if (openRules.buildOnlyOnce) {
    return true;
  }
  // A printer without an identifier keeps no preferences: every control
  // then shows its default.
  (void)SetCurrentPrintSettings(m_pPDECallbackObj->printSettings(), ppd, m_pPDECallbackObj,
                                m_pPDECallbackObj->printSession());
  if (first || openRules.resetOnEveryOpen) SetUIDataToIniData();
  // The initial data is restored before the counters are reset, and both happen before the values
  // are read.
  if (!first && openRules.resetOnEveryOpen) ResetControlStatus();
  if (openRules.valuesFromPreset) {
    GetValueFromPreset();
  } else {
    GetValueFromPreference();
  }
  SetCurrentValueToUI();
  DidShowValues(ppd);
  bFirstInitialzePDE = false;
  // For example, a first open answers helpBookStatus == 0; a reopen answers true unless
  // helpAnswerOnEveryOpen is set, in which case it gives the first build's help status again.
  return (!first && !openRules.helpAnswerOnEveryOpen) || helpBookStatus == 0;
}

void HostedPanelMN::RememberValues(const char* what) {
  // 0 means stored; any other result only posts the notice, and the job goes on.
  if (SetValueToPreference() == 0) return;
  platform::Application::shared().postNotice(std::string(what) + " were not remembered (" + PreferenceFailure() +
                                             "); the job prints with them");
}

bool HostedPanelMN::WriteTicket(platform::PrintSettings* settings, std::string* error, const ViewArray* encryptArray) {
  if (!settings) {
    if (error) *error = "no print settings";
    return false;
  }
  std::vector<std::string> refused;
  if (SetValueToTicket(settings, false, encryptArray, &refused) == 0) return true;
  if (error) {
    std::string names;
    // Refused names {"A", "B"} give the error "not written: A, B"; a refusal with no names leaves
    // "not written: ".
    for (const std::string& name : refused) names += (names.empty() ? "" : ", ") + name;
    *error = "not written: " + names;
  }
  return false;
}

}  // namespace pde::QRK_PDE_NAMESPACE
