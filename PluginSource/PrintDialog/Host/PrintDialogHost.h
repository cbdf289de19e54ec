// The print dialog host: loads plug-in bundles, holds the dialog's context
// (printer, PPD, print settings, session, page format), gives each plug-in a
// callback object, asks it for its panels and the PPD keys they show, and
// drives them in the order a print dialog does: show the first panel in the
// dialog window, restore the values, let the user visit the other panels,
// show the summary, save the values, print, and terminate the panels when
// the dialog closes.
#pragma once

#include <cups/ppd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Host/PDEInterface.h"
#include "Host/PPDDocument.h"
#include "Host/PlugInLoader.h"
#include "Printing/PageFormat.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
#include "Toolkit/Window.h"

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
    std::vector<std::string> ppdKeys;  // supportedPPDOptionKeys: the panel shows these
  };

  // A PPD choice a panel asked for, and whether the host took it.
  struct PPDChange {
    std::string option;
    std::string choice;
    bool accepted = false;
  };

  // What one run of the dialog came to.
  struct Outcome {
    bool restored = false;                   // every panel took its values from the settings
    bool visitedAll = false;                 // no panel refused to be hidden
    std::vector<PlistDictionary> summaries;  // per panel
    bool saved = false;                      // every panel wrote its values
    bool printed = false;                    // every panel let printing go on
    std::vector<std::string> errors;
  };

  PrintDialogHost();
  // Closes the dialog if still open, then destroys the panels, then the
  // callback objects, then the entry objects.
  ~PrintDialogHost();
  PrintDialogHost(const PrintDialogHost&) = delete;
  PrintDialogHost& operator=(const PrintDialogHost&) = delete;

  // Loads one bundle folder; false with the reason in *error.
  [[nodiscard]] bool loadPlugIn(const std::filesystem::path& bundleFolder, std::string* error);
  // Loads every "*.plugin" folder of the folder, in name order. Answers how
  // many loaded; the reasons of the others go to *errors.
  std::size_t loadPlugIns(const std::filesystem::path& folder, std::vector<std::string>* errors);

  // The current printer: its identifier and its PPD, opened with libcups
  // with the defaults marked. The session gets the printer and keeps the
  // PPD handle under "kPMPPDReference"; the page format follows the PPD's
  // marked page size. A temporary PPD file (one fetched from a print server)
  // is removed when the host no longer needs it.
  [[nodiscard]] bool setPrinter(const std::string& printerID, const std::filesystem::path& ppdFile, std::string* error,
                                bool temporaryFile = false);
  const std::filesystem::path& ppdPath() const { return ppdPath_; }

  // Asks every plug-in for its panels of the print dialog type, then each
  // panel for the PPD keys it shows; answers the number of panels.
  std::size_t createPanels();

  // The panel with that name (as the dialog shows it; views are loaded to
  // learn the names), or the one that shows the PPD key.
  [[nodiscard]] std::optional<std::size_t> panelNamed(std::string_view name);
  [[nodiscard]] std::optional<std::size_t> panelShowingPPDKey(std::string_view keyword) const;
  // The name a dialog lists for the panel (its view is loaded to learn it);
  // empty for an unknown index.
  std::string panelTitle(std::size_t index);

  // The dialog window that shows the current panel's view.
  Window& dialogWindow() { return window_; }

  // Marks a PPD choice for a plug-in (kHost for the host's own controls):
  // false when the option or choice does not exist. An accepted choice is
  // marked, the page format follows a new page size, and the panels of the
  // other plug-ins are told.
  static constexpr std::size_t kHost = static_cast<std::size_t>(-1);
  [[nodiscard]] bool markPPDChoice(std::size_t fromPlugIn, std::string_view option, std::string_view choice);

  // Dialog steps.
  // Shows a panel: its view and name on the first showing, then willShow.
  void showPanel(std::size_t index);
  // The user switches panels: the shown panel may refuse to be hidden.
  [[nodiscard]] bool switchToPanel(std::size_t index);
  [[nodiscard]] bool restoreValues(std::vector<std::string>* errors);
  std::vector<PlistDictionary> summaries();
  [[nodiscard]] bool saveValues(std::vector<std::string>* errors);
  // shouldPrint on each panel in order, stopping at the first refusal.
  [[nodiscard]] bool print();
  // The user presses Help: the shown panel may show its own help; true when
  // the host is to show the dialog's help instead.
  [[nodiscard]] bool help();
  // The dialog closes: every panel is terminated, once; the window goes.
  void close();
  bool isClosed() const { return closed_; }

  // The first steps of the dialog: the first panel shown, values restored.
  void open(Outcome& outcome);
  // The user presses Print: every panel not yet shown is shown, as a user
  // who looks at each; then summaries, save, and the panels' consent.
  // userActions, when given, is called each time a panel is shown.
  using UserActions = std::function<void(std::size_t index, PDEPanel& panel)>;
  void pressPrint(Outcome& outcome, const UserActions& userActions = {});

  // The whole dialog in order, closed at the end.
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
  void updatePageFormat();
  void loadView(PanelEntry& entry);

  std::unique_ptr<PPDDocument> ppd_;
  std::filesystem::path ppdPath_;
  bool ppdTemporary_ = false;
  Window window_;
  bool closed_ = false;
  PrintSettings settings_;
  PrintSession session_;
  PageFormat pageFormat_;
  std::size_t shown_ = 0;
  std::vector<PPDChange> ppdChanges_;
};

}  // namespace platform
