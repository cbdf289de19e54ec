// The separator window and the separator list: the page list's check and
// its three text forms, the window as the user meets it in-process and
// through the built qrk-print, and the list read back from saved settings.
#include <cups/ppd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FeaturesTestSupport.h"
#include "PFSeparatorWindow.h"
#include "PrintFeaturesPDEqrk.h"
#include "SeparatorWindowTables.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"
#include "Toolkit/Alert.h"
#include "Toolkit/Application.h"
#include "Toolkit/Box.h"
#include "Toolkit/Button.h"
#include "Toolkit/PopUpButton.h"
#include "Toolkit/UserActions.h"
#include "Toolkit/Window.h"

namespace {

namespace fs = std::filesystem;
using features::test::ExamplePPD;
using features::test::ShownFeaturesPanel;
using qrk::test::HostFake;

// Twenty-one numbers, 2 to 22 (with `first` in front of the rest).
std::string ListOf21(const std::string& first) {
  std::string list = first;
  for (int page = 3; page <= 22; ++page) list += "," + std::to_string(page);
  return list;
}

TEST(SeparatorPageList, TypedListsAreCheckedSortedAndShown) {
  std::string twenty = "2";
  for (int page = 3; page <= 21; ++page) twenty += "," + std::to_string(page);
  const struct {
    std::string typed;
    SeparatorPageListCheck check;
    const char* stored = nullptr;  // when accepted
    const char* shown = nullptr;
  } cases[] = {
      {"10, 3,5", kPageListValid, "3 5 10", "3,5,10"},
      {"007,2", kPageListValid, "2 7", "2,7"},
      {"5,5", kPageListValid, "5 5", "5,5"},
      {"2,9999", kPageListValid, "2 9999", "2,9999"},
      {" 4 2 , 3", kPageListValid, "3 42", "3,42"},  // blanks are ignored, not separators
      {twenty, kPageListValid, nullptr, nullptr},
      {"1,4", kPageListFormatError},
      {"2,10000", kPageListFormatError},
      {",3", kPageListFormatError},
      {"3,", kPageListFormatError},
      {"3,,4", kPageListFormatError},
      {"3, ,4", kPageListFormatError},  // the commas meet once the blank is gone
      {"   ", kPageListFormatError},
      {"", kPageListFormatError},
      {"3;4", kPageListFormatError},
      {"3,4a", kPageListFormatError},
      {"99999999999999999999", kPageListFormatError},  // held at the limit, far above 9999
      {ListOf21("2"), kPageListTooManyPages},
      {ListOf21("1"), kPageListTooManyPages},  // the count is tested before the values
  };
  const InputFilterData* filter = &features::SepPageFilterData.filters.characterFilter;
  for (const auto& c : cases) {
    EXPECT_EQ(CheckSeparatorPageList(c.typed, features::kMaxSeparatorPages, filter), c.check) << c.typed;
    if (c.stored) {
      EXPECT_EQ(StoredSeparatorPageList(c.typed), c.stored) << c.typed;
      EXPECT_EQ(ShownSeparatorPageList(c.stored), c.shown) << c.typed;
    }
  }
  EXPECT_EQ(StoredSeparatorPageList(""), "");
  EXPECT_EQ(ShownSeparatorPageList(""), "");
}

// The user inside modal windows: each step acts on the window (or alert)
// that is open when the dialog waits; no step left aborts the window.
class ScriptedUser {
 public:
  using Step = std::function<void(platform::Window&)>;
  explicit ScriptedUser(std::deque<Step> steps) : steps_(std::move(steps)) {
    platform::Application::shared().setModalHook([this](platform::Window& window) {
      if (steps_.empty()) return false;
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step(window);
      return true;
    });
  }
  ~ScriptedUser() { platform::Application::shared().setModalHook({}); }
  bool done() const { return steps_.empty(); }

 private:
  std::deque<Step> steps_;
};

struct Panel : ShownFeaturesPanel {
  // `before` prepares the host (print settings, PPD marks) before the panel
  // reads its values.
  explicit Panel(const Prepare& before = {}, const fs::path& ppd = ExamplePPD("Default00"))
      : ShownFeaturesPanel(ppd, before) {}

  platform::PopUpButton* SeparatorList() const { return PageList("QRIntSheet"); }
  platform::Button* SetupButton() const {
    return dynamic_cast<platform::Button*>(panel.GetFeaturesGroupBox()->viewWithTag(102));
  }
  PFSepTextEditCtrlMN* Field() const {
    auto* window = dynamic_cast<PFSeparatorWndMN*>(panel.getSepWnd());
    return window ? window->pageField() : nullptr;
  }
  std::string Summary(const std::string& title) {
    const auto summary = panel.summaryInfo();
    const auto found = summary.find(title);
    if (found == summary.end()) return "(none)";
    const std::string* text = found->second.asString();
    return text ? *text : "(not text)";
  }
};

std::string Typed(platform::Window& window) {
  auto* field = dynamic_cast<platform::Control*>(window.viewWithTag(features::SeparatorPageEditTextID));
  return field ? field->stringValue() : "?";
}

TEST(SeparatorWindow, OpensFromTheListRefusesBadListsWithTheirMessageAndKeepsTheConfirmedOne) {
  Panel built;
  ASSERT_TRUE(built.restored);
  platform::PopUpButton* list = built.SeparatorList();
  ASSERT_TRUE(list && built.Field());
  EXPECT_EQ(built.Summary("Separator Before Pages"), "(none)");  // the list is off
  auto& app = platform::Application::shared();
  app.clearRecords();
  auto expectAlert = [&](const std::string& message) {
    return [&app, message](platform::Window& alert) {
      ASSERT_NE(alert.alert(), nullptr);
      EXPECT_EQ(alert.alert()->informativeText(), message);
      EXPECT_TRUE(platform::user::ClickButton(alert, platform::kAlertFirstButtonReturn));
    };
  };
  bool buttonEnabledWhileOpen = true;
  {
    ScriptedUser user({
        [&](platform::Window& window) {
          // The window opens before the choice takes effect in the panel.
          buttonEnabledWhileOpen = built.SetupButton()->isEnabled();
          EXPECT_EQ(Typed(window), "");
          // Characters outside the filter are refused with a beep.
          const int beeps = app.beepCount();
          EXPECT_FALSE(platform::user::TypeText(window, features::SeparatorPageEditTextID, "3a"));
          EXPECT_EQ(app.beepCount(), beeps + 1);
          EXPECT_EQ(Typed(window), "3");
          EXPECT_TRUE(platform::user::ReplaceText(window, features::SeparatorPageEditTextID, "1,4"));
          EXPECT_TRUE(platform::user::ClickButton(window, features::SeparatorWndOKButtonID));
        },
        expectAlert("Enter page numbers from 2 to 9999, separated by commas, for example 3,5,10."),
        [&](platform::Window& window) {
          // Still open, with what was typed.
          EXPECT_TRUE(app.isInModalSession(&window));
          EXPECT_EQ(Typed(window), "1,4");
          EXPECT_TRUE(platform::user::ReplaceText(window, features::SeparatorPageEditTextID, ListOf21("2")));
          EXPECT_TRUE(platform::user::ClickButton(window, features::SeparatorWndOKButtonID));
        },
        expectAlert("You can specify up to 20 separator pages."),
        [&](platform::Window& window) {
          EXPECT_TRUE(platform::user::ReplaceText(window, features::SeparatorPageEditTextID, "10, 3,5"));
          EXPECT_TRUE(platform::user::ClickButton(window, features::SeparatorWndOKButtonID));
        },
    });
    ASSERT_TRUE(list->performSelectItem(1));  // From Tray 1
    EXPECT_TRUE(user.done());
  }
  EXPECT_FALSE(buttonEnabledWhileOpen);
  EXPECT_TRUE(built.SetupButton()->isEnabled());
  EXPECT_EQ(built.host.marked("QRIntSheet"), "Tray1");
  EXPECT_EQ(built.Summary("Separator Before Pages"), "3 5 10");

  // Reopened from its button it shows the list with commas; Default empties
  // the field, Cancel keeps the confirmed list.
  {
    ScriptedUser user({[&](platform::Window& window) {
      EXPECT_EQ(Typed(window), "3,5,10");
      EXPECT_TRUE(platform::user::ClickButton(window, features::SeparatorWndDefaultButtonID));
      EXPECT_EQ(Typed(window), "");
      EXPECT_TRUE(platform::user::ClickButton(window, features::SeparatorWndCancelButtonID));
    }});
    ASSERT_TRUE(built.SetupButton()->performClick());
    EXPECT_TRUE(user.done());
  }
  EXPECT_EQ(built.Summary("Separator Before Pages"), "3 5 10");
  EXPECT_EQ(list->indexOfSelectedItem(), 1);
  ASSERT_TRUE(built.panel.shouldPrint());
  EXPECT_EQ(built.host.setting(SeparatorPageTicket), "3 5 10");
  EXPECT_EQ(built.host.setting(SeparatorPageListTicket), "2");
  // Only the two refusals showed an alert.
  EXPECT_EQ(app.alerts().size(), 2u);
}

TEST(SeparatorWindow, CancelBeforeAnyListWasConfirmedTurnsTheSeparatorsOffWithoutAMessage) {
  Panel built;
  platform::PopUpButton* list = built.SeparatorList();
  ASSERT_TRUE(list);
  platform::Application::shared().clearRecords();
  {
    ScriptedUser user({[&](platform::Window& window) {
      EXPECT_TRUE(platform::user::TypeText(window, features::SeparatorPageEditTextID, "4"));
      EXPECT_TRUE(platform::user::ClickButton(window, features::SeparatorWndCancelButtonID));
    }});
    ASSERT_TRUE(list->performSelectItem(3));  // From Bypass Tray
    EXPECT_TRUE(user.done());
  }
  EXPECT_EQ(list->indexOfSelectedItem(), 0);
  EXPECT_EQ(built.host.marked("QRIntSheet"), "None");
  EXPECT_FALSE(built.SetupButton()->isEnabled());
  EXPECT_TRUE(platform::Application::shared().alerts().empty());
  // Picking the choice that is already the value opens nothing.
  {
    ScriptedUser user({[&](platform::Window& window) {
      ADD_FAILURE() << "the window opened again";
      EXPECT_TRUE(platform::user::ClickButton(window, features::SeparatorWndCancelButtonID));
    }});
    ASSERT_TRUE(list->performSelectItem(0));
  }
  ASSERT_TRUE(built.panel.shouldPrint());
  EXPECT_EQ(built.host.setting(SeparatorPageTicket), "");
  EXPECT_EQ(built.host.setting(SeparatorPageListTicket), "1");
}

// Regression: a page list read back from saved settings was taken without
// the check the field makes when the list is typed, so a list the user
// could never have confirmed reached the job. It is checked again; a list
// that fails is not taken and the field keeps its default, the empty list.
TEST(SeparatorWindow, SavedPageListIsCheckedAgainWhenRead) {
  const struct {
    const char* saved;
    const char* taken;  // the stored list afterwards, "" when refused
  } cases[] = {
      {"3 5 10", "3 5 10"},
      {"10 3 5", "3 5 10"},
      {"/51/32/53", "3 5"},  // the byte-string form of "3 5"
      {"1 5", ""},
      {"3 10000", ""},
      {"3,5", ""},
      {"3  5", ""},
      {" 3 5", ""},
      {"3 5]/x", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    Panel built([&](HostFake& host) {
      host.set(SeparatorPageTicket, c.saved);
      ppdMarkOption(host.ppdFile(), "QRIntSheet", "Tray1");
    });
    ASSERT_TRUE(built.Field()) << c.saved;
    EXPECT_EQ(built.Field()->GetControlBlkPtr()
                  ? std::string(static_cast<const char*>(built.Field()->GetControlBlkPtr()))
                  : "?",
              c.taken)
        << c.saved;
    EXPECT_EQ(built.Summary("Separator Before Pages"), c.taken) << c.saved;
    ASSERT_TRUE(built.panel.shouldPrint()) << c.saved;
    EXPECT_EQ(built.host.setting(SeparatorPageTicket), c.taken) << c.saved;
  }
  // Twenty-one saved positions are too many.
  std::string many = ListOf21("2");
  std::replace(many.begin(), many.end(), ',', ' ');
  Panel built([&](HostFake& host) { host.set(SeparatorPageTicket, many); });
  EXPECT_EQ(std::string(static_cast<const char*>(built.Field()->GetControlBlkPtr())), "");
}

// The paper type of covers and separators, read from the PPD's marks: the
// marked type while a cover takes bypass-tray paper, but not a type another
// marked choice forbids, and the default while the job goes to a mailbox.
TEST(CoverPaperType, ReadingTakesTheMarkedTypeUnlessItConflictsOrTheJobGoesToAMailbox) {
  qrk::test::TemporaryFolder folder;
  std::string ppd = qrk::test::ReadFile(ExamplePPD("Default00"));
  ppd +=
      "*UIConstraints: *QRIntSheetMediaType Color *QRIntCoverSheet MSI\n"
      "*UIConstraints: *QRIntCoverSheet MSI *QRIntSheetMediaType Color\n";
  qrk::test::WriteFile(folder.path() / "printer.ppd", ppd);
  const struct {
    const char* type;
    const char* printType;  // the dialog's print type, or null
    int shown;              // the list's item
  } cases[] = {{"Thick", nullptr, 1}, {"Thick", "5", 0}, {"Color", nullptr, 0}};
  for (const auto& c : cases) {
    Panel built(
        [&](HostFake& host) {
          ppdMarkOption(host.ppdFile(), "QRIntCoverSheet", "MSI");
          ppdMarkOption(host.ppdFile(), "QRIntSheetMediaType", c.type);
          if (c.printType) host.set(PrintTypeTicketKey, c.printType);
        },
        folder.path() / "printer.ppd");
    platform::PopUpButton* type = built.PageList("QRIntSheetMediaType");
    ASSERT_TRUE(type) << c.type;
    EXPECT_EQ(type->indexOfSelectedItem(), c.shown) << c.type << " " << (c.printType ? c.printType : "");
  }
}

// ---------------------------------------------------------------- through qrk-print

class SeparatorPrintCommand : public ::testing::Test {
 protected:
  qrk::test::ProcessResult Print(const std::string& actions, const std::vector<std::string>& arguments) {
    qrk::test::WriteFile(folder.path() / "actions", actions);
    std::vector<std::string> argv = {"/bin/sh",
                                     "-c",
                                     "exec \"$0\" \"$@\" 2>&1",
                                     QRK_PRINT,
                                     "--ppd",
                                     ExamplePPD("Default00").string(),
                                     "--plugins",
                                     PLUGINS_DIR,
                                     "-a",
                                     (folder.path() / "actions").string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return qrk::test::RunProgram(argv);
  }

  qrk::test::PrivatePreferenceFolders preferences;
  qrk::test::TemporaryFolder folder;
};

TEST_F(SeparatorPrintCommand, WindowActionsReachTheJobOrChangeNothing) {
  const std::string key = SeparatorPageTicket, list = SeparatorPageListTicket;
  const struct {
    const char* what;
    const char* actions;
    std::vector<std::string> expected;  // in the option string
  } cases[] = {
      {"refused twice, then confirmed",
       "ppd QRIntSheet Tray2\n"
       "set 502 \"1,4\"\nclick 504\nanswer \"OK\"\n"
       "set 502 \"2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22\"\nclick 504\nanswer \"OK\"\n"
       "set 502 \"10, 3,5\"\nclick 504\n",
       {"QRIntSheet='Tray2'", list + "='3'", key + "='3 5 10'"}},
      {"cancel after a confirmed list keeps it",
       "ppd QRIntSheet Tray1\ntype 502 \"4\"\nclick 504\n"
       "click 102\nset 502 \"7,8\"\nclick 505\n",
       {"QRIntSheet='Tray1'", list + "='2'", key + "='4'"}},
      {"default empties the field, which OK refuses",
       "ppd QRIntSheet Tray1\ntype 502 \"4\"\nclick 504\n"
       "click 102\nclick 506\nclick 504\nanswer \"OK\"\nclick 505\n",
       {list + "='2'", key + "='4'"}},
      {"cancel with no list turns separators off", "ppd QRIntSheet MSI\nclick 505\n", {list + "='1'", key + "=''"}},
  };
  for (const auto& c : cases) {
    const auto run = Print(c.actions, {"--options", EXAMPLE_JOB});
    ASSERT_EQ(run.status, 0) << c.what << "\n" << run.output;
    for (const std::string& option : c.expected) {
      EXPECT_NE(run.output.find(option), std::string::npos) << c.what << ": " << option << "\n" << run.output;
    }
  }
  // The last case left no separator choice marked.
  const auto run = Print("ppd QRIntSheet MSI\nclick 505\n", {"--options", EXAMPLE_JOB});
  EXPECT_EQ(run.output.find("QRIntSheet="), std::string::npos) << run.output;
}

// A translation is outside input: one holding printf markers or a stray
// "%" is shown as it is, never used as a format (which would read
// arguments that are not there). The script leaves the alert unanswered, so
// that the command names it with its text.
TEST_F(SeparatorPrintCommand, TranslatedMessagesWithPercentSignsAreShownAsTheyAre) {
  const fs::path plugins = folder.path() / "plugins";
  fs::create_directories(plugins);
  fs::copy(fs::path(PLUGINS_DIR) / "Features.plugin", plugins / "Features.plugin", fs::copy_options::recursive);
  const fs::path table = plugins / "Features.plugin/Contents/Resources/en.lproj/Localizable.strings";
  std::string strings = qrk::test::ReadFile(table);
  const std::string translated = "Pages %@ from %s to %d: 100% %n%n%n";
  for (const std::string key : {"Message22c", "Message22k"}) {
    const std::size_t at = strings.find("<string>", strings.find("<key>" + key + "</key>"));
    ASSERT_NE(at, std::string::npos) << key;
    strings.replace(at + 8, strings.find("</string>", at) - at - 8, translated);
  }
  qrk::test::WriteFile(table, strings);
  for (const char* actions : {"ppd QRIntSheet Tray1\nset 502 \"1\"\nclick 504\nclick 504\n",
                              "ppd QRTabNumberInSequence True\nclick 111\nset 612 \"0\"\nclick 617\nclick 617\n"}) {
    qrk::test::WriteFile(folder.path() / "actions", actions);
    const auto run = qrk::test::RunProgram({"/bin/sh", "-c", "exec \"$0\" \"$@\" 2>&1", QRK_PRINT, "--ppd",
                                            ExamplePPD("Default00").string(), "--plugins", plugins.string(), "-a",
                                            (folder.path() / "actions").string(), "--options", EXAMPLE_JOB});
    EXPECT_EQ(run.status, 2) << actions << run.output;
    EXPECT_NE(run.output.find("alert \"" + translated + "\" is showing"), std::string::npos) << actions << run.output;
  }
}

TEST_F(SeparatorPrintCommand, ConfirmedListIsSummarisedAndTheFilterWritesItsSeparatorPages) {
  const fs::path output = folder.path() / "job.prn";
  const auto run = Print("ppd QRIntSheet Tray1\nset 502 \"12, 3,5\"\nclick 504\n",
                         {"--summary", "--output", output.string(), EXAMPLE_JOB});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Separator Pages: From Tray 1\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Separator Before Pages: 3 5 12\n"), std::string::npos) << run.output;
  const std::string job = qrk::test::ReadFile(output);
  EXPECT_NE(job.find("1 dict dup/SeparatorPages[3 5 12]put/Custom/ProcSet findresource/setcoverseparator get exec\n"),
            std::string::npos)
      << job;
}

}  // namespace
