// An office client prints to a shared queue of a print server: a second
// private scheduler, as the client, sends the job over IPP to the first
// one's queue. The job must reach the filter on the server with every
// option the dialog set, and give the printer the same data as the job
// printed on the server directly.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PrivateCups.h"

namespace fs = std::filesystem;
using qrk::test::PrivateCups;

namespace {

const std::string kQueue = "office";
const std::string kClientQueue = "office-on-server";

const std::string kJob =
    "%!PS-Adobe-3.0\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%%EndSetup\n"
    "%%Page: 1 1\n%%BeginPageSetup\n%%EndPageSetup\nbp\n(page one) show\nep\n%%EOF\n";

// The options a dialog without the plug-ins sets, one of each kind.
const std::vector<std::string> kDialogOptions = {
    "QRPrintType=Secure",
    "QRJobUserName=Custom.Ann\\ Lee",
    "QRJobPasscode=Custom.24680",
    "QRAccountUserID=Custom.u1",
    "QRAccountPassword=Custom.pa55word",
    "QRAccountID=Custom.SALES-7",
    "QRTabMarginShiftEx=True",
    "QRTabShiftAmount=Custom.12.0",
    "QRIntSheet=Tray1",
    "QRSeparatorPages=Custom.3,5",
    "QRJog=Copies",
    "QROffsetCount=Custom.3",
};

class CupsPrintServer : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<PrivateCups>();
    client_ = std::make_unique<PrivateCups>();
    std::string problem = server_->Start({JOBFILTER_PATH, JOBFILTER_IMAGE_PATH}, true);
    if (problem.empty()) problem = client_->Start({});
    if (!problem.empty()) {
      skipReason_ = problem;
      return;
    }
    std::string output;
    if (server_->Run({"lpadmin", "-p", kQueue, "-E", "-v", "file://" + Device(), "-P", DEMO_PPD_PATH, "-o",
                      "printer-is-shared=true", "-o", "printer-error-policy=abort-job"},
                     &output) != 0) {
      setupError_ = "lpadmin on the server failed: " + output;
      return;
    }
    // The client's queue passes the job on as it is: the server's driver
    // does the work, as in an office with a print server.
    const std::string uri = "ipp://127.0.0.1:" + std::to_string(server_->Port()) + "/printers/" + kQueue;
    if (client_->Run({"lpadmin", "-p", kClientQueue, "-E", "-v", uri, "-m", "raw"}, &output) != 0) {
      skipReason_ = "the client scheduler takes no raw queue: " + output;
      return;
    }
    std::ofstream(server_->Root() + "/out/job.ps", std::ios::binary) << kJob;
    std::ofstream(client_->Root() + "/out/job.ps", std::ios::binary) << kJob;
  }
  static void TearDownTestSuite() {
    client_.reset();
    server_.reset();
  }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no private CUPS schedulers: " << skipReason_;
    ASSERT_TRUE(setupError_.empty()) << setupError_;
  }

  static std::string Device() { return server_->Root() + "/out/device"; }

  // Prints with lp on `cups` to `queue` and answers the job's number there.
  static int Submit(const PrivateCups& cups, const std::string& queue) {
    std::vector<std::string> command = {"lp", "-d", queue, "-t", "Report"};
    for (const std::string& option : kDialogOptions) command.insert(command.end(), {"-o", option});
    command.push_back(cups.Root() + "/out/job.ps");
    std::string output;
    EXPECT_EQ(cups.Run(command, &output), 0) << output;
    const size_t at = output.find(queue + "-");
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + queue.size() + 1));
  }

  // Waits until the server has no job left in its queue.
  static bool ServerIdle() {
    for (int i = 0; i < 600; ++i) {
      std::string active;
      server_->Run({"lpstat", "-o", kQueue}, &active);
      std::string done;
      server_->Run({"lpstat", "-W", "completed", "-o", kQueue}, &done);
      if (active.empty() && !done.empty()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  static std::string DeviceData() {
    std::ifstream device(Device(), std::ios::binary);
    std::stringstream bytes;
    bytes << device.rdbuf();
    return bytes.str();
  }

  static std::unique_ptr<PrivateCups> server_;
  static std::unique_ptr<PrivateCups> client_;
  static std::string skipReason_;
  static std::string setupError_;
};

std::unique_ptr<PrivateCups> CupsPrintServer::server_;
std::unique_ptr<PrivateCups> CupsPrintServer::client_;
std::string CupsPrintServer::skipReason_;
std::string CupsPrintServer::setupError_;

TEST_F(CupsPrintServer, AJobThroughTheServerPrintsAsOnTheServer) {
  // On the server directly.
  fs::remove(Device());
  const int direct = Submit(*server_, kQueue);
  ASSERT_GT(direct, 0);
  ASSERT_TRUE(server_->WaitForJob(kQueue, direct)) << server_->ErrorLog();
  const std::string onServer = DeviceData();
  ASSERT_NE(onServer.find("@PJL SET HOLD=STORE"), std::string::npos) << onServer;

  // From the client, over IPP.
  fs::remove(Device());
  const int remote = Submit(*client_, kClientQueue);
  ASSERT_GT(remote, 0);
  ASSERT_TRUE(client_->WaitForJob(kClientQueue, remote)) << client_->ErrorLog();
  ASSERT_TRUE(ServerIdle()) << server_->ErrorLog();
  EXPECT_EQ(DeviceData(), onServer);

  // Every option reached the server's filter (its arguments are logged).
  std::ifstream logFile(server_->Root() + "/log/error_log");
  std::stringstream logText;
  logText << logFile.rdbuf();
  const std::string log = logText.str();
  const size_t arguments = log.rfind("argv[5]=");
  ASSERT_NE(arguments, std::string::npos) << server_->ErrorLog();
  const std::string options = log.substr(arguments, log.find('\n', arguments) - arguments);
  // A True choice arrives as a bare name, as the scheduler passes booleans.
  for (const std::string& option : kDialogOptions) {
    const std::string name = option.substr(0, option.find('='));
    EXPECT_TRUE(options.find(" " + name + "=") != std::string::npos ||
                options.find(" " + name + " ") != std::string::npos)
        << option << "\n"
        << options;
  }
}

}  // namespace
