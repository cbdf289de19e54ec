// The install's scheduler step on a private scheduler: after
// qrk-cups-config has edited its cupsd.conf, another local user's
// Get-Job-Attributes shows none of a job's passwords and passcodes, while
// the job's owner and an administrator still see them, before and after the
// job is printed.
#include <cups/cups.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <regex>

#include "PrivateCups.h"
#include "TestSupport.h"
#include "Tickets/TicketKeys.h"

namespace {

using qrk::test::PrivateCups;

// A policy as a stock configuration has it: job details private to the
// owner and administrators, every operation open on the local socket.
constexpr char kPolicy[] =
    "<Policy default>\n"
    "  JobPrivateAccess default\n"
    "  JobPrivateValues default\n"
    "  SubscriptionPrivateAccess default\n"
    "  SubscriptionPrivateValues default\n"
    "  <Limit All>\n"
    "    Order deny,allow\n"
    "  </Limit>\n"
    "</Policy>\n";

// What `user` gets from Get-Job-Attributes for job `id`: one "name=value"
// line per attribute, asked from a child process that runs as that user
// and says so.
std::string JobAttributesAs(const passwd& user, int id) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (setgroups(0, nullptr) != 0 || setgid(user.pw_gid) != 0 || setuid(user.pw_uid) != 0) _exit(2);
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/printers/q");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, user.pw_name);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
    // On the local socket the scheduler checks the peer's user: how an
    // owner proves that the job is theirs.
    http_t* http =
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
    if (http) httpSetAuthString(http, "PeerCred", user.pw_name);
    ipp_t* response = http ? cupsDoRequest(http, request, "/") : nullptr;
    std::string text = response ? "" : std::string("no answer: ") + cupsLastErrorString() + "\n";
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
      if (!ippGetName(a)) continue;
      char value[8192];
      ippAttributeString(a, value, sizeof value);
      text += std::string(ippGetName(a)) + "=" + value + "\n";
    }
    ssize_t ignored = write(fds[1], text.data(), text.size());
    (void)ignored;  // the parent reports a short answer itself
    _exit(0);
  }
  close(fds[1]);
  std::string text;
  char block[4096];
  for (ssize_t n; (n = read(fds[0], block, sizeof block)) > 0;) text.append(block, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return text;
}

TEST(SecretJobOptions, AnotherUserSeesNoneOfAJobsSecretsItsOwnerAndAnAdministratorSeeThem) {
  // getpwnam answers in one static record: each user is copied with its
  // name before the next is looked up.
  struct User {
    passwd entry{};
    std::string name;
  } users[3];
  const char* names[] = {"daemon", "nobody", "root"};
  for (int i = 0; i < 3; ++i) {
    const passwd* found = getpwnam(names[i]);
    if (found == nullptr) GTEST_SKIP() << "needs the users daemon, nobody and root";
    users[i].name = found->pw_name;
    users[i].entry = *found;
    users[i].entry.pw_name = users[i].name.data();
  }
  const passwd &owner = users[0].entry, &other = users[1].entry, &root = users[2].entry;
  if (access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "needs setpriv to submit a job as another user";

  PrivateCups cups;
  std::string configured;
  cups.beforeStart = [&](const std::string& conf) {
    std::ofstream(conf, std::ios::app) << kPolicy;
    const auto run = qrk::test::RunProgram({QRK_CUPS_CONFIG, conf});
    configured = run.output;
    return run.status == 0 ? std::string() : "qrk-cups-config failed: " + run.output;
  };
  const std::string reason = cups.Start({JOBFILTER_PATH, JOBFILTER_IMAGE_PATH});
  if (reason.find("must be started as root") != std::string::npos || reason == "cupsd is not installed") {
    GTEST_SKIP() << reason;
  }
  ASSERT_EQ(reason, "");
  EXPECT_NE(configured.find("now hide"), std::string::npos) << configured;
  ASSERT_EQ(cups.Run({"lpadmin", "-p", "q", "-E", "-v", "file:///dev/null", "-P", EXAMPLE_PPD}), 0) << cups.ErrorLog();

  // The job's options as the dialog makes them: a secure print passcode
  // and the accounting passwords, in their protected form, and the PPD's
  // passcode and password options in clear as other dialogs send them.
  qrk::test::TemporaryFolder preferences;
  const auto options = qrk::test::RunProgram(
      {QRK_PRINT, "--plugins", QRK_PLUGINS, "--ppd", EXAMPLE_PPD, "-a", DEMO_ACTIONS, "--options", EXAMPLE_JOB},
      {"XDG_CONFIG_HOME=" + preferences.path().string(),
       "QRK_ANY_USER_PREFERENCES_DIR=" + preferences.path().string()});
  ASSERT_EQ(options.status, 0) << options.output;
  const std::string optionLine = options.output.substr(0, options.output.find('\n'));
  const std::vector<std::string> secrets = {PrintTypePasswordTicketKey,
                                            JBAUserPasswordTextEditTicket,
                                            JBAStoragePasswordTextEditTicket,
                                            "QRJobPasscode",
                                            "QRAccountPassword",
                                            "13579",
                                            "clear-pw-9"};
  for (const char* key : {PrintTypePasswordTicketKey, JBAUserPasswordTextEditTicket}) {
    ASSERT_NE(optionLine.find(key), std::string::npos) << optionLine;
  }

  // The owner submits the job, held so that it can be asked about while it waits.
  const std::string job = cups.Root() + "/job.ps";
  std::filesystem::copy_file(EXAMPLE_JOB, job);
  chmod(job.c_str(), 0644);
  std::string submitted;
  ASSERT_EQ(cups.Run({"setpriv", "--reuid=daemon", "--regid=" + std::to_string(owner.pw_gid), "--clear-groups", "lp",
                      "-d", "q", "-H", "hold", "-o", optionLine, "-o", "QRJobPasscode=Custom.13579", "-o",
                      "QRAccountPassword=Custom.clear-pw-9", job},
                     &submitted),
            0)
      << submitted;
  std::smatch id;
  ASSERT_TRUE(std::regex_search(submitted, id, std::regex("q-([0-9]+)"))) << submitted;
  const int jobId = std::stoi(id[1]);

  auto check = [&](const char* when) {
    const std::string seen = JobAttributesAs(other, jobId);
    ASSERT_NE(seen.find("job-id="), std::string::npos) << when << ": " << seen;
    for (const std::string& secret : secrets) {
      EXPECT_EQ(seen.find(secret), std::string::npos) << when << ": another user sees " << secret;
    }
    // The owner, authenticated by the local socket's peer credentials as
    // an ordinary user, and root as the administrator.
    for (const passwd* allowed : {&owner, &root}) {
      const std::string shown = JobAttributesAs(*allowed, jobId);
      for (const std::string& secret : secrets) {
        EXPECT_NE(shown.find(secret), std::string::npos)
            << when << ": " << allowed->pw_name << " does not see " << secret << "\n"
            << shown;
      }
    }
  };
  check("while the job waits");

  // Printed, the job stays in the history with its attributes.
  ASSERT_EQ(cups.Run({"lp", "-i", "q-" + std::to_string(jobId), "-H", "resume"}), 0);
  ASSERT_TRUE(cups.WaitForJob("q", jobId)) << cups.ErrorLog();
  check("after the job");
}

}  // namespace
