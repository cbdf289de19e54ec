// Shared pieces of the Account plug-in's tests.
#include "AccountTestSupport.h"

#include <gtest/gtest.h>

#include <cctype>

#include "Bundle/Bundle.h"
#include "PlatformMatchers.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

using qrk::test::Made;

namespace jba::test {

// Each call asks platform::Bundle::load for the bundle at ACCOUNT_BUNDLE. The check hands the
// loader's error text to Made, so a failed load is reported as a nonfatal failure, and the pointer
// is returned either way.
const platform::Bundle* AccountBundle() {
  std::string error;
  const platform::Bundle* bundle = platform::Bundle::load(ACCOUNT_BUNDLE, &error);
  EXPECT_THAT(bundle, Made(error));
  return bundle;
}

std::string PrinterOfThisTest() {
  std::string name = qrk::test::KeyOfThisTest("Account");
  // Every byte that is not a letter or digit becomes '_', so "Suite.Name-1" gives "Suite_Name_1";
  // the unsigned char cast keeps isalnum defined for bytes above 127, and each of those is
  // replaced too.
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

ScriptedUser::ScriptedUser(std::vector<Step> steps) : steps_(std::move(steps)) {
  platform::Application::shared().setModalHook([this](platform::Window& window) {
    // Once a step has failed no later step runs: each further window gets false and is closed,
    // rather than driven by steps written for another state.
    if (next_ >= steps_.size() || !failures_.empty()) return false;
    // The counter moves before the step runs, so a failing step is used up too.
    const std::size_t step = next_++;
    if (!steps_[step](window)) {
      failures_.push_back("step " + std::to_string(step) + " could not act in " + window.title());
      return false;
    }
    return true;
  });
}

// The hook captured this, so it must be cleared before the object goes; otherwise a later modal
// window would call into a destroyed ScriptedUser.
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
// The pointer is kept as given, so the string must outlive the step's run; without an alert the
// step answers false instead of clicking in the window.
ScriptedUser::Step AnswerAlert(std::string* text) {
  return [text](platform::Window& window) {
    if (!window.alert()) return false;
    if (text) *text = window.alert()->informativeText();
    return platform::user::ClickButton(window, platform::kAlertFirstButtonReturn);
  };
}

// Members are built in declaration order: the private folders exist before the host fake and the
// panel, and the panel, which holds the host's address, is destroyed first.
PanelUnderTest::PanelUnderTest(bool ownPreferences, const std::filesystem::path& ppd)
    : preferences(ownPreferences ? std::make_optional<qrk::test::PrivatePreferenceFolders>() : std::nullopt),
      host(ppd, PrinterOfThisTest()) {
  panel = std::make_unique<JBAPDEqrk>(AccountBundle(), &host);
  EXPECT_NE(panel->panelView(), nullptr);
  std::string error;
  EXPECT_TRUE(panel->restoreValuesAndReturnError(&error)) << error;
}

std::vector<std::filesystem::path> FilesHolding(const std::filesystem::path& folder, const std::string& bytes) {
  std::vector<std::filesystem::path> found;
  std::error_code code;
  // With the error_code overloads, a missing or unreadable folder ends the walk without throwing
  // and gives an empty result; each regular file is read whole and searched.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, code)) {
    if (!entry.is_regular_file(code)) continue;
    if (qrk::test::ReadFile(entry.path()).find(bytes) != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

}  // namespace jba::test
