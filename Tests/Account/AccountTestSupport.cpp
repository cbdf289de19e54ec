// Shared pieces of the Account plug-in's tests.
#include "AccountTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>

#include "Bundle/Bundle.h"
#include "Credentials/CredentialStore.h"
#include "Preferences/Preferences.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace jba::test {

const platform::Bundle* AccountBundle() {
  std::string error;
  const platform::Bundle* bundle = platform::Bundle::load(ACCOUNT_BUNDLE, &error);
  EXPECT_NE(bundle, nullptr) << error;
  return bundle;
}

std::string PrinterOfThisTest() {
  std::string name = qrk::test::KeyOfThisTest("Account");
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

FakeHost::FakeHost(const std::filesystem::path& ppdFile, const std::string& printer) {
  ppd_ = ppdOpenFile(ppdFile.c_str());
  EXPECT_NE(ppd_, nullptr) << ppdFile;
  if (ppd_) ppdMarkDefaults(ppd_);
  session_.setCurrentPrinter(platform::Printer(printer));
}

FakeHost::~FakeHost() {
  if (ppd_) ppdClose(ppd_);
}

std::string FakeHost::Setting(const std::string& key) const {
  std::string value;
  return platform::PMPrintSettingsGetValue(&settings_, key, &value) == platform::kPMNoError ? value : "<absent>";
}

ScriptedUser::ScriptedUser(std::vector<Step> steps) : steps_(std::move(steps)) {
  platform::Application::shared().setModalHook([this](platform::Window& window) {
    if (next_ >= steps_.size() || !failures_.empty()) return false;
    const std::size_t step = next_++;
    if (!steps_[step](window)) {
      failures_.push_back("step " + std::to_string(step) + " could not act in " + window.title());
      return false;
    }
    return true;
  });
}

ScriptedUser::~ScriptedUser() { platform::Application::shared().setModalHook({}); }

ScriptedUser::Step Click(int tag) {
  return [tag](platform::Window& window) { return platform::user::ClickButton(window, tag); };
}
ScriptedUser::Step Type(int tag, std::string text) {
  return [tag, text](platform::Window& window) { return platform::user::TypeText(window, tag, text); };
}
ScriptedUser::Step Replace(int tag, std::string text) {
  return [tag, text](platform::Window& window) { return platform::user::ReplaceText(window, tag, text); };
}
ScriptedUser::Step Pick(int tag, int index) {
  return [tag, index](platform::Window& window) { return platform::user::PickMenuItem(window, tag, index); };
}
ScriptedUser::Step AnswerAlert(std::string* text) {
  return [text](platform::Window& window) {
    if (!window.alert()) return false;
    if (text) *text = window.alert()->informativeText();
    return platform::user::ClickButton(window, platform::kAlertFirstButtonReturn);
  };
}

PanelUnderTest::PanelUnderTest(bool ownPreferences, const std::filesystem::path& ppd)
    : preferences(ownPreferences ? std::make_optional<qrk::test::PrivatePreferenceFolders>() : std::nullopt),
      host(ppd) {
  panel = std::make_unique<JBAPDEqrk>(AccountBundle(), &host);
  EXPECT_NE(panel->panelView(), nullptr);
  std::string error;
  EXPECT_TRUE(panel->restoreValuesAndReturnError(&error)) << error;
}

bool KeyringAvailable() {
  const std::string key = qrk::test::KeyOfThisTest("keyring-probe");
  const bool stored = platform::StoreCredential(key, "probe", platform::kCFPreferencesAnyApplication,
                                                platform::kCFPreferencesCurrentUser,
                                                platform::kCFPreferencesCurrentHost) == platform::CredentialStatus::Ok;
  // The probe is the test's own; a probe that stays harms nothing.
  (void)platform::RemoveCredential(key, platform::kCFPreferencesAnyApplication, platform::kCFPreferencesCurrentUser,
                                   platform::kCFPreferencesCurrentHost);
  return stored;
}

std::vector<std::filesystem::path> FilesHolding(const std::filesystem::path& folder, const std::string& bytes) {
  std::vector<std::filesystem::path> found;
  std::error_code code;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, code)) {
    if (!entry.is_regular_file(code)) continue;
    if (qrk::test::ReadFile(entry.path()).find(bytes) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

}  // namespace jba::test
