// The accounting panel driven as the dialog and a user drive it: the
// account modes, the print command with and without the print-time window,
// the keys each mode writes, and the values each rule sends.
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "JBAControls.h"
#include "JBAWindows.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Button.h"
#include "Toolkit/TextField.h"
#include "Toolkit/Window.h"

namespace jba::test {
namespace {

using U = SettingsTags<kUserWindowTagBase>;
using I = InputTags;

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
