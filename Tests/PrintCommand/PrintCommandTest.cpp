// The built qrk-print, run as a user runs it, with the host tests' plug-in
// bundles: actions reach the panels and their windows, the job's options and
// the printer's data come out, and bad scripts print and write nothing.
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using qrk::test::TemporaryFolder;

const fs::path kHostPPD = fs::path(HOST_FIXTURES) / "host.ppd";
const std::string kTestPanel = "com.kelvarion.qrk.pde.TestPanel";

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class PrintCommandTest : public ::testing::Test {
 protected:
  // Runs qrk-print with the test bundles and the script; environment
  // assignments go first ("NAME=value").
  CommandRun Print(const std::vector<std::string>& arguments, const std::string& script = "",
                   const std::string& environment = "") {
    std::ofstream(folder.path() / "actions") << script;
    std::string command = environment + " " + Quote(QRK_PRINT) + " --plugins " + Quote(TEST_PLUGINS) + " -a " +
                          Quote((folder.path() / "actions").string());
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    command += " >" + Quote((folder.path() / "out").string()) + " 2>" + Quote((folder.path() / "err").string());
    CommandRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(folder.path() / "out");
    run.err = ReadFile(folder.path() / "err");
    return run;
  }

  static std::map<std::string, std::string> Options(const std::string& line) {
    cups_option_t* parsed = nullptr;
    const int count = cupsParseOptions(line.c_str(), 0, &parsed);
    std::map<std::string, std::string> result;
    for (int i = 0; i < count; ++i) result[parsed[i].name] = parsed[i].value;
    cupsFreeOptions(count, parsed);
    return result;
  }

  TemporaryFolder folder;
};

TEST_F(PrintCommandTest, ActionsReachPanelsWindowsAndTheJobOptions) {
  const CommandRun run = Print({"--ppd", kHostPPD.string(), "--summary", "--options"},
                               "panel \"TestPanel title\"\n"
                               "type 12 \"typed\"\n"
                               "ppd Staple True      # on the panel's second page\n"
                               "ppd Duplex DuplexNoTumble   # no panel shows it: the dialog's own\n"
                               "click 2              # opens the Setup window\n"
                               "set 21 \"s3cret\"\n"
                               "click 22\n"
                               "click 3              # an alert\n"
                               "answer \"Cancel\"\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string summary = "ListenPanel title\nListenPanel title: On\n\nTestPanel title\nTestPanel title: On\n\n";
  ASSERT_EQ(run.out.substr(0, summary.size()), summary);
  const auto options = Options(run.out.substr(summary.size()));
  EXPECT_EQ(options.at("Staple"), "True");
  EXPECT_EQ(options.at("Duplex"), "DuplexNoTumble");
  EXPECT_EQ(options.at(kTestPanel + ".text"), "typed");
  EXPECT_EQ(options.at(kTestPanel + ".secret"), "s3cret");
  EXPECT_EQ(options.at(kTestPanel + ".answer"), "1");
  EXPECT_EQ(options.at("number-up"), "1");
  EXPECT_EQ(options.count("PageSize"), 0u) << "defaults do not travel";
  EXPECT_NE(options.at(kTestPanel + ".calls").find("setup ok"), std::string::npos);
  EXPECT_NE(options.at(kTestPanel + ".calls").find("terminate"), std::string::npos);
}

TEST_F(PrintCommandTest, BadScriptsNameTheLineAndPrintNothing) {
  struct Case {
    std::string script;
    std::string message;
  } cases[] = {
      {"click 1\npress 4\n", "line 2: unknown action"},
      {"panel \"Nothing\"\n", "line 1 (panel): no panel is named \"Nothing\""},
      {"click 99\n", "line 1 (click): no control has tag 99"},
      {"panel \"TestPanel title\"\ntype 2 \"x\"\n", "line 2 (type): tag 2 is a button"},
      {"panel \"TestPanel title\"\nclick 11\n", "line 2 (click): tag 11 is a pop-up"},
      {"panel \"TestPanel title\"\npick 11 0\n", "line 2 (pick): a pop-up (tag 11) refused it"},
      {"panel \"TestPanel title\"\nclick 2\nset 21 \"x\"\n", "line 3: the window \"Setup\" it opened is left open"},
      {"panel \"TestPanel title\"\nclick 3\nclick 1\n", "line 3 (click): the alert \"Really?\" is showing"},
      {"panel \"TestPanel title\"\nclick 3\n", "line 2: the alert \"Really?\" it opened is left open"},
      {"answer 0\n", "line 1 (answer): no alert is showing"},
      {"ppd Staple Maybe\n", "line 1 (ppd): \"Staple\" has no choice \"Maybe\""},
      {"ppd NoSuch True\n", "line 1 (ppd): the printer has no option \"NoSuch\""},
      {"print\nclick 1\n", "line 2 (click): no window was open"},
  };
  for (const Case& c : cases) {
    const fs::path output = folder.path() / "job.prn";
    const CommandRun run =
        Print({"--ppd", kHostPPD.string(), "--summary", "--output", output.string(), EXAMPLE_JOB}, c.script);
    EXPECT_EQ(run.status, 2) << c.script << run.err;
    EXPECT_EQ(run.out, "") << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << " -> " << run.err;
    EXPECT_FALSE(fs::exists(output)) << c.script;
  }
}

TEST_F(PrintCommandTest, AWindowThatPrintingOpensTakesTheActionsAfterPrint) {
  const std::string flag = "QRK_TEST_PANEL_FLAGS=" + kTestPanel + ".ask-at-print";
  CommandRun run = Print({"--ppd", kHostPPD.string(), "--options"}, "", flag);
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("window \"Setup\" was left unanswered"), std::string::npos) << run.err;

  run = Print({"--ppd", kHostPPD.string(), "--options"}, "print\nset 21 \"1234\"\nclick 22\n", flag);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Options(run.out).at(kTestPanel + ".secret"), "1234");

  // A notice asks nothing: it is acknowledged and printing goes on.
  run = Print({"--ppd", kHostPPD.string(), "--options"}, "", "QRK_TEST_PANEL_FLAGS=" + kTestPanel + ".notice-at-print");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("notice: Just so you know"), std::string::npos) << run.err;
}

TEST_F(PrintCommandTest, OutputIsWhatTheFilterWritesForTheJob) {
  const fs::path output = folder.path() / "job.prn";
  const CommandRun run = Print({"--ppd", kHostPPD.string(), "--output", output.string(), "-t", "Quarterly", "-U",
                                "carol", "-o", "com.kelvarion.qrn.printsettings.PrintTypeTicketKey=2", "-o",
                                "com.kelvarion.qrn.printsettings.PrintTypeUserNameTicketKey=bob", EXAMPLE_JOB});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string job = ReadFile(output);
  EXPECT_EQ(job.rfind("\x1b%-12345X@PJL JOB MODE=PRINTER\r\n", 0), 0u);
  EXPECT_NE(job.find("@PJL SET HOLD=STORE\n"), std::string::npos);
  EXPECT_NE(job.find("@PJL SET USERNAME=\"bob\"\r\n"), std::string::npos);
  EXPECT_NE(job.find("%!PS-Adobe-3.0"), std::string::npos);
  EXPECT_EQ(job.back(), '\x04');
}

TEST_F(PrintCommandTest, PrintSystemFailuresAndBadArguments) {
  CommandRun run = Print({"-d", "nosuchqueue", "--options"}, "",
                         "CUPS_SERVER=" + Quote((folder.path() / "no-server.sock").string()));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("nosuchqueue"), std::string::npos) << run.err;

  run = Print({"--ppd", kHostPPD.string(), "--output", (folder.path() / "missing" / "job.prn").string(), EXAMPLE_JOB});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;

  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {"--ppd", kHostPPD.string()},
           {"--ppd", kHostPPD.string(), "--options", "--output", "x"},
           {"-d", "q", "--ppd", kHostPPD.string(), "--options"},
           {"--ppd", kHostPPD.string(), "--options", "-n", "0"},
           {"--ppd", kHostPPD.string(), "--options", "--frobnicate"},
           {"--ppd", kHostPPD.string(), "--options", (folder.path() / "no-such.ps").string()},
           {"--ppd", (folder.path() / "no-such.ppd").string(), "--options"},
       }) {
    run = Print(arguments);
    EXPECT_EQ(run.status, 2) << arguments.back() << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
