// The in-process print dialog side of the Features panel's tests.
#include "FeaturesTestHost.h"

#include <stdexcept>

namespace features::test {

// Throws the open error when the PPD cannot be opened, so a constructed host always has a
// document. The session's current printer is then the given identifier.
TestHost::TestHost(const std::filesystem::path& ppdFile, const std::string& printerID) {
  std::string error;
  document_ = platform::PPDDocument::open(ppdFile, &error);
  if (!document_) throw std::runtime_error(error);
  session_.setCurrentPrinter(platform::Printer(printerID));
}

// Every request is recorded first, so refused ones also appear in asked(). A choice is marked only
// when the host is not refusing and the PPD has both the option and that choice; an unknown choice
// name returns false and leaves the marks as they were.
bool TestHost::willChangePPDOptionKeyValue(std::string_view option, std::string_view choice) {
  asked_.push_back(std::string(option) + "=" + std::string(choice));
  if (refuse_) return false;
  const std::string o(option), c(choice);
  ppd_option_t* found = ppdFindOption(ppdFile(), o.c_str());
  if (!found || !ppdFindChoice(found, c.c_str())) return false;
  ppdMarkOption(ppdFile(), o.c_str(), c.c_str());
  return true;
}

std::string TestHost::marked(const char* option) {
  const ppd_choice_t* choice = ppdFindMarkedChoice(ppdFile(), option);
  return choice ? choice->choice : "";
}

std::string TestHost::setting(const std::string& key) {
  std::string value;
  // A failed lookup reads as "", the same as a stored empty value.
  return platform::PMPrintSettingsGetValue(&settings_, key, &value) == 0 ? value : "";
}

void TestHost::set(const std::string& key, const std::string& value) {
  if (platform::PMPrintSettingsSetValue(&settings_, key, &value, false) != 0) {
    throw std::runtime_error("cannot set " + key);
  }
}

platform::Bundle* FeaturesBundle() {
  static platform::Bundle* bundle = [] {
    std::string error;
    platform::Bundle* loaded = platform::Bundle::load(FEATURES_BUNDLE, &error);
    if (!loaded) throw std::runtime_error(error);
    return loaded;
  }();
  return bundle;
}

std::filesystem::path ExamplePPD(const std::string& mode) {
  return std::filesystem::path(EXAMPLE_PPDS) / (mode + ".ppd");
}

std::filesystem::path FixturePPD(const std::string& name) { return std::filesystem::path(FEATURES_FIXTURES) / name; }

}  // namespace features::test
