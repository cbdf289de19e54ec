// Shared pieces of the Account plug-in's tests: the built bundle, a panel
// built as the dialog builds it over a host fake of the running test's own
// printer, and a modal hook that acts in the windows it opens as a user does.
#pragma once

#include <cups/ppd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HostFake.h"
#include "JBAPDEqrk.h"
#include "TestSupport.h"

namespace jba::test {

inline const std::filesystem::path kFixtures = ACCOUNT_FIXTURES;

// The built Account.plugin bundle, loaded once.
const platform::Bundle* AccountBundle();

// A printer of the running test alone: the keyring is shared by the tests
// that run at the same time, and remembered values are kept per printer.
std::string PrinterOfThisTest();

// The tests' answer for a print-settings key that is absent.
inline constexpr std::string_view kAbsent = "<absent>";

// Acts in each modal window that opens: the steps run in order, one per
// wait; a step answers false when it could not act. Without steps left the
// window is aborted, as a user closing it.
class ScriptedUser {
 public:
  using Step = std::function<bool(platform::Window&)>;
  explicit ScriptedUser(std::vector<Step> steps);
  ~ScriptedUser();
  bool allDone() const { return next_ == steps_.size() && failures_.empty(); }
  const std::vector<std::string>& failures() const { return failures_; }

 private:
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::vector<std::string> failures_;
};

// Steps of a user.
ScriptedUser::Step Click(int tag);
ScriptedUser::Step Type(int tag, std::string text);
ScriptedUser::Step Replace(int tag, std::string text);
ScriptedUser::Step Pick(int tag, int index);
// Answers the alert that shows (its first button), keeping its text.
ScriptedUser::Step AnswerAlert(std::string* text = nullptr);

// A panel built as the dialog builds it (restoreValues), on private
// preference folders of its own unless the test made them already.
struct PanelUnderTest {
  explicit PanelUnderTest(bool ownPreferences = true, const std::filesystem::path& ppd = kFixtures / "account.ppd");
  std::optional<qrk::test::PrivatePreferenceFolders> preferences;
  qrk::test::HostFake host;
  std::unique_ptr<JBAPDEqrk> panel;
};

// Searches every file below the folder for the bytes; answers the files
// that hold them.
std::vector<std::filesystem::path> FilesHolding(const std::filesystem::path& folder, const std::string& bytes);

}  // namespace jba::test
