// The example printers as queues of a real CUPS scheduler of the test's own
// (lpadmin -P), and qrk-print -d printing to one of them with the Features
// panel's choices: the device receives the filter's job attributes and the
// PPD's finishing code.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "FeaturesTestSupport.h"
#include "PrivateCups.h"
#include "TestSupport.h"

namespace {

using features::test::ExamplePPD;
using qrk::test::PrivateCups;

TEST(FeaturesCups, ExamplePrintersAreQueuesAndQrkPrintPrintsToThem) {
  PrivateCups cups;
  const std::string problem = cups.Start({JOBFILTER_PATH});
  if (!problem.empty()) GTEST_SKIP() << "no private CUPS scheduler: " << problem;
  qrk::test::PrivatePreferenceFolders preferences;
  const std::string device = cups.Root() + "/out/device";
  std::string output;
  for (const char* mode : {"Default00", "Default01", "Default02", "Default03", "Disabled"}) {
    ASSERT_EQ(
        cups.Run({"lpadmin", "-p", mode, "-E", "-v", "file://" + device, "-P", ExamplePPD(mode).string()}, &output), 0)
        << mode << ": " << output;
    // The queue's PPD, fetched from the scheduler, offers the panel or not.
    ASSERT_EQ(cups.Run({QRK_PRINT, "-d", mode, "--plugins", PLUGINS_DIR, "--summary", "--options"}, &output), 0)
        << mode << ": " << output;
    EXPECT_EQ(output.find("Staple: Off") != std::string::npos, std::string(mode) != "Disabled") << mode << output;
  }

  const std::string actions = cups.Root() + "/out/actions";
  std::ofstream(actions) << "ppd QRStaple Dual\nppd QRJog Pages\nclick 604\n";
  const std::string job = cups.Root() + "/out/job.ps";
  std::ofstream(job) << "%!PS-Adobe-3.0\n%%Pages: 1\n%%EndComments\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n"
                        "%%EndSetup\n%%Page: 1 1\n(page one) show showpage\n%%EOF\n";
  ASSERT_EQ(
      cups.Run({QRK_PRINT, "-d", "Default00", "--plugins", PLUGINS_DIR, "-a", actions, "-t", "Report", job}, &output),
      0)
      << output;
  const std::size_t id = output.find("request id is Default00-");
  ASSERT_NE(id, std::string::npos) << output;
  ASSERT_TRUE(cups.WaitForJob("Default00", std::stoi(output.substr(id + 24)))) << cups.ErrorLog();
  std::stringstream bytes;
  bytes << std::ifstream(device, std::ios::binary).rdbuf();
  EXPECT_NE(bytes.str().find("@PJL SET JOBOFFSET=PAGES\n"), std::string::npos) << bytes.str();
  EXPECT_NE(bytes.str().find("<</Staple 5>>setpagedevice"), std::string::npos) << bytes.str();
}

}  // namespace
