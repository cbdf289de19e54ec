// The print dialog host with the test bundles: panels are offered only for
// a PPD that declares them, the dialog runs its operations in order, and a
// PPD choice asked for by one panel is marked and reported to the others.
#include <gtest/gtest.h>

#include <cstring>

#include "Host/PrintDialogHost.h"
#include "PlatformMatchers.h"
#include "Printing/PrintSettings.h"
#include "TestSupport.h"

namespace platform {
namespace {

using qrk::test::Succeeds;

const std::filesystem::path kPlugIns = TEST_PLUGINS;
const std::filesystem::path kFixtures = HOST_FIXTURES;

// Reads the log that TestPanel's Record builds under "<bundle id>.calls", each call name joined by
// semicolons.
std::string Calls(PrintDialogHost& host, const std::string& bundle) {
  std::string calls;
  // No calls recorded leaves the text empty, which is the answer then.
  (void)PMPrintSettingsGetValue(&host.printSettings(), "com.kelvarion.qrk.pde." + bundle + ".calls", &calls);
  return calls;
}

// TestPanel's Has checks only that the key exists, so the stored "1" is never read.
void Flag(PrintDialogHost& host, const std::string& bundle, const std::string& flag) {
  const std::string yes = "1";
  // The test panel's flag keys are never locked.
  (void)PMPrintSettingsSetValue(&host.printSettings(), "com.kelvarion.qrk.pde." + bundle + "." + flag, &yes, false);
}

// Each test gets a fresh host; SetUp requires exactly two bundles to load and shows the first
// error otherwise.
class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> errors;
    ASSERT_EQ(host.loadPlugIns(kPlugIns, &errors), 2u) << (errors.empty() ? "" : errors.front());
  }
  PrintDialogHost host;
};

// TestPanelPlugIn offers a panel only when the PPD has a QRQFeaturesSettings attribute, so zero
// panels here means plain.ppd has none.
TEST_F(HostTest, PanelsComeOnlyForAPPDThatDeclaresThem) {
  std::string error;
  ASSERT_TRUE(host.setPrinter("Plain_Printer", kFixtures / "plain.ppd", &error)) << error;
  EXPECT_EQ(host.createPanels(), 0u);
  // A printer none of the plug-ins serves prints without their panels.
  EXPECT_TRUE(host.runDialog().printed);
}

TEST_F(HostTest, SetPrinterOpensThePPDAndFillsTheSession) {
  std::string error;
  EXPECT_FALSE(host.setPrinter("P", kFixtures / "missing.ppd", &error));
  EXPECT_FALSE(error.empty());
  ASSERT_TRUE(host.setPrinter("Office_Printer_2", kFixtures / "host.ppd", &error)) << error;
  const Printer* printer = nullptr;
  ASSERT_THAT(PMSessionGetCurrentPrinter(&host.printSession(), &printer), Succeeds());
  EXPECT_EQ(PMPrinterGetID(printer), "Office_Printer_2");
  std::vector<std::uint8_t> reference;
  // The session holds the PPD as the raw bytes of a ppd_file_t pointer, so the size must be a
  // pointer's before the bytes are copied back into one.
  ASSERT_THAT(PMSessionGetDataFromSession(&host.printSession(), "kPMPPDReference", &reference), Succeeds());
  ppd_file_t* fromSession = nullptr;
  ASSERT_EQ(reference.size(), sizeof fromSession);
  std::memcpy(&fromSession, reference.data(), sizeof fromSession);
  EXPECT_EQ(fromSession, host.ppd());
  // Right after opening, Staple is marked False, the choice the later tests start from.
  EXPECT_STREQ(ppdFindMarkedChoice(host.ppd(), "Staple")->choice, "False");
}

TEST_F(HostTest, DialogRunsShowRestoreSwitchSummarySavePrint) {
  std::string error;
  ASSERT_TRUE(host.setPrinter("Office_Printer_2", kFixtures / "host.ppd", &error)) << error;
  ASSERT_EQ(host.createPanels(), 2u);
  std::vector<std::size_t> acted;
  // The callback runs once per panel with its index; 0 then 1 shows each panel was visited in
  // order.
  const auto outcome = host.runDialog([&](std::size_t index, PDEPanel&) { acted.push_back(index); });

  EXPECT_TRUE(outcome.restored);
  EXPECT_TRUE(outcome.visitedAll);
  EXPECT_TRUE(outcome.saved);
  EXPECT_TRUE(outcome.printed);
  EXPECT_EQ(acted, (std::vector<std::size_t>{0, 1}));
  // Bundles load in name order: ListenPanel first.
  EXPECT_EQ(host.panels()[0].name, "ListenPanel title");
  EXPECT_EQ(host.panels()[1].name, "TestPanel title");
  EXPECT_NE(host.panels()[0].view, nullptr);
  ASSERT_EQ(outcome.summaries.size(), 2u);
  EXPECT_EQ(*outcome.summaries[1].at("TestPanel title").asString(), "On");

  // Read together, the two logs give the order: ListenPanel is shown, both restore, switching away
  // asks ListenPanel shouldHide before TestPanel is shown, then both summaries and saves,
  // TestPanel's save asking for Staple True, which reaches ListenPanel already marked, then
  // shouldPrint and terminate for each.
  EXPECT_EQ(Calls(host, "ListenPanel"),
            "panelView;panelName;willShow;restore;shouldHide;summary;save;changed Staple=True marked True;"
            "shouldPrint;terminate");
  // TestPanel has no "changed" entry because the change it asked for is reported only to the other
  // panel.
  EXPECT_EQ(Calls(host, "TestPanel"), "restore;panelView;panelName;willShow;summary;save;shouldPrint;terminate");

  // The choice was marked and the panel wrote its own key after the host took it.
  EXPECT_STREQ(ppdFindMarkedChoice(host.ppd(), "Staple")->choice, "True");
  std::string staple;
  // A zero status means the key exists; TestPanel writes it only after the host accepts Staple
  // True.
  EXPECT_EQ(PMPrintSettingsGetValue(&host.printSettings(), "com.kelvarion.qrn.printsettings.TestStapleTicket", &staple),
            0);
  ASSERT_EQ(host.ppdChanges().size(), 1u);
  EXPECT_TRUE(host.ppdChanges()[0].accepted);
}

// ListenPanel's refuse-hide keeps it shown, so TestPanel is never visited and its log has no view
// calls; TestPanel's refuse-print stops printing although saving still happened.
TEST_F(HostTest, PanelsCanRefuseToBeHiddenOrToPrint) {
  std::string error;
  ASSERT_TRUE(host.setPrinter("Office_Printer_2", kFixtures / "host.ppd", &error)) << error;
  ASSERT_EQ(host.createPanels(), 2u);
  Flag(host, "ListenPanel", "refuse-hide");
  Flag(host, "TestPanel", "refuse-print");
  const auto outcome = host.runDialog();
  EXPECT_FALSE(outcome.visitedAll);
  EXPECT_EQ(host.shownPanel(), 0u);
  EXPECT_TRUE(outcome.saved);
  EXPECT_FALSE(outcome.printed);
  EXPECT_EQ(Calls(host, "TestPanel"), "restore;summary;save;shouldPrint;terminate");
}

TEST_F(HostTest, UnknownPPDChoicesAreRefusedAndNotMarked) {
  std::string error;
  ASSERT_TRUE(host.setPrinter("Office_Printer_2", kFixtures / "host.ppd", &error)) << error;
  ASSERT_EQ(host.createPanels(), 2u);
  // Index 1 is TestPanel because bundles load in name order.
  PDEPlugInCallback* callback = host.callbackFor(1);  // TestPanel's
  ASSERT_NE(callback, nullptr);
  EXPECT_EQ(callback->ppdFile(), host.ppd());
  EXPECT_EQ(callback->printSettings(), &host.printSettings());
  // A choice the option lacks and an option the PPD lacks are both refused, leave Staple at False
  // and reach no listener, yet each is recorded as a refused change.
  EXPECT_FALSE(callback->willChangePPDOptionKeyValue("Staple", "Maybe"));
  EXPECT_FALSE(callback->willChangePPDOptionKeyValue("NoSuchOption", "True"));
  EXPECT_STREQ(ppdFindMarkedChoice(host.ppd(), "Staple")->choice, "False");
  EXPECT_EQ(Calls(host, "ListenPanel"), "") << "nothing changed, nobody told";
  ASSERT_EQ(host.ppdChanges().size(), 2u);
  EXPECT_FALSE(host.ppdChanges()[0].accepted);
  // An index past the two panels gives no callback.
  EXPECT_EQ(host.callbackFor(2), nullptr);
}

TEST_F(HostTest, PanelsShowInTheDialogWindowAndClaimTheirPPDKeys) {
  std::string error;
  ASSERT_TRUE(host.setPrinter("Office_Printer_2", kFixtures / "host.ppd", &error)) << error;
  ASSERT_EQ(host.createPanels(), 2u);
  // Asked right after the panels are made, before any view exists.
  EXPECT_EQ(host.panels()[1].ppdKeys, std::vector<std::string>{"Staple"});
  // ListenPanel's supportedPPDOptionKeys returns nullopt, which the host keeps as an empty list.
  EXPECT_TRUE(host.panels()[0].ppdKeys.empty());
  EXPECT_EQ(host.panelShowingPPDKey("Staple"), 1u);
  EXPECT_EQ(host.panelShowingPPDKey("Duplex"), std::nullopt);

  host.showPanel(1);
  View* view = host.panels()[1].view;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->window(), &host.dialogWindow());
  EXPECT_TRUE(host.dialogWindow().isVisible());
  EXPECT_EQ(host.dialogWindow().title(), "TestPanel title");
  // A tag looked up through the window finds the same control as through the panel's view.
  EXPECT_EQ(host.dialogWindow().viewWithTag(11), view->viewWithTag(11)) << "controls reachable by tag";
  ASSERT_TRUE(host.switchToPanel(0));
  EXPECT_EQ(view->window(), nullptr) << "a hidden panel's view leaves the window";
  EXPECT_EQ(host.panelNamed("TestPanel title"), 1u);
  EXPECT_EQ(host.panelNamed("No such panel"), std::nullopt);
}

TEST_F(HostTest, HelpAndTerminateReachThePanelsOnce) {
  std::string error;
  ASSERT_TRUE(host.setPrinter("Office_Printer_2", kFixtures / "host.ppd", &error)) << error;
  ASSERT_EQ(host.createPanels(), 2u);
  host.showPanel(1);
  // help returns what the shown panel's shouldShowHelp returns: true by default, false once
  // own-help is set.
  EXPECT_TRUE(host.help()) << "the panel leaves help to the dialog";
  Flag(host, "TestPanel", "own-help");
  EXPECT_FALSE(host.help());
  host.close();
  // A second close adds no second terminate, as the logs below show.
  host.close();
  EXPECT_EQ(Calls(host, "TestPanel"), "panelView;panelName;willShow;help;help;terminate");
  // ListenPanel was never shown in this test, so terminate is its only call.
  EXPECT_EQ(Calls(host, "ListenPanel"), "terminate");
  EXPECT_TRUE(host.isClosed());
}

TEST_F(HostTest, PageFormatFollowsTheMarkedPageSize) {
  std::string error;
  ASSERT_TRUE(host.setPrinter("Office_Printer_2", kFixtures / "host.ppd", &error)) << error;
  PMRect paper, page;
  ASSERT_THAT(PMGetUnadjustedPaperRect(&host.pageFormat(), &paper), Succeeds());
  ASSERT_THAT(PMGetAdjustedPageRect(&host.pageFormat(), &page), Succeeds());
  // Paper of 842 by 595 with the page inset 10 at both near edges and 20 and 10 at the far ones:
  // 842 - 822 = 20, 595 - 585 = 10.
  EXPECT_EQ(paper, (PMRect{0, 0, 842, 595}));
  EXPECT_EQ(page, (PMRect{10, 10, 822, 585})) << "unequal margins: 10 top, 20 bottom";

  ASSERT_TRUE(host.markPPDChoice(PrintDialogHost::kHost, "PageSize", "Letter"));
  // The statuses were checked above; the rectangles are checked next.
  (void)PMGetUnadjustedPaperRect(&host.pageFormat(), &paper);
  (void)PMGetAdjustedPageRect(&host.pageFormat(), &page);
  EXPECT_EQ(paper, (PMRect{0, 0, 792, 612}));
  // After Letter the paper is 792 by 612 and the page is inset 36 and 18 at both ends: 792 - 756 =
  // 36, 612 - 594 = 18.
  EXPECT_EQ(page, (PMRect{36, 18, 756, 594}));
  EXPECT_FALSE(host.markPPDChoice(PrintDialogHost::kHost, "PageSize", "Tabloid"));
}

}  // namespace
}  // namespace platform
