// The built qrk-print, run as a user runs it, with the host tests' plug-in
// bundles: actions reach the panels and their windows, the job's options and
// the printer's data come out, and bad scripts print and write nothing.
#include <cups/cups.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using qrk::test::TemporaryFolder;

// HOST_FIXTURES and the test panel's name come from the build; option names the test panel puts in
// the job start with kTestPanel, as in ".text" and ".secret".
const fs::path kHostPPD = fs::path(HOST_FIXTURES) / "host.ppd";
const std::string kTestPanel = "com.kelvarion.qrk.pde.TestPanel";

// status is the exit code, or -1 when the shell did not exit normally; out and err are what the
// run wrote to standard output and standard error.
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

// Single-quotes text for the shell; each quote inside becomes '\'' (close, escaped quote, reopen),
// so it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class PrintCommandTest : public ::testing::Test {
 protected:
  // Runs qrk-print with the test bundles and the script; environment
  // assignments go first ("NAME=value"); `input` is its standard input.
  CommandRun Print(const std::vector<std::string>& arguments, const std::string& script = "",
                   const std::string& environment = "", const fs::path& input = "/dev/null") {
    // The script is written to the same file on every run, replacing the one from the previous
    // case.
    std::ofstream(folder.path() / "actions") << script;
    // The environment assignments come first on the line, so the shell sets them for qrk-print
    // alone.
    std::string command = environment + " " + Quote(QRK_PRINT) + " --plugins " + Quote(TEST_PLUGINS) + " -a " +
                          Quote((folder.path() / "actions").string());
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    // Standard input, output and error are all redirected, so output from one run is read back
    // from the folder's files.
    command += " <" + Quote(input.string());
    command += " >" + Quote((folder.path() / "out").string()) + " 2>" + Quote((folder.path() / "err").string());
    CommandRun run;
    const int status = std::system(command.c_str());
    // std::system returns a wait status; WIFEXITED and WEXITSTATUS turn it into the exit code, and
    // a run ended by a signal counts as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(folder.path() / "out");
    run.err = ReadFile(folder.path() / "err");
    return run;
  }

  // Splits a line of name=value options with cupsParseOptions into a map, copying the strings
  // before cupsFreeOptions releases the parsed array.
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

// With --summary and --options, the output is each panel's title and its state with a blank line
// after each, then one line of options, which is parsed after the summary is cut off.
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

// Every bad script ends with status 2, nothing on standard output and no output file; the message
// names the line, and for a fault found while acting also the action.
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
    // EXAMPLE_JOB is a document named on the command line, so a failed script must also keep the
    // job from being written to job.prn.
    const CommandRun run =
        Print({"--ppd", kHostPPD.string(), "--summary", "--output", output.string(), EXAMPLE_JOB}, c.script);
    EXPECT_EQ(run.status, 2) << c.script << run.err;
    EXPECT_EQ(run.out, "") << c.script;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.script << " -> " << run.err;
    EXPECT_FALSE(fs::exists(output)) << c.script;
  }
}

// The ask-at-print flag makes the test panel open its Setup window while printing. With an empty
// script nothing answers it, so the run ends with status 3 and prints no options.
TEST_F(PrintCommandTest, AWindowThatPrintingOpensTakesTheActionsAfterPrint) {
  const std::string flag = "QRK_TEST_PANEL_FLAGS=" + kTestPanel + ".ask-at-print";
  CommandRun run = Print({"--ppd", kHostPPD.string(), "--options"}, "", flag);
  EXPECT_EQ(run.status, 3) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("window \"Setup\" was left unanswered"), std::string::npos) << run.err;

  // The actions after "print" go to the window that printing opens: they fill in field 21 and
  // close it with 22.
  run = Print({"--ppd", kHostPPD.string(), "--options"}, "print\nset 21 \"1234\"\nclick 22\n", flag);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Options(run.out).at(kTestPanel + ".secret"), "1234");

  // A notice asks nothing: it is acknowledged and printing goes on.
  run = Print({"--ppd", kHostPPD.string(), "--options"}, "", "QRK_TEST_PANEL_FLAGS=" + kTestPanel + ".notice-at-print");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("notice: Just so you know"), std::string::npos) << run.err;
}

// Besides the PJL header and the PostScript, the job must carry the user name given with the -o
// option and end with the byte checked last.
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

// The filter runs as CUPS runs it, with the queue's PPD, also for a
// document on standard input; what it stops the job for is shown, and
// nothing is written.
TEST_F(PrintCommandTest, TheFilterKnowsThePrintersRulesAndItsErrorsAreShown) {
  // A copy of the host PPD with one more line makes a queue whose filter wants six-digit
  // passcodes.
  const fs::path ppd = folder.path() / "six-digits.ppd";
  std::ofstream(ppd) << ReadFile(kHostPPD) << "*DefaultQRMinDigitPasscode: 6Digits\n";
  // Five digits are refused by the filter with status 1 and its ERROR line, and no file; six give
  // a held job.
  for (const std::string passcode : {"12345", "123456"}) {
    const fs::path output = folder.path() / (passcode + ".prn");
    const CommandRun run = Print({"--ppd", ppd.string(), "--output", output.string(), "-o", "QRPrintType=Secure", "-o",
                                  "QRJobPasscode=Custom." + passcode},
                                 "", "", EXAMPLE_JOB);
    if (passcode.size() < 6) {
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_NE(run.err.find("ERROR: Secure print needs a passcode of 6 to 12 digits"), std::string::npos) << run.err;
      EXPECT_FALSE(fs::exists(output));
    } else {
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_NE(ReadFile(output).find("@PJL SET HOLD=STORE"), std::string::npos);
    }
  }
}

TEST_F(PrintCommandTest, PrintSystemFailuresAndBadArguments) {
  // CUPS_SERVER names a socket path that does not exist, so the queue cannot be reached and the
  // run fails with status 1, naming the queue.
  CommandRun run = Print({"-d", "nosuchqueue", "--options"}, "",
                         "CUPS_SERVER=" + Quote((folder.path() / "no-server.sock").string()));
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("nosuchqueue"), std::string::npos) << run.err;

  // The output's folder does not exist, so writing fails with status 1.
  run = Print({"--ppd", kHostPPD.string(), "--output", (folder.path() / "missing" / "job.prn").string(), EXAMPLE_JOB});
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;

  // Each list is refused as bad arguments: status 2 and nothing on standard output.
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
    // The last argument labels the failing case.
    EXPECT_EQ(run.status, 2) << arguments.back() << run.err;
    EXPECT_EQ(run.out, "");
  }
}

// lstat reports a symbolic link's own mode rather than its target's; a path that cannot be read
// gives 0.
mode_t ModeOf(const fs::path& file) {
  struct stat info {};
  return lstat(file.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST_F(PrintCommandTest, OutputWritesThroughDevicesAndFifosAndReplacesOnlyOwnRegularFiles) {
  const std::vector<std::string> job = {"--ppd", kHostPPD.string(), EXAMPLE_JOB};
  auto print = [&](const fs::path& output, std::vector<std::string> extra = {}) {
    extra.insert(extra.end(), {"--output", output.string()});
    extra.insert(extra.end(), job.begin(), job.end());
    return Print(extra);
  };

  // A FIFO with a reader gets the data and stays a FIFO.
  const fs::path fifo = folder.path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO to read waits for a writer, so the reader thread must be running before the
  // command writes, and join waits until the command closes it.
  std::thread reader([&] { received = ReadFile(fifo); });
  CommandRun run = print(fifo);
  reader.join();
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(received.rfind("\x1b%-12345X@PJL", 0), 0u);

  // A device node is written through, never replaced by a plain file.
  const fs::path device = folder.path() / "null";
  // mknod needs privileges, so the case runs only where it succeeds.
  if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    run = print(device);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(S_ISCHR(ModeOf(device)));
  } else {
    std::cout << "device node case skipped: making one needs root\n";
  }

  // A symbolic link is refused and left as it is, with what it points to.
  const fs::path target = folder.path() / "kept", link = folder.path() / "link.prn";
  std::ofstream(target) << "kept";
  fs::create_symlink(target, link);
  run = print(link);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("symbolic link"), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFile(target), "kept");

  // A regular file is replaced whole: the umask's mode, or 0600 with a password.
  const fs::path plain = folder.path() / "job.prn";
  std::ofstream(plain) << "old";
  run = print(plain);
  EXPECT_EQ(run.status, 0) << run.err;
  // umask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t mask = umask(0);
  umask(mask);
  // With a mask of 022: 0666 & ~022 is 0644.
  EXPECT_EQ(ModeOf(plain) & 0777, 0666 & ~mask);
  EXPECT_NE(ReadFile(plain), "old");
  // With this password option the file is made 0600 whatever the umask.
  run = print(plain, {"-o", "com.kelvarion.qrn.printsettings.PrintTypePasswordTicketKey=c2VjcmV0"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ModeOf(plain) & 0777, 0600u);

  // Another user's file is not ours to replace.
  if (geteuid() == 0) {
    const fs::path theirs = folder.path() / "theirs.prn";
    std::ofstream(theirs) << "theirs";
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    run = print(theirs);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("belongs to another user"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(theirs), "theirs");
  }
  // Partial files are named after the output with a suffix, as "job.prn." below; none may remain
  // once a run is over.
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".prn."), std::string::npos) << "partial file left";
  }
}

TEST_F(PrintCommandTest, AnInterruptedOutputLeavesNoPartialFile) {
  // The document is a FIFO that never ends, so the filter is still writing
  // when the command is stopped.
  const fs::path document = folder.path() / "endless.ps", output = folder.path() / "job.prn";
  ASSERT_EQ(mkfifo(document.c_str(), 0600), 0);
  // Close-on-exec: the command and its filter must not hold a writer too.
  const int writer = open(document.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(writer, 0);
  const std::string start = "%!PS-Adobe-3.0\n";
  ASSERT_EQ(write(writer, start.data(), start.size()), static_cast<ssize_t>(start.size()));
  const std::vector<std::string> arguments = {QRK_PRINT,         "--plugins", TEST_PLUGINS,    "--ppd",
                                              kHostPPD.string(), "--output",  output.string(), document.string()};
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // A process group of its own, so that the filter left behind by the
  // stopped command can be ended with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  // The command's process id is also its group id, as setpgroup with 0 asks for.
  ASSERT_EQ(posix_spawn(&pid, QRK_PRINT, nullptr, &attributes, argv.data(), environ), 0);
  posix_spawnattr_destroy(&attributes);
  auto partialExists = [&] {
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      if (entry.path().filename().string().rfind("job.prn.", 0) == 0) return true;
    }
    return false;
  };
  // Polls up to 1000 times, 10 ms apart (about ten seconds), until the partial file appears, so
  // the command is stopped while writing.
  for (int i = 0; i < 1000 && !partialExists(); ++i) usleep(10000);
  ASSERT_TRUE(partialExists());
  // SIGTERM goes to the command alone; it has to remove its partial file and then still die of
  // that signal, which the status check confirms.
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // A negative pid signals the whole process group, so the filter the command started is ended
  // too.
  kill(-pid, SIGKILL);  // the filter, still reading the endless document
  close(writer);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_FALSE(partialExists());
  EXPECT_FALSE(fs::exists(output));
}

TEST_F(PrintCommandTest, PagesPerSheetAreTheCountsThePrintSystemLaysOut) {
  // Refused: not a number, zero, a negative, a value too large for an int, and 7 and 3, which are
  // not counts in the list.
  for (const char* refused : {"abc", "0", "-4", "999999999999", "7", "3"}) {
    const CommandRun run = Print({"--ppd", kHostPPD.string(), "--options", "-o", std::string("number-up=") + refused});
    EXPECT_EQ(run.status, 2) << refused;
    EXPECT_NE(run.err.find("number-up takes 1, 2, 4, 6, 9 or 16"), std::string::npos) << run.err;
  }
  const CommandRun run = Print({"--ppd", kHostPPD.string(), "--options", "-o", "number-up=6"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Options(run.out).at("number-up"), "6");
}

TEST_F(PrintCommandTest, EndlessActionFilesAreRefused) {
  const std::string command = Quote(QRK_PRINT) + " --plugins " + Quote(TEST_PLUGINS) + " --ppd " +
                              Quote(kHostPPD.string()) + " -a /dev/zero --options >/dev/null 2>" +
                              Quote((folder.path() / "err").string());
  const int status = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2);
  EXPECT_NE(ReadFile(folder.path() / "err").find("/dev/zero: line 1: longer than 65536 bytes"), std::string::npos);
}

}  // namespace
