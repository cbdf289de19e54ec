// The accounting panel driven as the dialog and a user drive it: the
// account modes, the print command with and without the print-time window,
// the keys each mode writes, and the values each rule sends.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "AccountTestSupport.h"
#include "JBAControls.h"
#include "JBAWindows.h"
#include "Preferences/Preferences.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Application.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace jba::test {
namespace {

using U = SettingsTags<kUserWindowTagBase>;
using I = InputTags;

// Regression: a constraint cache named as a FIFO blocked the panel forever in
// open() (a FIFO without writer: the old code never returns). A FIFO or a
// device is no readable cache, and the panel is built as for a missing file.
TEST(AccountPanel, ConstraintCacheThatIsNoPlainFileDoesNotBlockThePanel) {
  qrk::test::TemporaryFolder folder;
  const std::filesystem::path fifo = folder.path() / "cache.cdf";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer ever opens it
  for (const std::string& cache : {fifo.string(), std::string("/dev/zero")}) {
    SCOPED_TRACE(cache);
    const std::filesystem::path ppd = folder.path() / "printer.ppd";
    qrk::test::WriteFile(ppd, qrk::test::ReadFile(kFixtures / "account.ppd") + "*QRQCDFSetting: \"" + cache + "\"\n");
    PanelUnderTest t(true, ppd);  // builds the panel and restores its values
    EXPECT_NE(t.panel->panelView(), nullptr);
  }
}

// Regression: a preference file that could not be written stopped printing
// ("the accounting settings could not be stored") and never said why.
TEST(AccountPanel, SettingsThatCannotBeRememberedAreToldWithTheCauseAndTheJobPrints) {
  PanelUnderTest t;
  const auto file = platform::PreferencesFile(platform::kCFPreferencesAnyApplication,
                                              platform::kCFPreferencesCurrentUser, platform::kCFPreferencesCurrentHost);
  ASSERT_TRUE(file);
  // A folder where the file's lock belongs: no writer gets past it, root
  // included.
  std::filesystem::create_directories(file->string() + ".lock");
  platform::Application::shared().clearRecords();
  EXPECT_TRUE(t.panel->shouldPrint());
  std::string error;
  EXPECT_TRUE(t.panel->saveValuesAndReturnError(&error)) << error;
  const std::vector<std::string> notices = platform::Application::shared().takeNotices();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_NE(notices[0].find(std::strerror(EISDIR)), std::string::npos) << notices[0];
  EXPECT_TRUE(platform::Application::shared().alerts().empty()) << "a notice never needs an answer";
}

TEST(AccountPanel, PrintTimeWindowAsksAndItsEntryIsSent) {
  PanelUnderTest t;
  JBAInfoWndMN* window = t.panel->getjbaInfoWnd();
  ASSERT_EQ(t.panel->getWindowInForce(), window);
  {
    ScriptedUser user({Click(U::kInputRadio), Click(U::kMaskUserID), Click(U::kOK)});
    t.panel->getjbaInfoWndPushCtrlPtr()->UIEventHandler();
    EXPECT_TRUE(user.allDone()) << (user.failures().empty() ? "" : user.failures().front());
  }
  EXPECT_TRUE(window->getbEnterUserDetails());
  EXPECT_FALSE(window->getbHideUserID());
  {
    ScriptedUser user({Type(I::kUserID, "bob"), Type(I::kUserPassword, "1234"), Click(I::kOK)});
    EXPECT_TRUE(t.panel->shouldPrint());
    EXPECT_TRUE(user.allDone()) << (user.failures().empty() ? "" : user.failures().front());
  }
  EXPECT_EQ(t.host.setting(JBAInputUserIDTextEditTicket, kAbsent), "bob");
}

}  // namespace
}  // namespace jba::test
