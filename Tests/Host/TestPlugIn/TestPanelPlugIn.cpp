// A small print dialog plug-in for the host tests. Its panel records every
// call the host makes in the print settings under "<bundle id>.calls", so
// that the test can see the order from outside the plug-in. The bundle
// "com.kelvarion.qrk.pde.TestPanel" asks the host for a PPD choice when
// saving; any other bundle only listens.
#include <cups/ppd.h>

#include <memory>
#include <string>

#include "Bundle/Bundle.h"
#include "Host/PDEInterface.h"
#include "Printing/PrintSettings.h"
#include "Toolkit/Button.h"

namespace {

constexpr char kAsksForChoices[] = "com.kelvarion.qrk.pde.TestPanel";
constexpr char kStapleKey[] = "com.kelvarion.qrn.printsettings.TestStapleTicket";

class TestPanel : public platform::PDEPanel {
 public:
  TestPanel(platform::Bundle* bundle, platform::PDEPlugInCallback* host) : bundle_(bundle), host_(host) {}

  platform::View* panelView() override {
    Record("panelView");
    if (!view_) {
      view_ = std::make_unique<platform::View>();
      view_->addSubview(std::make_unique<platform::Button>())->setTag(1);
    }
    return view_.get();
  }
  std::string panelName() override {
    Record("panelName");
    return bundle_->localizedStringForKey("Panel Title", "no translation", "");
  }
  std::string panelKind() override { return bundle_->bundleIdentifier() + ".Kind"; }
  std::optional<std::vector<std::string>> supportedPPDOptionKeys() override {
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
  bool shouldShowHelp() override { return true; }

 private:
  bool Has(const std::string& flag) {
    std::string value;
    return platform::PMPrintSettingsGetValue(host_->printSettings(), bundle_->bundleIdentifier() + "." + flag,
                                             &value) == 0;
  }
  void Record(const std::string& call) {
    platform::PrintSettings* settings = host_->printSettings();
    const std::string key = bundle_->bundleIdentifier() + ".calls";
    std::string calls;
    platform::PMPrintSettingsGetValue(settings, key, &calls);
    calls += (calls.empty() ? "" : ";") + call;
    platform::PMPrintSettingsSetValue(settings, key, &calls, false);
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
