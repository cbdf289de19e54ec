// The Features plug-in's entry: offers the Features panel for printers whose
// PPD names a product mode other than "Disabled".
#include <memory>

#include "Bundle/Bundle.h"
#include "FeaturesKeywords.h"
#include "Host/PDEInterface.h"
#include "PlugInBundle.h"
#include "PrintFeaturesPDEqrk.h"
#include "Toolkit/Application.h"

using namespace features;

namespace {

// The plug-in's bundle, kept from the first initWithBundle on.
platform::Bundle* pluginBundle = nullptr;

bool HasHelpPage(const platform::Bundle* bundle, const std::string& page) {
  return platform::CFBundleCopyResourceURL(bundle, page, kHelpType, kHelpFolder).has_value();
}

}  // namespace

class PrintFeaturesPDEPluginqrk : public platform::PDEPlugIn {
 public:
  bool initWithBundle(platform::Bundle* bundle) override {
    if (!pluginBundle) pluginBundle = bundle;
    return true;
  }

  std::vector<std::unique_ptr<platform::PDEPanel>> PDEPanelsForType(std::string_view type,
                                                                    platform::PDEPlugInCallback* hostInfo) override {
    std::vector<std::unique_ptr<platform::PDEPanel>> panels;
    if (type != platform::kPrintDialogTypeID || !hostInfo) return panels;
    ppd_file_t* ppd = hostInfo->ppdFile();
    if (!ppd) return panels;
    const ppd_attr_t* mode = ppdFindAttr(ppd, kQWProductType, nullptr);
    if (!mode || !mode->value || std::string_view(mode->value) == kPRODUCTMODEDISABLED) return panels;
    for (KeywordList page = FeaturesHelpString; *page; ++page) {
      if (!HasHelpPage(pluginBundle, *page)) return panels;
    }
    if (const ppd_attr_t* layout = ppdFindAttr(ppd, kQWLayoutSettings, nullptr); layout && layout->value) {
      if (!HasHelpPage(pluginBundle, std::string(FeaturesHelpTypeString[0]) + GetAppResourceName(layout->value, 1))) {
        return panels;
      }
    }
    // The panel loads this interface file: without it there is no panel.
    if (!platform::CFBundleCopyResourceURL(pluginBundle, kFeaturesInterfaceFile, "ui", "")) return panels;
    auto panel = std::make_unique<PrintFeaturesPDEqrk>(hostInfo, pluginBundle);
    // A damaged interface file leaves the panel out, and the user is told.
    std::string why;
    if (!panel->CheckInterfaces(&why)) {
      platform::Application::shared().postNotice("the " + panel->panelName() + " panel is not offered: " + why);
      return panels;
    }
    panels.push_back(std::move(panel));
    return panels;
  }
};

QRK_PDE_PRINCIPAL_CLASS(PrintFeaturesPDEPluginqrk)
