// The print dialog host: plug-in loading, the dialog's context, the
// callback objects and the dialog's order of panel operations.
#include "Host/PrintDialogHost.h"

#include <algorithm>
#include <cstring>

#include "Preferences/Preferences.h"

namespace platform {

// The callback object of one plug-in: the dialog's context, and PPD choices
// marked on the panels' request.
class PrintDialogHost::Callback : public PDEPlugInCallback {
 public:
  // plugIn is the plug-in's index in plugIns_, the same index this callback has in callbacks_; it
  // marks where a PPD change came from.
  Callback(PrintDialogHost& host, std::size_t plugIn) : host_(host), plugIn_(plugIn) {}

  ppd_file_t* ppdFile() override { return host_.ppd(); }
  PrintSettings* printSettings() override { return &host_.printSettings(); }
  PrintSession* printSession() override { return &host_.printSession(); }
  PageFormat* pageFormat() override { return &host_.pageFormat(); }

  // The change is tagged with this plug-in so that its own panels are not told about it.
  bool willChangePPDOptionKeyValue(std::string_view option, std::string_view choice) override {
    return host_.markPPDChoice(plugIn_, option, choice);
  }

 private:
  PrintDialogHost& host_;
  std::size_t plugIn_;
};

PrintDialogHost::PrintDialogHost() = default;

PrintDialogHost::~PrintDialogHost() {
  // The window is emptied and panels terminated first; then panels are freed before the callbacks
  // they were handed and the entry objects that made them, and the PPD closes only after every
  // panel is gone. A temporary PPD file is deleted last, a failure ignored.
  close();
  panels_.clear();
  callbacks_.clear();
  plugIns_.clear();
  ppd_.reset();
  if (ppdTemporary_) {
    std::error_code ignored;
    std::filesystem::remove(ppdPath_, ignored);
  }
}

bool PrintDialogHost::loadPlugIn(const std::filesystem::path& bundleFolder, std::string* error) {
  auto loaded = LoadPlugInBundle(bundleFolder, error);
  if (!loaded) return false;
  plugIns_.push_back(std::move(*loaded));
  // The callback takes the new plug-in's slot, keeping callbacks_[i] paired with plugIns_[i]; a
  // failed load adds to neither list.
  callbacks_.push_back(std::make_unique<Callback>(*this, plugIns_.size() - 1));
  return true;
}

std::size_t PrintDialogHost::loadPlugIns(const std::filesystem::path& folder, std::vector<std::string>* errors) {
  std::vector<std::filesystem::path> bundles;
  std::error_code code;
  // Only directories named *.plugin count; a folder that can't be read adds one message and
  // whatever was found still loads.
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    if (entry.path().extension() == ".plugin" && entry.is_directory(code)) bundles.push_back(entry.path());
  }
  if (code && errors) errors->push_back(folder.string() + ": " + code.message());
  // Sorting by path fixes the load order, and with it the order of panels, whatever order the
  // directory lists.
  std::sort(bundles.begin(), bundles.end());
  std::size_t loaded = 0;
  for (const auto& bundle : bundles) {
    std::string error;
    if (loadPlugIn(bundle, &error)) {
      ++loaded;
    } else if (errors) {
      errors->push_back(error);
    }
  }
  return loaded;
}

bool PrintDialogHost::setPrinter(const std::string& printerID, const std::filesystem::path& ppdFile, std::string* error,
                                 bool temporaryFile) {
  // When the PPD doesn't open, the previous document, path and page format stay.
  auto document = PPDDocument::open(ppdFile, error);
  if (!document) return false;
  ppd_ = std::move(document);
  ppdPath_ = ppdFile;
  ppdTemporary_ = temporaryFile;
  updatePageFormat();
  session_.setCurrentPrinter(Printer(printerID));
  ppd_file_t* handle = ppd_->ppd();
  // The ppd_file_t pointer's own bytes go into the session under kPMPPDReference, so a plug-in
  // reading that data gets the handle; it stays good only while ppd_ holds this document.
  std::vector<std::uint8_t> reference(sizeof handle);
  std::memcpy(reference.data(), &handle, sizeof handle);
  session_.setData("kPMPPDReference", std::move(reference));
  return true;
}

std::size_t PrintDialogHost::createPanels() {
  const PreferenceReadSnapshot snapshot;
  for (std::size_t i = 0; i < plugIns_.size(); ++i) {
    // Panels are listed plug-in by plug-in in load order, each plug-in's in the order it returned
    // them; null entries are dropped.
    auto made = plugIns_[i].entry->PDEPanelsForType(kPrintDialogTypeID, callbacks_[i].get());
    for (auto& panel : made) {
      if (!panel) continue;
      PanelEntry entry;
      entry.panel = std::move(panel);
      entry.plugIn = i;
      panels_.push_back(std::move(entry));
    }
  }
  // Keys are asked only once every panel exists; a panel that returns nothing keeps an empty list
  // and is never found by panelShowingPPDKey.
  for (PanelEntry& entry : panels_) {
    if (auto keys = entry.panel->supportedPPDOptionKeys()) entry.ppdKeys = std::move(*keys);
  }
  return panels_.size();
}

// The panel's view and name, asked for once, the first time either is needed.
void PrintDialogHost::loadView(PanelEntry& entry) {
  // viewLoaded also marks a panel as visited: pressPrint skips every panel whose view is loaded.
  if (entry.viewLoaded) return;
  entry.view = entry.panel->panelView();
  entry.name = entry.panel->panelName();
  entry.viewLoaded = true;
}

std::optional<std::size_t> PrintDialogHost::panelNamed(std::string_view name) {
  // The search loads each panel's view and name up to the match, so those panels count as visited
  // for pressPrint.
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    PanelEntry& entry = panels_[i];
    loadView(entry);
    if (entry.name == name) return i;
  }
  return std::nullopt;
}

std::string PrintDialogHost::panelTitle(std::size_t index) {
  if (index >= panels_.size()) return {};
  loadView(panels_[index]);
  return panels_[index].name;
}

std::optional<std::size_t> PrintDialogHost::panelShowingPPDKey(std::string_view keyword) const {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    for (const std::string& key : panels_[i].ppdKeys) {
      if (key == keyword) return i;
    }
  }
  return std::nullopt;
}

bool PrintDialogHost::markPPDChoice(std::size_t fromPlugIn, std::string_view option, std::string_view choice) {
  const std::string optionText(option), choiceText(choice);
  ppd_file_t* handle = ppd();
  ppd_option_t* found = handle ? ppdFindOption(handle, optionText.c_str()) : nullptr;
  // The change is recorded even when refused: an option or choice the PPD lacks returns false with
  // nothing marked and no panel told.
  const bool accepted = found && ppdFindChoice(found, choiceText.c_str());
  recordPPDChange({optionText, choiceText, accepted});
  if (!accepted) return false;
  ppdMarkOption(handle, optionText.c_str(), choiceText.c_str());
  if (optionText == "PageSize" || optionText == "PageRegion") updatePageFormat();
  notifyPPDChange(fromPlugIn, option, choice);
  return true;
}

// The paper of the marked page size, and its imageable area measured from
// the paper's top left. A PPD without page sizes keeps the last format.
void PrintDialogHost::updatePageFormat() {
  // Example: a 612 x 792 size with left 18, bottom 12, right 594, top 780 (PPD sizes count up from
  // the bottom) gives paper {0, 0, 792, 612} and imageable {12, 18, 780, 594}.
  ppd_size_t* size = ppd() ? ppdPageSize(ppd(), nullptr) : nullptr;
  if (!size || size->width <= 0 || size->length <= 0) return;
  const double length = size->length, width = size->width;
  pageFormat_.setRects({0, 0, length, width}, {length - size->top, size->left, length - size->bottom, size->right});
}

void PrintDialogHost::showPanel(std::size_t index) {
  if (index >= panels_.size()) return;
  PanelEntry& entry = panels_[index];
  loadView(entry);
  shown_ = index;
  window_.setBorrowedContentView(entry.view);
  window_.setTitle(entry.name);
  window_.makeKeyAndOrderFront();
  entry.panel->willShow();
}

bool PrintDialogHost::switchToPanel(std::size_t index) {
  if (index >= panels_.size()) return false;
  if (index == shown_) return true;
  // With no panel shown yet (shown_ out of range) there is nothing to ask; a refusal leaves the
  // current panel shown and returns false.
  if (shown_ < panels_.size() && !panels_[shown_].panel->shouldHide()) return false;
  showPanel(index);
  return true;
}

bool PrintDialogHost::restoreValues(std::vector<std::string>* errors) {
  bool all = true;
  // Every panel is asked even after one fails; each failure adds a message naming the panel's
  // kind.
  for (PanelEntry& entry : panels_) {
    std::string error;
    if (!entry.panel->restoreValuesAndReturnError(&error)) {
      all = false;
      if (errors) errors->push_back("restore " + entry.panel->panelKind() + ": " + error);
    }
  }
  return all;
}

std::vector<PlistDictionary> PrintDialogHost::summaries() {
  std::vector<PlistDictionary> result;
  for (PanelEntry& entry : panels_) result.push_back(entry.panel->summaryInfo());
  return result;
}

bool PrintDialogHost::saveValues(std::vector<std::string>* errors) {
  bool all = true;
  for (PanelEntry& entry : panels_) {
    std::string error;
    if (!entry.panel->saveValuesAndReturnError(&error)) {
      all = false;
      if (errors) errors->push_back("save " + entry.panel->panelKind() + ": " + error);
    }
  }
  return all;
}

bool PrintDialogHost::print() {
  // The first panel that refuses stops the loop, so later panels aren't asked; no panels means
  // print.
  for (PanelEntry& entry : panels_) {
    if (!entry.panel->shouldPrint()) return false;
  }
  return true;
}

bool PrintDialogHost::help() {
  if (shown_ >= panels_.size()) return true;
  return panels_[shown_].panel->shouldShowHelp();
}

void PrintDialogHost::close() {
  // Only the first call acts, so the destructor can call it again after runDialog; the window lets
  // go of the borrowed view before the panels terminate.
  if (closed_) return;
  closed_ = true;
  window_.setBorrowedContentView(nullptr);
  window_.orderOut();
  for (PanelEntry& entry : panels_) entry.panel->terminate();
}

void PrintDialogHost::open(Outcome& outcome) {
  // A printer that none of the plug-ins serves still prints, with no panels.
  outcome.restored = true;
  // With no panels nothing is shown or restored, and restored stays true.
  if (panels_.empty()) return;
  const PreferenceReadSnapshot snapshot;
  showPanel(0);
  outcome.restored = restoreValues(&outcome.errors);
}

void PrintDialogHost::pressPrint(Outcome& outcome, const UserActions& userActions) {
  outcome.visitedAll = true;
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    // Panels already loaded (panel 0 by open, any touched by panelNamed or panelTitle) are skipped
    // and get no userActions call here; on a refusal shown_ still names the panel that refused.
    if (panels_[i].viewLoaded) continue;
    if (!switchToPanel(i)) {
      outcome.visitedAll = false;
      outcome.errors.push_back("panel " + panels_[shown_].name + " refused to be hidden");
      break;
    }
    if (userActions) userActions(i, *panels_[i].panel);
  }
  outcome.summaries = summaries();
  // Summaries and saving run even when not every panel was visited; printing needs a full save and
  // every panel's shouldPrint.
  outcome.saved = saveValues(&outcome.errors);
  outcome.printed = outcome.saved && print();
}

PrintDialogHost::Outcome PrintDialogHost::runDialog(const UserActions& userActions) {
  Outcome outcome;
  open(outcome);
  // Panel 0 gets its user actions here because pressPrint skips it as already loaded by open.
  if (userActions && !panels_.empty()) userActions(0, *panels_[0].panel);
  pressPrint(outcome, userActions);
  close();
  return outcome;
}

PDEPlugInCallback* PrintDialogHost::callbackFor(std::size_t plugIn) const {
  return plugIn < callbacks_.size() ? callbacks_[plugIn].get() : nullptr;
}

void PrintDialogHost::notifyPPDChange(std::size_t fromPlugIn, std::string_view option, std::string_view choice) {
  for (PanelEntry& entry : panels_) {
    // Every panel of the source plug-in is skipped, not only the one that asked.
    if (entry.plugIn != fromPlugIn) entry.panel->PPDOptionKeyValueDidChange(option, choice);
  }
}

}  // namespace platform
