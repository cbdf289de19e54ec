// Shared pieces of the Account plug-in's tests: the built bundle, a host
// callback object over a PPD file, a panel built as the dialog builds it,
// and a modal hook that acts in the windows it opens as a user does.
#pragma once

#include <cups/ppd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Host/PDEInterface.h"
#include "JBAPDEqrk.h"
#include "Printing/PageFormat.h"
#include "Printing/PrintSession.h"
#include "Printing/PrintSettings.h"
#include "TestSupport.h"

namespace jba::test {

inline const std::filesystem::path kFixtures = ACCOUNT_FIXTURES;

// The built Account.plugin bundle, loaded once.
const platform::Bundle* AccountBundle();

// A printer of the running test alone: the keyring is shared by the tests
// that run at the same time, and remembered values are kept per printer.
std::string PrinterOfThisTest();

// The host's side for one panel: a PPD file opened with its defaults
// marked, the print settings and the session.
class FakeHost : public platform::PDEPlugInCallback {
 public:
  explicit FakeHost(const std::filesystem::path& ppdFile, const std::string& printer = PrinterOfThisTest());
  ~FakeHost() override;
  ppd_file_t* ppdFile() override { return ppd_; }
  platform::PrintSettings* printSettings() override { return &settings_; }
  platform::PrintSession* printSession() override { return &session_; }
  platform::PageFormat* pageFormat() override { return &pageFormat_; }
  bool willChangePPDOptionKeyValue(std::string_view, std::string_view) override { return false; }
  // The value under a print-settings key, or "<absent>".
  std::string Setting(const std::string& key) const;

 private:
  ppd_file_t* ppd_ = nullptr;
  platform::PrintSettings settings_;
  platform::PrintSession session_;
  platform::PageFormat pageFormat_;
};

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
  FakeHost host;
  std::unique_ptr<JBAPDEqrk> panel;
};

// Whether an unlocked keyring answers on the session bus (scripts/test
// provides one); the tests of remembered passwords skip without it.
bool KeyringAvailable();

// Searches every file below the folder for the bytes; answers the files
// that hold them.
std::vector<std::filesystem::path> FilesHolding(const std::filesystem::path& folder, const std::string& bytes);

}  // namespace jba::test
