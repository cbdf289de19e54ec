// The print dialog's side of a panel for in-process tests.
#include "HostFake.h"

#include <gtest/gtest.h>

#include "PlatformMatchers.h"
#include "Printing/PrintStatus.h"

namespace qrk::test {

// A failed open adds a non-fatal failure and leaves ppd_ null. The printer is still set, so later
// PPD calls answer false or "" instead of crashing.
HostFake::HostFake(const std::filesystem::path& ppdFile, const std::string& printer) {
  std::string error;
  document_ = platform::PPDDocument::open(ppdFile, &error);
  if (document_) {
    ppd_ = document_->ppd();
  } else {
    ADD_FAILURE() << "cannot open " << ppdFile << ": " << error;
  }
  session_.setCurrentPrinter(platform::Printer(printer));
}

// document_ stays empty, so the fake never closes this PPD, and the test must keep it open while
// the fake lives.
HostFake::HostFake(ppd_file_t* borrowedPPD, const std::string& printer) : ppd_(borrowedPPD) {
  session_.setCurrentPrinter(platform::Printer(printer));
}

bool HostFake::willChangePPDOptionKeyValue(std::string_view option, std::string_view choice) {
  // Recorded before the refusal check, so asked() also lists refused and unknown choices.
  asked_.push_back(std::string(option) + "=" + std::string(choice));
  if (refuse_ || !ppd_) return false;
  const std::string o(option), c(choice);
  ppd_option_t* found = ppdFindOption(ppd_, o.c_str());
  // Both option and choice must exist in the PPD; the string copies supply the NUL-terminated
  // names the CUPS calls need.
  if (!found || !ppdFindChoice(found, c.c_str())) return false;
  ppdMarkOption(ppd_, o.c_str(), c.c_str());
  return true;
}

std::string HostFake::marked(const char* option) {
  const ppd_choice_t* choice = ppd_ ? ppdFindMarkedChoice(ppd_, option) : nullptr;
  return choice ? choice->choice : "";
}

std::string HostFake::setting(const std::string& key, std::string_view whenAbsent) const {
  std::string value;
  // Any status other than kPMNoError, not only a missing key, yields whenAbsent.
  return platform::PMPrintSettingsGetValue(&settings_, key, &value) == platform::kPMNoError ? value
                                                                                            : std::string(whenAbsent);
}

void HostFake::set(const std::string& key, const std::string& value) {
  EXPECT_THAT(platform::PMPrintSettingsSetValue(&settings_, key, &value, false), Succeeds()) << "cannot set " << key;
}

}  // namespace qrk::test
