// The print dialog's side of a panel for in-process tests and benchmarks:
// the printer's PPD with its defaults marked, print settings, page format, a
// session with the printer, and answers to the panel asking for a PPD
// choice, recorded for the test to read.
#pragma once

#include <cups/ppd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Host/PDEInterface.h"
#include "Host/PPDDocument.h"
#include "Printing/PageFormat.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"

namespace qrk::test {

class HostFake : public platform::PDEPlugInCallback {
 public:
  // Opens the PPD (defaults marked) for the printer. A PPD that cannot be
  // opened fails the running test, and the host then has no PPD.
  explicit HostFake(const std::filesystem::path& ppdFile, const std::string& printer = "TestPrinter");
  // Over a PPD the test keeps open itself.
  explicit HostFake(ppd_file_t* borrowedPPD, const std::string& printer = "TestPrinter");

  ppd_file_t* ppdFile() override { return ppd_; }
  platform::PrintSettings* printSettings() override { return &settings_; }
  platform::PrintSession* printSession() override { return &session_; }
  platform::PageFormat* pageFormat() override { return &pageFormat_; }
  // Marks the choice when the PPD has it, as the dialog does; refuses
  // everything after refuseChoices(true).
  bool willChangePPDOptionKeyValue(std::string_view option, std::string_view choice) override;

  // The choices the panel asked for, as "option=choice".
  const std::vector<std::string>& asked() const { return asked_; }
  void refuseChoices(bool refuse) { refuse_ = refuse; }
  // The marked choice of an option, or "".
  std::string marked(const char* option);
  // A print-settings value, or `whenAbsent`.
  std::string setting(const std::string& key, std::string_view whenAbsent = "") const;
  // Stores a print-settings value; a refused value fails the running test.
  void set(const std::string& key, const std::string& value);

 private:
  std::unique_ptr<platform::PPDDocument> document_;
  ppd_file_t* ppd_ = nullptr;
  platform::PrintSettings settings_;
  platform::PrintSession session_;
  platform::PageFormat pageFormat_;
  std::vector<std::string> asked_;
  bool refuse_ = false;
};

}  // namespace qrk::test
