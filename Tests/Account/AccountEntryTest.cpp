// The entry objects: which PPDs get the accounting panel, of which type,
// and with which interface file and help page.
#include <gtest/gtest.h>

#include <fstream>

#include "AccountPlugIn.h"
#include "AccountTestSupport.h"
#include "Bundle/Bundle.h"
#include "JBAControls.h"
#include "PlatformMatchers.h"

namespace jba::test {
namespace {

using qrk::test::Made;

namespace fs = std::filesystem;

// The accounting fixture with another accounting attribute line (none for
// an empty line).
fs::path PPDWith(const qrk::test::TemporaryFolder& folder, const std::string& attributeLine) {
  // Each case starts from the accounting fixture, which must hold this exact attribute line; an
  // empty replacement removes the attribute entirely, giving the last case.
  std::string text = qrk::test::ReadFile(kFixtures / "account.ppd");
  const std::string original = "*QRQAccountingSettings: \"Default01-Default01\"\n";
  text.replace(text.find(original), original.size(), attributeLine);
  // A fresh temporary folder per case keeps the fixed file name from carrying one case's PPD into
  // the next.
  const fs::path file = folder.path() / "printer.ppd";
  qrk::test::WriteFile(file, text);
  return file;
}

TEST(AccountEntry, OffersThePanelOnlyWhenItsVariantsFilesAreThere) {
  const struct {
    std::string line;
    // Otherwise the PDE type the panel must report, e.g. 2 for "Printer00-Default01".
    int type;  // -1: no panel
  } cases[] = {
      {"*QRQAccountingSettings: \"Default01-Default01\"\n", 1},
      {"*QRQAccountingSettings: \"Default00-Default00\"\n", 0},
      {"*QRQAccountingSettings: \"Printer00-Default01\"\n", 2},
      {"*QRQAccountingSettings: \"Default07-Default00\"\n", -1},  // no interface file of that variant
      {"*QRQAccountingSettings: \"Default00-Nothing\"\n", -1},    // no help page
      {"*QRQAccountingSettings: \"Default00\"\n", -1},            // no "-": no variant named
      {"", -1},
  };
  // One entry is initialised once and reused; only the host, built from each case's own PPD,
  // changes between cases.
  const platform::Bundle* bundle = AccountBundle();
  PrintAccountPDEPlugInqrk entry;
  ASSERT_TRUE(entry.initWithBundle(const_cast<platform::Bundle*>(bundle)));
  for (const auto& c : cases) {
    qrk::test::TemporaryFolder folder;
    qrk::test::HostFake host(PPDWith(folder, c.line), PrinterOfThisTest());
    auto panels = entry.PDEPanelsForType(platform::kPrintDialogTypeID, &host);
    // For refused variants only the absence of any panel is checked; nothing else is built to
    // inspect.
    if (c.type < 0) {
      EXPECT_TRUE(panels.empty()) << c.line;
      continue;
    }
    ASSERT_EQ(panels.size(), 1u) << c.line;
    // The checked cast makes a panel of another class fail the assertion instead of being misread
    // below.
    auto* panel = dynamic_cast<JBAPDEqrk*>(panels[0].get());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPDEType(), static_cast<std::uint32_t>(c.type)) << c.line;
    EXPECT_EQ(panel->panelKind(), "com.kelvarion.qrk.pde.AccountKind");
    EXPECT_EQ(panel->panelName(), "Job Accounting");
    ASSERT_NE(panel->panelView(), nullptr) << c.line;
    // A panel just offered has not yet been initialised by the dialog.
    EXPECT_TRUE(panel->isFirstInitialize());
  }
  // The accounting-only entry keeps the first variant's type.
  JBAPDEPlugIn accountingOnly;
  ASSERT_TRUE(accountingOnly.initWithBundle(const_cast<platform::Bundle*>(bundle)));
  qrk::test::HostFake printer(kFixtures / "account.ppd", PrinterOfThisTest());
  auto offered = accountingOnly.PDEPanelsForType(platform::kPrintDialogTypeID, &printer);
  ASSERT_EQ(offered.size(), 1u);
  // The unchanged fixture line gives type 0 here, where the full entry above gives 1 for that same
  // line.
  EXPECT_EQ(static_cast<JBAPDEqrk*>(offered[0].get())->getPDEType(), 0u);

  // Another dialog (page setup) gets nothing.
  qrk::test::HostFake host(kFixtures / "account.ppd", PrinterOfThisTest());
  // The type string stands for the page setup dialog; only the print dialog type receives the
  // panel.
  EXPECT_TRUE(entry.PDEPanelsForType("page-setup", &host).empty());
}

TEST(AccountEntry, KeepsTheFirstBundleAndTheHelpPageFollowsTheVariant) {
  PrintAccountPDEPlugInqrk entry;
  platform::Bundle* bundle = const_cast<platform::Bundle*>(AccountBundle());
  ASSERT_TRUE(entry.initWithBundle(bundle));
  std::string error;
  // A second bundle loads and initialises without error, yet the plug-in bundle stays the first
  // one.
  platform::Bundle* other = platform::Bundle::load(kFixtures / "Other.plugin", &error);
  ASSERT_THAT(other, Made(error));
  EXPECT_TRUE(entry.initWithBundle(other));
  EXPECT_EQ(PlugInBundle(), bundle);

  // A default panel built from the unchanged fixture, whose variant is Default01.
  PanelUnderTest t;
  EXPECT_EQ(t.panel->panelName(), "Job Accounting");
  // Both help buttons carry page names ending in that variant, and the input window's page must
  // exist in the kept bundle's Help folder.
  BaseControlMNAccount* help = t.panel->GetPanelControl(&jbaHelpBtnID);
  ASSERT_NE(dynamic_cast<JBAWndHelpButtonMN*>(help), nullptr);
  EXPECT_EQ(static_cast<JBAWndHelpButtonMN*>(help)->helpPage(), "JBA_Default01.htm");
  const CtrlID inputHelp = InputTags::kHelp;
  EXPECT_EQ(static_cast<JBAWndHelpButtonMN*>(t.panel->GetPanelControl(&inputHelp))->helpPage(),
            "EnterUD_Default01.htm");
  EXPECT_TRUE(platform::CFBundleCopyResourceURL(bundle, "EnterUD_Default01", "htm", "Help"));
}

}  // namespace
}  // namespace jba::test
