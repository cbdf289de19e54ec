// A print dialog panel as the host drives it: the host's operations written
// once over BasePrintPanelMN, with hooks for what each panel does its own
// way (its interface files, its title, its help, how it is built and how
// it takes its values when the dialog opens again).
//
// Ownership: the panel owns the interface documents it loads; the bundle
// and the host's callback object are borrowed and outlive the panel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BasePrintPanelMN.h"
#include "Host/PDEInterface.h"
#include "Interface/InterfaceDocument.h"

namespace pde::QRK_PDE_NAMESPACE {

// How SimulationOpenPDE builds and refreshes a panel. Each panel keeps the
// order of its design; the differences are named here.
struct PanelOpenRules {
  // Interface files that cannot be loaded make the open fail (else the
  // panel opens as built, without views).
  bool missingInterfaceFails = false;
  // The panel is built at most once, on the first open: an open without a
  // printer or without interface files gives up the build, and later
  // opens leave the values as the user left them.
  bool buildOnlyOnce = false;
  // Every open restores the initial data, and a reopen resets the
  // controls' counters before the values are read.
  bool resetOnEveryOpen = false;
  // The values come from the print settings (presets); else from the
  // stored preferences.
  bool valuesFromPreset = false;
  // Every open answers whether the help book was registered; else only
  // the first one does.
  bool helpAnswerOnEveryOpen = false;
};

class HostedPanelMN : public platform::PDEPanel, public BasePrintPanelMN {
 public:
  HostedPanelMN(platform::PDEPlugInCallback* callback, const platform::Bundle* bundle, PanelOpenRules rules);
  ~HostedPanelMN() override;

  // The host's operations.
  // Loads the interface files on the first call; null when they cannot be.
  platform::View* panelView() override;
  // The title key's text in the PPD's localization table.
  std::string panelName() override;
  std::optional<std::vector<std::string>> supportedPPDOptionKeys() override { return std::nullopt; }
  void willShow() override {}
  bool shouldHide() override { return true; }
  // Builds (once) and shows the values; false (with *error) when the help
  // book could not be registered or the interface is missing.
  bool restoreValuesAndReturnError(std::string* error) override;
  void PPDOptionKeyValueDidChange(std::string_view, std::string_view) override {}
  // Every control's and window's summary with the order of the titles.
  platform::PlistDictionary summaryInfo() override;
  // The panel's help control shows the help when there is one (false);
  // else the host shows its own (true).
  bool shouldShowHelp() override;
  void terminate() override { BasePrintPanelMN::terminate(); }

  // Builds the panel on the first call and shows the current values (see
  // PanelOpenRules). False when the help book could not be registered or
  // the interface files are missing and that fails the open.
  bool SimulationOpenPDE();
  // Loads the panel's interface files once and binds the panel to them;
  // false when one is missing or does not bind.
  bool LoadInterfaces();
  // Whether the panel can be offered: every interface file loads, and (for
  // a panel whose every control needs its element) the controls, made now,
  // all found theirs. False with *why naming the file and what is wrong
  // with it (damaged, cut short, an element missing).
  bool CheckInterfaces(std::string* why);

  // Whether the next open builds the panel.
  bool isFirstInitialize() const { return bFirstInitialzePDE; }
  void setFirstInitialize(bool first) { bFirstInitialzePDE = first; }
  // The host's PPD, print settings and session; null without callback.
  ppd_file_t* HostPPD() const;
  platform::PrintSettings* HostPrintSettings() const;

  // Writes every control's and window's value to the settings (scrambled
  // for the views of encryptArray). False when there are no settings, or
  // when a value with a name was refused: *error (when given) then names
  // them.
  bool WriteTicket(platform::PrintSettings* settings, std::string* error, const ViewArray* encryptArray = nullptr);
  // Stores the values in the preferences. Settings that cannot be
  // remembered (a full disk, a read-only folder) never stop the job: the
  // user gets a notice naming `what` and the cause, and printing goes on.
  void RememberValues(const char* what);

 protected:
  // The interface files the panel loads, the panel's own first.
  virtual std::vector<std::string> InterfaceFiles() const = 0;
  // Binds the panel's outlets to the loaded documents; false when one is
  // missing.
  virtual bool BindInterfaces() = 0;
  // The panel's view from the loaded documents.
  virtual platform::View* PanelRootView() const = 0;
  // The localization key of the panel's title.
  virtual const char* TitleKey() const = 0;
  // The control that shows the panel's help page, or null.
  virtual BaseControlMN* HelpControl() const { return nullptr; }
  // Called before the summary is made, to take what the views show.
  virtual void WillMakeSummary() {}
  // Registers the plug-in's help book; 0 on success.
  virtual int RegisterHelpBook() = 0;
  // The first open's build: the panel, the help book and the controls.
  virtual void BuildPanel(ppd_file_t* ppd);
  // Whether every control the panel and its windows make must find its
  // element in the interface files (else some are optional).
  virtual bool EveryControlNeedsItsView() const { return false; }
  // After the build (whatever InitializeUserPane answered).
  virtual void DidBuildPanel() {}
  // After every open's values are shown.
  virtual void DidShowValues(ppd_file_t*) {}

  // The loaded document of InterfaceFiles()[index]; null unless every file
  // was loaded.
  const platform::InterfaceDocument* Document(std::size_t index) const;
  // The key's text in the panel's table, or the marker of a missing text.
  std::string Localized(const char* key) const;

  const platform::Bundle* pluginBundleRef;
  bool bFirstInitialzePDE = true;
  int helpBookStatus = 0;

 private:
  PanelOpenRules openRules;
  std::optional<std::string> panelNameText;
  // The interface file of a control without its element, or empty when
  // every control has one.
  std::string FileMissingAnElement();

  bool interfacesTried = false;
  bool interfacesBound = false;
  bool panelCreated = false;
  std::string interfaceProblem;
  std::vector<std::unique_ptr<platform::InterfaceDocument>> interfaceDocuments;
};

}  // namespace pde::QRK_PDE_NAMESPACE
