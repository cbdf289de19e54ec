// Page accounting through a real scheduler: two queues with the same PPD,
// one with the driver's filter and one without it, must count the same
// pages (job-impressions-completed, job-media-sheets-completed and the
// page_log lines) for the same PDF, text, image and PostScript jobs at 1, 2
// and 4 pages a sheet, and with copies.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "PrivateCups.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using qrk::test::PrivateCups;
using qrk::test::RunProgram;

namespace {

const std::string kDriverQueue = "withdriver";
const std::string kPlainQueue = "withoutdriver";
constexpr int kPages = 5;  // partial sheets at 2 and 4 pages a sheet

// A PostScript job as applications write it, one numbered line per page.
std::string PostScriptJob() {
  std::string job =
      "%!PS-Adobe-3.0\n%%Pages: " + std::to_string(kPages) + "\n%%EndComments\n%%BeginProlog\n%%EndProlog\n";
  for (int page = 1; page <= kPages; ++page) {
    job += "%%Page: " + std::to_string(page) + " " + std::to_string(page) +
           "\n/Helvetica findfont 24 scalefont setfont 72 700 moveto (Page " + std::to_string(page) +
           ") show showpage\n";
  }
  return job + "%%EOF\n";
}

// The jobs of each kind in `folder`; a kind whose tool failed is left out.
std::map<std::string, fs::path> MakeJobs(const fs::path& folder) {
  std::map<std::string, fs::path> jobs;
  qrk::test::WriteFile(folder / "job.ps", PostScriptJob());
  jobs["ps"] = folder / "job.ps";
  if (RunProgram({"ps2pdf", (folder / "job.ps").string(), (folder / "job.pdf").string()}).status == 0) {
    jobs["pdf"] = folder / "job.pdf";
  }
  std::string text;
  for (int page = 1; page <= kPages; ++page) text += (page > 1 ? "\f" : "") + std::string("Text page ") + "\n";
  qrk::test::WriteFile(folder / "job.txt", text);
  jobs["text"] = folder / "job.txt";
  if (RunProgram({"gs", "-q", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-sDEVICE=png16m", "-r72", "-o",
                  (folder / "job.png").string(), "-c",
                  "<< /PageSize [300 200] >> setpagedevice 0 setgray 20 20 260 160 rectfill showpage"})
          .status == 0) {
    jobs["image"] = folder / "job.png";
  }
  for (const auto& [kind, path] : jobs) fs::permissions(path, fs::perms::others_read, fs::perm_options::add);
  return jobs;
}

// What the scheduler counted for a job: its two counters and its page_log
// lines with what differs between queues (printer, job id, time) left out.
struct Count {
  int impressions = -1, sheets = -1;
  std::vector<std::string> pageLog;
  bool operator==(const Count& other) const {
    return impressions == other.impressions && sheets == other.sheets && pageLog == other.pageLog;
  }
};

std::ostream& operator<<(std::ostream& out, const Count& count) {
  out << "impressions " << count.impressions << ", sheets " << count.sheets << ", page_log:";
  for (const std::string& line : count.pageLog) out << " [" << line << "]";
  return out;
}

int JobInteger(int id, const char* name) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, name);
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_INTEGER);
  const int value = attribute != nullptr ? ippGetInteger(attribute, 0) : -1;
  ippDelete(response);
  return value;
}

class CupsPageCount : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cups_ = std::make_unique<PrivateCups>();
    const std::string problem = cups_->Start({JOBFILTER_PATH, JOBFILTER_IMAGE_PATH});
    if (!problem.empty()) {
      skipReason_ = problem;
      return;
    }
    if (RunProgram({"sh", "-c", "command -v gs"}).status != 0) {
      skipReason_ = "Ghostscript is not installed (the PDF, text and image chains need it)";
      return;
    }
    // The same PPD without the line that puts the driver's filter last.
    std::istringstream ppd(qrk::test::ReadFile(DEMO_PPD_PATH));
    std::string plain;
    for (std::string line; std::getline(ppd, line);) {
      if (line.rfind("*cupsFilter", 0) != 0) plain += line + "\n";
    }
    const std::string plainPpd = cups_->Root() + "/out/plain.ppd";
    qrk::test::WriteFile(plainPpd, plain);
    for (const auto& [queue, ppdPath] :
         {std::pair{kDriverQueue, std::string(DEMO_PPD_PATH)}, {kPlainQueue, plainPpd}}) {
      std::string output;
      if (cups_->Run({"lpadmin", "-p", queue, "-E", "-v", "file:///dev/null", "-P", ppdPath}, &output) != 0) {
        setupError_ = "lpadmin failed: " + output;
      }
    }
  }
  static void TearDownTestSuite() { cups_.reset(); }

  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << "no private CUPS scheduler: " << skipReason_;
    ASSERT_TRUE(setupError_.empty()) << setupError_;
  }

  static int Submit(const std::string& queue, const std::vector<std::string>& options, const fs::path& job) {
    std::vector<std::string> command = {"lp", "-d", queue};
    for (const std::string& option : options) command.push_back(option);
    command.push_back(job.string());
    std::string output;
    EXPECT_EQ(cups_->Run(command, &output), 0) << output;
    const size_t at = output.find(queue + "-");
    return at == std::string::npos ? -1 : std::stoi(output.substr(at + queue.size() + 1));
  }

  static Count Counted(const std::string& queue, int id) {
    Count count;
    count.impressions = JobInteger(id, "job-impressions-completed");
    count.sheets = JobInteger(id, "job-media-sheets-completed");
    // "printer user job-id [date] page copies billing host name media sides"
    std::istringstream log(qrk::test::ReadFile(cups_->Root() + "/log/page_log"));
    const std::regex line("(\\S+) \\S+ (\\d+) \\[[^\\]]*\\] (.*)");
    for (std::string text; std::getline(log, text);) {
      std::smatch parts;
      if (std::regex_match(text, parts, line) && parts[1] == queue && std::stoi(parts[2]) == id) {
        count.pageLog.push_back(parts[3]);
      }
    }
    return count;
  }

  static std::unique_ptr<PrivateCups> cups_;
  static std::string skipReason_;
  static std::string setupError_;
};

std::unique_ptr<PrivateCups> CupsPageCount::cups_;
std::string CupsPageCount::skipReason_;
std::string CupsPageCount::setupError_;

TEST_F(CupsPageCount, TheDriversQueueCountsWhatTheQueueWithoutItCounts) {
  const fs::path folder = cups_->Root() + "/out";
  const std::map<std::string, fs::path> jobs = MakeJobs(folder);
  struct Case {
    std::string kind;
    std::vector<std::string> options;
  };
  std::vector<Case> cases;
  for (const char* kind : {"pdf", "text", "image", "ps"}) {
    for (int numberUp : {1, 2, 4}) cases.push_back({kind, {"-o", "number-up=" + std::to_string(numberUp)}});
  }
  // Copies the printer makes, and collated copies the chain writes out.
  cases.push_back({"ps", {"-o", "number-up=2", "-n", "2"}});
  cases.push_back({"pdf", {"-n", "2", "-o", "collate=true"}});

  // Every job goes in first: the two queues print at the same time.
  struct Submitted {
    std::string what;
    int driver, plain;
  };
  std::vector<Submitted> submitted;
  for (const Case& c : cases) {
    std::string what = c.kind;
    for (const std::string& option : c.options) what += " " + option;
    if (jobs.count(c.kind) == 0) {
      ADD_FAILURE() << what << ": the job could not be made";
      continue;
    }
    submitted.push_back(
        {what, Submit(kDriverQueue, c.options, jobs.at(c.kind)), Submit(kPlainQueue, c.options, jobs.at(c.kind))});
  }
  for (const Submitted& s : submitted) {
    ASSERT_TRUE(cups_->WaitForJob(kDriverQueue, s.driver)) << s.what << "\n" << cups_->ErrorLog();
    ASSERT_TRUE(cups_->WaitForJob(kPlainQueue, s.plain)) << s.what << "\n" << cups_->ErrorLog();
  }
  for (const Submitted& s : submitted) {
    const Count expected = Counted(kPlainQueue, s.plain);
    EXPECT_GT(expected.impressions, 0) << s.what << ": the queue without the driver counted nothing";
    EXPECT_EQ(Counted(kDriverQueue, s.driver), expected) << s.what;
  }
}

}  // namespace
