// The print dialog extension interface: what the print dialog host calls on
// a plug-in bundle's entry object and panels, and the callback object the
// host hands to them. Host and plug-ins are built separately and meet only
// through these abstract classes and the bundle's exported entry symbol.
//
// A plug-in bundle X.plugin holds
//   Contents/Info.plist          CFBundleIdentifier, CFBundleExecutable,
//                                NSPrincipalClass
//   Contents/Linux/<CFBundleExecutable>   the shared library
//   Contents/Resources/          interface files, localization tables, ...
// The library exports, for its principal class C, the function
//   extern "C" platform::PDEPlugIn* QRKPrincipalClass_C();
// (QRK_PDE_PRINCIPAL_CLASS(C) below writes it), answering a new entry
// object that the host owns.
#pragma once

#include <cups/ppd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PropertyList/PropertyList.h"

#define QRK_PDE_VISIBLE __attribute__((visibility("default")))

namespace platform {

class Bundle;
class PageFormat;
class PrintSession;
class PrintSettings;
class View;

// The dialog type for which the plug-ins offer panels.
inline constexpr std::string_view kPrintDialogTypeID = "BDB091F4-E57F-11D3-B5CC-0050E4603277";

// The summary dictionary's key of the order array.
inline constexpr std::string_view kSummaryDisplayOrderKey = "Summary Display Order";

// The host's callback object, given to PDEPanelsForType; it outlives the
// panels it was given to.
class QRK_PDE_VISIBLE PDEPlugInCallback {
 public:
  virtual ~PDEPlugInCallback() = default;
  // The printer's open PPD, or null.
  virtual ppd_file_t* ppdFile() = 0;
  virtual PrintSettings* printSettings() = 0;
  virtual PrintSession* printSession() = 0;
  virtual PageFormat* pageFormat() = 0;
  // Asks the host to pick the choice of a PPD option. True when the host
  // accepted it and marked the PPD; only then may the panel write its own
  // value for the choice.
  [[nodiscard]] virtual bool willChangePPDOptionKeyValue(std::string_view option, std::string_view choice) = 0;
};

// One panel of the print dialog. Every call comes on the host's main
// thread, possibly with modal loops of the panel's windows in between.
class QRK_PDE_VISIBLE PDEPanel {
 public:
  virtual ~PDEPanel() = default;
  // The panel's view, loaded on the first call; null when it cannot be made.
  virtual View* panelView() = 0;
  virtual std::string panelName() = 0;
  virtual std::string panelKind() = 0;
  // The PPD keywords the panel shows, or nothing.
  [[nodiscard]] virtual std::optional<std::vector<std::string>> supportedPPDOptionKeys() = 0;
  virtual void willShow() = 0;
  // Whether the panel may be hidden now.
  [[nodiscard]] virtual bool shouldHide() = 0;
  // True when the panel's values were taken from the print settings; on
  // false *error (when given) may say why.
  [[nodiscard]] virtual bool restoreValuesAndReturnError(std::string* error) = 0;
  // True when the values were written to the print settings.
  [[nodiscard]] virtual bool saveValuesAndReturnError(std::string* error) = 0;
  // True to let printing go on.
  [[nodiscard]] virtual bool shouldPrint() = 0;
  // A PPD choice was changed elsewhere in the dialog.
  virtual void PPDOptionKeyValueDidChange(std::string_view option, std::string_view choice) = 0;
  // Localised title -> value text, with the titles' order as an array of
  // strings under kSummaryDisplayOrderKey.
  virtual PlistDictionary summaryInfo() = 0;
  // True when the host is to show its own help, false when the panel did.
  [[nodiscard]] virtual bool shouldShowHelp() = 0;
  // The dialog closes (printed or cancelled): the panel lets go of its
  // windows and whatever it holds for the dialog. No other call follows.
  virtual void terminate() = 0;
};

// The bundle's entry object (its principal class).
class QRK_PDE_VISIBLE PDEPlugIn {
 public:
  virtual ~PDEPlugIn() = default;
  // The plug-in keeps the bundle for its resources; true on success.
  [[nodiscard]] virtual bool initWithBundle(Bundle* bundle) = 0;
  // New panels for the dialog type, or none. The host owns them and
  // destroys them before the callback object and the entry object.
  virtual std::vector<std::unique_ptr<PDEPanel>> PDEPanelsForType(std::string_view type,
                                                                  PDEPlugInCallback* hostInfo) = 0;
};

// The entry symbol's prefix; the principal class's name follows it.
inline constexpr std::string_view kPrincipalClassSymbolPrefix = "QRKPrincipalClass_";
using PrincipalClassFactory = PDEPlugIn* (*)();

}  // namespace platform

// Exports the factory of a bundle's principal class.
#define QRK_PDE_PRINCIPAL_CLASS(ClassName) \
  extern "C" QRK_PDE_VISIBLE ::platform::PDEPlugIn* QRKPrincipalClass_##ClassName() { return new ClassName(); }
