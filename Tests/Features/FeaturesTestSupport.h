// Shared pieces of the Features plug-in's tests: the built bundle, the
// example and fixture PPDs, and the Features panel shown as the print dialog
// shows it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Bundle/Bundle.h"
#include "HostFake.h"
#include "PFWindows.h"
#include "PrintFeaturesPDEqrk.h"
#include "ShownPanel.h"
#include "Toolkit/PopUpButton.h"

namespace features::test {

// The built Features bundle, loaded once per process.
platform::Bundle* FeaturesBundle();
// An example printer's PPD.
std::filesystem::path ExamplePPD(const std::string& mode);
// A fixture PPD of this folder.
std::filesystem::path FixturePPD(const std::string& name);

// Runs the feature window modally; `user` acts while it is open and must
// close it. Fails the running test when the window did not open or was left
// open.
void RunFeatureWindow(PFFeatureWindowMN& window, const std::function<void()>& user);

// The Features panel of the printer, shown with its values read.
struct ShownFeaturesPanel : qrk::test::ShownPanel<PrintFeaturesPDEqrk> {
  explicit ShownFeaturesPanel(const std::filesystem::path& ppd, const Prepare& before = {},
                              const std::string& printer = "TestPrinter",
                              const platform::Bundle* bundle = FeaturesBundle())
      : ShownPanel(bundle, ppd, before, printer) {}

  // The list showing the keyword, with its page of the group box shown (a
  // hidden list takes no user action); null when no page has it.
  platform::PopUpButton* PageList(const std::string& keyword) const;
};

}  // namespace features::test
