// The Account plug-in's entry objects: they keep the plug-in's bundle and
// offer the accounting panel and the print-type panel for a printer whose
// PPD declares them, with the interface files and help pages their
// variants name.
#include "AccountPlugIn.h"

#include <cstdlib>

#include "Bundle/Bundle.h"
#include "JBAPDEqrk.h"
#include "JBATables.h"
#include "PlugInBundle.h"
#include "Preferences/Preferences.h"
#include "PrintSessionHelpers.h"
#include "PrintTypePDEqrk.h"
#include "Toolkit/Application.h"

const PlugInIdentity& ThisPlugInIdentity() { return kAccountPlugInIdentity; }

namespace jba {
namespace {

// The plug-in's bundle, kept from the first initWithBundle on.
platform::Bundle* pluginBundle = nullptr;

constexpr char kInterfacePrefix[] = "QRPrintJBA_";
constexpr char kHelpPrefix[] = "JBA_";
constexpr char kInterfaceType[] = "ui";
constexpr char kHelpType[] = "htm";
constexpr char kHelpFolder[] = "Help";
constexpr char kPTInterfacePrefix[] = "QRPrintType_";
constexpr char kPTHelpPrefix[] = "SelectJobType_";

// A panel is offered only when its interface files hold what it needs;
// else the user is told which file failed and why. Answers the reason of a
// panel not offered, nothing for one that is.
std::optional<std::string> WhyNotOffered(HostedPanelMNAccount& panel) {
  std::string why;
  if (panel.CheckInterfaces(&why)) return std::nullopt;
  platform::Application::shared().postNotice("the " + panel.panelName() + " panel is not offered: " + why);
  return why;
}

// Without the print-type panel, a remembered stored-job type would go out
// as a normal print: the job is refused instead, with the reason.
void RefuseRememberedStoredJob(platform::PDEPlugInCallback* hostInfo, const platform::Bundle* bundle,
                               const std::string& why) {
  std::string printer, key;
  if (SetPrinterString(hostInfo->printSession(), &printer) != 0 || printer.empty() ||
      !CreateKeyWithCurrentPrinter(kPrintTypeReference, printer.c_str(), &key)) {
    return;
  }
  const auto stored =
      platform::CFPreferencesCopyValue(key, platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentUser,
                                       platform::kCFPreferencesCurrentHost);
  const int type = stored ? std::atoi(stored->c_str()) : kPrintTypeNone;
  if (type < kPrintTypeSecure || type > kPrintTypeMailBox) return;
  const char* item = printTypeListIniData.itemKeys[type - 1];
  const std::string name = LocalizedText(bundle, item, std::nullopt).value_or(item);
  platform::Application::shared().refusePrinting(
      "the remembered print type \"" + name + "\" needs the print type panel, which could not be loaded (" + why + ")");
}

}  // namespace

platform::Bundle* PlugInBundle() { return pluginBundle; }

std::optional<std::uint32_t> AccountingPanelType(ppd_file_t* ppd, const platform::Bundle* bundle) {
  if (!ppd || !bundle) return std::nullopt;
  const ppd_attr_t* attribute = ppdFindAttr(ppd, kAccountingAttribute, nullptr);
  if (!attribute || !attribute->value) return std::nullopt;
  const std::string value = attribute->value;
  // A value without "-" names no variant and no help page.
  if (value.find('-') == std::string::npos) return std::nullopt;
  const std::string variant = GetAppResourceName(value, 0);
  const std::string helpName = GetAppResourceName(value, 1);

  // The panel loads the interface file of its type: a variant that no row
  // names loads the first row's file, so that is the one that must exist.
  std::uint32_t type = 0;
  const JBAProductInfoRow* rows = getJBAProductInfoPtr();
  for (std::uint32_t i = 0; i < getJBAProductInfoCont(); ++i) {
    if (variant == rows[i].name) {
      type = rows[i].type;
      break;
    }
  }
  const std::string interfaceFile = GetAppFullResourceName(variant, 0, kInterfacePrefix, kHelpPrefix);
  const std::string helpPage = GetAppFullResourceName(helpName, 1, kInterfacePrefix, kHelpPrefix);
  if (!platform::CFBundleCopyResourceURL(bundle, interfaceFile, kInterfaceType, "") ||
      !platform::CFBundleCopyResourceURL(bundle, rows[type].interfaceFile, kInterfaceType, "") ||
      !platform::CFBundleCopyResourceURL(bundle, helpPage, kHelpType, kHelpFolder)) {
    return std::nullopt;
  }
  return type;
}

std::optional<std::uint32_t> PrintTypePanelType(ppd_file_t* ppd, const platform::Bundle* bundle) {
  if (!ppd || !bundle) return std::nullopt;
  const ppd_attr_t* attribute = ppdFindAttr(ppd, kPrintTypeAttribute, nullptr);
  if (!attribute || !attribute->value) return std::nullopt;
  const std::string value = attribute->value;
  if (value.find('-') == std::string::npos) return std::nullopt;
  const std::string variant = GetAppResourceName(value, 0);
  std::uint32_t type = 0;
  const PTProductInfoRow* rows = getPTProductInfoPtr();
  for (std::uint32_t i = 0; i < getPTProductInfoCont(); ++i) {
    if (variant == rows[i].name) {
      type = rows[i].type;
      break;
    }
  }
  const std::string interfaceFile = GetAppFullResourceName(variant, 0, kPTInterfacePrefix, kPTHelpPrefix);
  const std::string helpPage =
      GetAppFullResourceName(GetAppResourceName(value, 1), 1, kPTInterfacePrefix, kPTHelpPrefix);
  if (!platform::CFBundleCopyResourceURL(bundle, interfaceFile, kInterfaceType, "") ||
      !platform::CFBundleCopyResourceURL(bundle, rows[type].interfaceFile, kInterfaceType, "") ||
      !platform::CFBundleCopyResourceURL(bundle, helpPage, kHelpType, kHelpFolder)) {
    return std::nullopt;
  }
  return type;
}

bool PrintAccountPDEPlugInqrk::initWithBundle(platform::Bundle* bundle) {
  if (!pluginBundle) pluginBundle = bundle;
  return true;
}

std::vector<std::unique_ptr<platform::PDEPanel>> PrintAccountPDEPlugInqrk::PDEPanelsForType(
    std::string_view type, platform::PDEPlugInCallback* hostInfo) {
  std::vector<std::unique_ptr<platform::PDEPanel>> panels;
  if (type != platform::kPrintDialogTypeID || !hostInfo) return panels;
  ppd_file_t* ppd = hostInfo->ppdFile();
  const platform::Bundle* bundle = platform::CFBundleGetBundleWithIdentifier(kAccountPlugInIdentity.bundleIdentifier);
  if (auto panelType = AccountingPanelType(ppd, bundle)) {
    auto panel = std::make_unique<JBAPDEqrk>(pluginBundle ? pluginBundle : bundle, hostInfo);
    panel->setFirstInitialize(true);
    panel->setPDEType(*panelType);
    if (!WhyNotOffered(*panel)) panels.push_back(std::move(panel));
  }
  if (auto panelType = PrintTypePanelType(ppd, bundle)) {
    auto panel = std::make_unique<PrintTypePDEqrk>(pluginBundle ? pluginBundle : bundle, hostInfo);
    panel->setFirstInitialize(true);
    panel->setPDEType(*panelType);
    if (const auto why = WhyNotOffered(*panel)) {
      RefuseRememberedStoredJob(hostInfo, bundle, *why);
    } else {
      panels.push_back(std::move(panel));
    }
  }
  return panels;
}

bool JBAPDEPlugIn::initWithBundle(platform::Bundle* bundle) {
  if (!pluginBundle) pluginBundle = bundle;
  return true;
}

std::vector<std::unique_ptr<platform::PDEPanel>> JBAPDEPlugIn::PDEPanelsForType(std::string_view type,
                                                                                platform::PDEPlugInCallback* hostInfo) {
  std::vector<std::unique_ptr<platform::PDEPanel>> panels;
  if (type != platform::kPrintDialogTypeID || !hostInfo) return panels;
  const platform::Bundle* bundle = GetAppBundleRef();
  if (AccountingPanelType(hostInfo->ppdFile(), bundle)) {
    // This entry keeps the first row's type for its panel.
    auto panel = std::make_unique<JBAPDEqrk>(pluginBundle ? pluginBundle : bundle, hostInfo);
    panel->setFirstInitialize(true);
    if (!WhyNotOffered(*panel)) panels.push_back(std::move(panel));
  }
  return panels;
}

bool PrintTypePDEPlugIn::initWithBundle(platform::Bundle* bundle) {
  if (!pluginBundle) pluginBundle = bundle;
  return true;
}

std::vector<std::unique_ptr<platform::PDEPanel>> PrintTypePDEPlugIn::PDEPanelsForType(
    std::string_view type, platform::PDEPlugInCallback* hostInfo) {
  std::vector<std::unique_ptr<platform::PDEPanel>> panels;
  if (type != platform::kPrintDialogTypeID || !hostInfo) return panels;
  ppd_file_t* ppd = nullptr;
  if (GetPPDRefFromSession(hostInfo->printSession(), &ppd) != 0 || !ppd) return panels;
  const platform::Bundle* bundle = GetAppBundleRef();
  if (PrintTypePanelType(ppd, bundle)) {
    // This entry keeps the first row's type for its panel.
    auto panel = std::make_unique<PrintTypePDEqrk>(pluginBundle ? pluginBundle : bundle, hostInfo);
    panel->setFirstInitialize(true);
    panel->SetCurrentPPD(hostInfo->ppdFile());
    panel->SetCurrentPMPrintSettings(hostInfo->printSettings());
    if (const auto why = WhyNotOffered(*panel)) {
      RefuseRememberedStoredJob(hostInfo, bundle, *why);
    } else {
      panels.push_back(std::move(panel));
    }
  }
  return panels;
}

}  // namespace jba

using PrintAccountPDEPlugInqrk = jba::PrintAccountPDEPlugInqrk;
using JBAPDEPlugIn = jba::JBAPDEPlugIn;
QRK_PDE_PRINCIPAL_CLASS(PrintAccountPDEPlugInqrk)
QRK_PDE_PRINCIPAL_CLASS(JBAPDEPlugIn)
using PrintTypePDEPlugIn = jba::PrintTypePDEPlugIn;
QRK_PDE_PRINCIPAL_CLASS(PrintTypePDEPlugIn)
