// A print dialog's side of the Features panel for in-process tests: the
// printer's PPD with its defaults marked, print settings, a session with the
// printer, and the callback object that marks the choices the panel asks
// for (or refuses them all, for the failure paths).
#pragma once

#include <cups/ppd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Bundle/Bundle.h"
#include "Host/PDEInterface.h"
#include "Host/PPDDocument.h"
#include "Printing/PageFormat.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"

namespace features::test {

class TestHost : public platform::PDEPlugInCallback {
 public:
  // Opens the PPD (defaults marked) for the printer identifier.
  TestHost(const std::filesystem::path& ppdFile, const std::string& printerID = "TestPrinter");

  ppd_file_t* ppdFile() override { return document_ ? document_->ppd() : nullptr; }
  platform::PrintSettings* printSettings() override { return &settings_; }
  platform::PrintSession* printSession() override { return &session_; }
  platform::PageFormat* pageFormat() override { return &pageFormat_; }
  bool willChangePPDOptionKeyValue(std::string_view option, std::string_view choice) override;

  // The choices the panel asked for, as "option=choice".
  const std::vector<std::string>& asked() const { return asked_; }
  void refuseChoices(bool refuse) { refuse_ = refuse; }
  // The marked choice of an option, or "".
  std::string marked(const char* option);
  // A print-settings value, or "" when absent.
  std::string setting(const std::string& key);
  void set(const std::string& key, const std::string& value);

 private:
  std::unique_ptr<platform::PPDDocument> document_;
  platform::PrintSettings settings_;
  platform::PrintSession session_;
  platform::PageFormat pageFormat_;
  std::vector<std::string> asked_;
  bool refuse_ = false;
};

// The built Features bundle, loaded once per process.
platform::Bundle* FeaturesBundle();
// An example printer's PPD.
std::filesystem::path ExamplePPD(const std::string& mode);
// A fixture PPD of this folder.
std::filesystem::path FixturePPD(const std::string& name);

}  // namespace features::test
