// The print dialog host: loads plug-in bundles, holds the dialog's context
// (printer, PPD, print settings, session, page format), gives each plug-in a
// callback object, asks it for its panels and drives them in the order a
// print dialog does: show the first panel, restore the values, let the user
// visit the other panels, show the summary, save the values, print.
#pragma once

#include <cups/ppd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Host/PDEInterface.h"
#include "Host/PPDDocument.h"
#include "Host/PlugInLoader.h"
#include "Printing/PageFormat.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"

namespace platform {

class PrintDialogHost {
 public:
  // A panel and what the host has learnt of it.
  struct PanelEntry {
    std::unique_ptr<PDEPanel> panel;
    std::size_t plugIn = 0;  // index of the plug-in that made it
    bool viewLoaded = false;
    View* view = nullptr;
    std::string name;
  };

  // A PPD choice a panel asked for, and whether the host took it.
  struct PPDChange {
    std::string option;
    std::string choice;
    bool accepted = false;
  };

  // What one run of the dialog came to.
  struct Outcome {
    bool restored = false;      // every panel took its values from the settings
    bool visitedAll = false;    // no panel refused to be hidden
    std::vector<PlistDictionary> summaries;  // per panel
    bool saved = false;         // every panel wrote its values
    bool printed = false;       // every panel let printing go on
    std::vector<std::string> errors;
  };

  PrintDialogHost();
  // Destroys the panels first, then the callback objects, then the entry
  // objects.
  ~PrintDialogHost();
  PrintDialogHost(const PrintDialogHost&) = delete;
  PrintDialogHost& operator=(const PrintDialogHost&) = delete;

  // Loads one bundle folder; false with the reason in *error.
  bool loadPlugIn(const std::filesystem::path& bundleFolder, std::string* error);
  // Loads every "*.plugin" folder of the folder, in name order. Answers how
  // many loaded; the reasons of the others go to *errors.
  std::size_t loadPlugIns(const std::filesystem::path& folder, std::vector<std::string>* errors);

  // The current printer: its identifier and its PPD, opened with libcups
  // with the defaults marked. The session gets the printer and keeps the
  // PPD handle under "kPMPPDReference".
  bool setPrinter(const std::string& printerID, const std::filesystem::path& ppdFile, std::string* error);

  // Asks every plug-in for its panels of the print dialog type; answers the
  // number of panels.
  std::size_t createPanels();

  // Dialog steps.
  // Shows a panel: its view and name on the first showing, then willShow.
  void showPanel(std::size_t index);
  // The user switches panels: the shown panel may refuse to be hidden.
  bool switchToPanel(std::size_t index);
  bool restoreValues(std::vector<std::string>* errors);
  std::vector<PlistDictionary> summaries();
  bool saveValues(std::vector<std::string>* errors);
  // shouldPrint on each panel in order, stopping at the first refusal.
  bool print();

  // The whole dialog in order. userActions, when given, is called each time
  // a panel is shown, to act on it as a user would.
  using UserActions = std::function<void(std::size_t index, PDEPanel& panel)>;
  Outcome runDialog(const UserActions& userActions = {});

  // Tells the panels of the other plug-ins that a PPD choice changed.
  void notifyPPDChange(std::size_t fromPlugIn, std::string_view option, std::string_view choice);

  ppd_file_t* ppd() const { return ppd_ ? ppd_->ppd() : nullptr; }
  PrintSettings& printSettings() { return settings_; }
  PrintSession& printSession() { return session_; }
  PageFormat& pageFormat() { return pageFormat_; }
  const std::vector<LoadedPlugIn>& plugIns() const { return plugIns_; }
  // The callback object given to a plug-in; null for an unknown index.
  PDEPlugInCallback* callbackFor(std::size_t plugIn) const;
  std::vector<PanelEntry>& panels() { return panels_; }
  std::size_t shownPanel() const { return shown_; }
  const std::vector<PPDChange>& ppdChanges() const { return ppdChanges_; }
  void recordPPDChange(PPDChange change) { ppdChanges_.push_back(std::move(change)); }

 private:
  class Callback;

  std::vector<LoadedPlugIn> plugIns_;
  std::vector<std::unique_ptr<Callback>> callbacks_;  // one per plug-in
  std::vector<PanelEntry> panels_;
  std::unique_ptr<PPDDocument> ppd_;
  PrintSettings settings_;
  PrintSession session_;
  PageFormat pageFormat_;
  std::size_t shown_ = 0;
  std::vector<PPDChange> ppdChanges_;
};

}  // namespace platform
