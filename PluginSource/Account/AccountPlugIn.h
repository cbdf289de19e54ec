// The Account plug-in's entry objects, the bundle's principal classes:
// PrintAccountPDEPlugInqrk (declared in Info.plist), JBAPDEPlugIn, which
// offers the accounting panel alone and keeps its first variant, and
// PrintTypePDEPlugIn, the same for the print-type panel.
#pragma once

#include <cups/ppd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Host/PDEInterface.h"

namespace jba {

// The plug-in's bundle, from the first initWithBundle on; null before.
platform::Bundle* PlugInBundle();

// The accounting panel's type (its row in the product table) for the PPD's
// "QRQAccountingSettings" value "<variant>-<help>", when the bundle holds
// the interface file of that variant, the interface file the panel will
// load, and the help page "Help/JBA_<help>.htm"; nothing otherwise (no
// attribute, a value without "-", a missing file).
std::optional<std::uint32_t> AccountingPanelType(ppd_file_t* ppd, const platform::Bundle* bundle);

// The print-type panel's type for the PPD's "QRQPrintTypeSettings" value,
// under the same rules with "QRPrintType_" and "SelectJobType_".
std::optional<std::uint32_t> PrintTypePanelType(ppd_file_t* ppd, const platform::Bundle* bundle);

class PrintAccountPDEPlugInqrk : public platform::PDEPlugIn {
 public:
  // Keeps the first bundle it is given; always true.
  bool initWithBundle(platform::Bundle* bundle) override;
  // The accounting panel, then the print-type panel, for the print dialog
  // of a printer that declares them; none otherwise.
  std::vector<std::unique_ptr<platform::PDEPanel>> PDEPanelsForType(std::string_view type,
                                                                    platform::PDEPlugInCallback* hostInfo) override;
};

class JBAPDEPlugIn : public platform::PDEPlugIn {
 public:
  bool initWithBundle(platform::Bundle* bundle) override;
  std::vector<std::unique_ptr<platform::PDEPanel>> PDEPanelsForType(std::string_view type,
                                                                    platform::PDEPlugInCallback* hostInfo) override;
};

// Offers the print-type panel alone, for the PPD of the print session.
class PrintTypePDEPlugIn : public platform::PDEPlugIn {
 public:
  bool initWithBundle(platform::Bundle* bundle) override;
  std::vector<std::unique_ptr<platform::PDEPanel>> PDEPanelsForType(std::string_view type,
                                                                    platform::PDEPlugInCallback* hostInfo) override;
};

}  // namespace jba
