// A small print dialog plug-in for the host tests. Its panel records every
// call the host makes in the print settings under "<bundle id>.calls", so
// that the test can see the order from outside the plug-in. The bundle
// "com.kelvarion.qrk.pde.TestPanel" asks the host for a PPD choice when
// saving; any other bundle only listens. The view has two pages, switched by
// a pop-up (tag 10): the second holds the Staple pop-up (tag 11), which asks
// the host for the picked choice; the first a button (tag 1) and a field
// (tag 12) whose text goes to the settings under "<bundle id>.text".
// Button 2 opens a modal window "Setup" with a masked field (tag 21), OK
// (tag 22) and Cancel (tag 23); OK keeps the field's text under
// "<bundle id>.secret". Button 3 shows an alert with OK and Cancel, whose
// answer goes to "<bundle id>.answer". With the flag "ask-at-print" set,
// shouldPrint opens the Setup window and prints only after its OK; with
// "notice-at-print", it shows a one-button notice and prints.
#include <cups/ppd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Bundle/Bundle.h"
#include "Host/PDEInterface.h"
#include "Printing/PrintSettings.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace {

constexpr char kAsksForChoices[] = "com.kelvarion.qrk.pde.TestPanel";
constexpr char kStapleKey[] = "com.kelvarion.qrn.printsettings.TestStapleTicket";

class TestPanel : public platform::PDEPanel {
 public:
  TestPanel(platform::Bundle* bundle, platform::PDEPlugInCallback* host) : bundle_(bundle), host_(host) {}

  platform::View* panelView() override {
    Record("panelView");
    if (!view_) makeView();
    return view_.get();
  }
  std::string panelName() override {
    Record("panelName");
    return bundle_->localizedStringForKey("Panel Title", "no translation", "");
  }
  std::string panelKind() override { return bundle_->bundleIdentifier() + ".Kind"; }
  std::optional<std::vector<std::string>> supportedPPDOptionKeys() override {
    if (bundle_->bundleIdentifier() != kAsksForChoices) return std::nullopt;
    return std::vector<std::string>{"Staple"};
  }
  void willShow() override { Record("willShow"); }
  bool shouldHide() override {
    Record("shouldHide");
    return !Has("refuse-hide");
  }
  bool restoreValuesAndReturnError(std::string*) override {
    Record("restore");
    return true;
  }
  bool saveValuesAndReturnError(std::string* error) override {
    Record("save");
    if (bundle_->bundleIdentifier() != kAsksForChoices) return true;
    if (!host_->willChangePPDOptionKeyValue("Staple", "True")) {
      if (error) *error = "Staple True refused";
      return false;
    }
    const std::string on = "1";
    return platform::PMPrintSettingsSetValue(host_->printSettings(), kStapleKey, &on, false) == 0;
  }
  bool shouldPrint() override {
    Record("shouldPrint");
    if (Has("ask-at-print") && !RunSetup()) return false;
    if (Has("notice-at-print")) {
      platform::Alert notice;
      // As the class library's one-button alerts: an empty message, the
      // whole text informative.
      notice.setInformativeText("Just so you know");
      notice.runModal();
    }
    return !Has("refuse-print");
  }
  void PPDOptionKeyValueDidChange(std::string_view option, std::string_view choice) override {
    ppd_file_t* ppd = host_->ppdFile();
    ppd_choice_t* marked = ppd ? ppdFindMarkedChoice(ppd, std::string(option).c_str()) : nullptr;
    Record("changed " + std::string(option) + "=" + std::string(choice) + " marked " +
           (marked ? marked->choice : "none"));
  }
  platform::PlistDictionary summaryInfo() override {
    Record("summary");
    const std::string title = bundle_->localizedStringForKey("Panel Title", "no translation", "");
    return {{title, "On"}, {std::string(platform::kSummaryDisplayOrderKey), platform::PlistArray{title}}};
  }
  bool shouldShowHelp() override {
    Record("help");
    return !Has("own-help");
  }
  void terminate() override { Record("terminate"); }

 private:
  // The Setup window; true after OK.
  bool RunSetup() {
    platform::Window window(platform::Rect{0, 0, 300, 120}, "Setup");
    auto* field = window.contentView()->addSubview(std::make_unique<platform::TextField>());
    field->setTag(21);
    field->setSecure(true);
    auto addButton = [&](int tag, const char* title, int code) {
      auto* button = window.contentView()->addSubview(std::make_unique<platform::Button>());
      button->setTag(tag);
      button->setTitle(title);
      button->setAction([code](platform::Control*) { platform::Application::shared().stopModalWithCode(code); });
    };
    addButton(22, "OK", 1);
    addButton(23, "Cancel", 0);
    const bool ok = platform::Application::shared().runModalForWindow(&window) == 1;
    if (ok) Set("secret", field->stringValue());
    window.close();
    Record(ok ? "setup ok" : "setup cancelled");
    return ok;
  }

  void makeView() {
    view_ = std::make_unique<platform::View>();
    view_->addSubview(std::make_unique<platform::Button>())->setTag(1);
    auto* setup = view_->addSubview(std::make_unique<platform::Button>());
    setup->setTag(2);
    setup->setAction([this](platform::Control*) { RunSetup(); });
    auto* ask = view_->addSubview(std::make_unique<platform::Button>());
    ask->setTag(3);
    ask->setAction([this](platform::Control*) {
      platform::Alert alert;
      alert.setMessageText("Really?");
      alert.addButtonWithTitle("OK");
      alert.addButtonWithTitle("Cancel");
      Set("answer", std::to_string(alert.runModal() - platform::kAlertFirstButtonReturn));
    });
    auto* pages = view_->addSubview(std::make_unique<platform::PopUpButton>());
    pages->setTag(10);
    pages->setIdentifier(platform::kPageSwitcherIdentifier);
    pages->addItemWithTitle("General");
    pages->addItemWithTitle("Finishing");
    auto* staple = view_->addSubview(std::make_unique<platform::PopUpButton>());
    staple->setTag(11);
    staple->setIdentifier("Staple");
    staple->setHidden(true);
    staple->addItemWithTitle("Off")->setRepresentedObject("False");
    staple->addItemWithTitle("On")->setRepresentedObject("True");
    pages->setAction([staple](platform::Control* sender) {
      staple->setHidden(static_cast<platform::PopUpButton*>(sender)->indexOfSelectedItem() != 1);
    });
    staple->setAction([this](platform::Control* sender) {
      auto* item = static_cast<platform::PopUpButton*>(sender)->selectedItem();
      if (item) host_->willChangePPDOptionKeyValue("Staple", item->representedObject());
    });
    auto* field = view_->addSubview(std::make_unique<platform::TextField>());
    field->setTag(12);
    field->setAction([this](platform::Control* sender) {
      std::string text = sender->stringValue();
      // A key the host locked keeps its value; the tests read back what was kept.
      (void)platform::PMPrintSettingsSetValue(host_->printSettings(), bundle_->bundleIdentifier() + ".text", &text,
                                              false);
    });
  }

  void Set(const std::string& name, std::string value) {
    // A key the host locked keeps its value; the tests read back what was kept.
    (void)platform::PMPrintSettingsSetValue(host_->printSettings(), bundle_->bundleIdentifier() + "." + name, &value,
                                            false);
  }

  // A flag in the print settings, or for the print command's tests in the
  // environment variable QRK_TEST_PANEL_FLAGS ("<bundle id>.<flag>" words).
  bool Has(const std::string& flag) {
    const char* flags = std::getenv("QRK_TEST_PANEL_FLAGS");
    if (flags && std::string(" ").append(flags).append(" ").find(" " + bundle_->bundleIdentifier() + "." + flag +
                                                                 " ") != std::string::npos) {
      return true;
    }
    std::string value;
    return platform::PMPrintSettingsGetValue(host_->printSettings(), bundle_->bundleIdentifier() + "." + flag,
                                             &value) == 0;
  }
  void Record(const std::string& call) {
    platform::PrintSettings* settings = host_->printSettings();
    const std::string key = bundle_->bundleIdentifier() + ".calls";
    std::string calls;
    // No calls recorded yet leaves `calls` empty, which is the right start.
    (void)platform::PMPrintSettingsGetValue(settings, key, &calls);
    calls += (calls.empty() ? "" : ";") + call;
    // The record key is the panel's own and never locked.
    (void)platform::PMPrintSettingsSetValue(settings, key, &calls, false);
  }

  platform::Bundle* bundle_;
  platform::PDEPlugInCallback* host_;
  std::unique_ptr<platform::View> view_;
};

class TestPanelPlugIn : public platform::PDEPlugIn {
 public:
  bool initWithBundle(platform::Bundle* bundle) override {
    bundle_ = bundle;
    return bundle != nullptr;
  }
  // A panel only for the print dialog and a PPD that declares the feature.
  std::vector<std::unique_ptr<platform::PDEPanel>> PDEPanelsForType(std::string_view type,
                                                                    platform::PDEPlugInCallback* hostInfo) override {
    std::vector<std::unique_ptr<platform::PDEPanel>> panels;
    if (type != platform::kPrintDialogTypeID || !hostInfo || !hostInfo->ppdFile()) return panels;
    if (!ppdFindAttr(hostInfo->ppdFile(), "QRQFeaturesSettings", nullptr)) return panels;
    panels.push_back(std::make_unique<TestPanel>(bundle_, hostInfo));
    return panels;
  }

 private:
  platform::Bundle* bundle_ = nullptr;
};

}  // namespace

QRK_PDE_PRINCIPAL_CLASS(TestPanelPlugIn)
