// The filter run as CUPS runs it: options in, exact bytes out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "FilterRun.h"

namespace {

// Qualified with :: so the call reaches the two-argument helper; unqualified, this one-argument
// ClientRows would hide it.
std::string ClientRows(const std::string& user = "alice") { return ::ClientRows(user, "1"); }

// Runs the filter with job number 1, one copy, the given options and the job text on standard
// input. The job is empty by default, so header tests see only the header.
FilterRun RunJob(const std::string& options, const std::string& user = "alice", const std::string& title = "Report",
                 const std::string& job = "") {
  return RunFilter({"1", user, title, "1", options}, job);
}

// One header expectation: rows is the whole text between the job start and the language switch.
struct HeaderCase {
  std::string name;
  std::string options;
  std::string rows;  // everything between the job start line and the language switch
  std::string user = "alice";
  std::string title = "Report";
};

void ExpectHeaders(const std::vector<HeaderCase>& cases) {
  for (const HeaderCase& c : cases) {
    const FilterRun run = RunJob(c.options, c.user, c.title);
    EXPECT_EQ(run.status, 0) << c.name;
    // The whole output is checked: with an empty job, nothing lies between the language switch and
    // the closing 0x04.
    EXPECT_EQ(run.out, kJobStart + c.rows + kEnterLanguage + "\x04") << c.name;
  }
}

// An empty user ID key; as the last accounting case shows, its presence alone drops the owner row.
const std::string kNoUserIdKey = Opt("JBAUserIDTextEditTicket", "");

TEST(JobFilterHeader, PrintTypes) {
  // Stored-job keys with product type 1. A later Opt for the same key replaces the value, which
  // the sample, delayed and mailbox cases rely on.
  const std::string secure = Opt("PrintTypeProductTypeTicketKey", "1") + Opt("PrintTypeTicketKey", "2") +
                             Opt("PrintTypeUserNameTicketKey", "bob") + Opt("DocumentNameTypeTicketKey", "1");
  // Every expectation here ends with the owner row for the job's user.
  const std::string owner = AttrCRLF("JOAU", "alice");
  // Hold rows per type: secure is STORE, with PRIVATE only when there is a passcode; sample is
  // PROOF; delayed has no hold, only a JOBATTR time; mailbox is BOXSTORE with number and key rows;
  // normal writes none. The byte-string document name yields the JOBNAME shown. The last case cuts
  // everything up to the first blank, the product-type key, and loses the JOBNAME row with it.
  ExpectHeaders({
      {"no options", "", ClientRows() + owner},
      {"secure with passcode", secure + Opt("PrintTypePasswordTicketKey", "YWJj"),
       "@PJL SET HOLD=STORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET USERNAME=\"bob\"\r\n"
       "@PJL SET HOLDENCRYPTKEY=\"YWJj\"\r\n@PJL SET JOBNAME=\"Report\"\r\n" +
           ClientRows() + owner},
      {"secure without passcode", secure,
       "@PJL SET HOLD=STORE\n@PJL SET USERNAME=\"bob\"\r\n@PJL SET JOBNAME=\"Report\"\r\n" + ClientRows() + owner},
      {"sample", secure + Opt("PrintTypeTicketKey", "3"),
       "@PJL SET HOLD=PROOF\n@PJL SET USERNAME=\"bob\"\r\n@PJL SET JOBNAME=\"Report\"\r\n" + ClientRows() + owner},
      {"delayed", secure + Opt("PrintTypeTicketKey", "4") + Opt("DelayPrintTicketKey", "2026/12/15 18:30"),
       "@PJL SET JOBNAME=\"Report\"\r\n@PJL SET JOBATTR=\"@PRTM=2026/12/15 18:30\"\r\n" + ClientRows() + owner},
      {"mailbox",
       secure + Opt("PrintTypeTicketKey", "5") + Opt("PrintTypeMBNTicketKey", "12") +
           Opt("PrintTypeMBNPasswordTicketKey", "cGFzcw=="),
       "@PJL SET HOLD=BOXSTORE\n@PJL SET HOLDTYPE=PRIVATE\n@PJL SET BOXNUMBER=12\r\n"
       "@PJL SET BOXENCRYPTKEY=\"cGFzcw==\"\r\n@PJL SET JOBNAME=\"Report\"\r\n" +
           ClientRows() + owner},
      // A row that cannot be written whole is left out, not cut short.
      {"mailbox without number", secure + Opt("PrintTypeTicketKey", "5"),
       "@PJL SET HOLD=BOXSTORE\n@PJL SET JOBNAME=\"Report\"\r\n" + ClientRows() + owner},
      {"entered document name",
       secure + Opt("DocumentNameTypeTicketKey", "2") + Opt("DocumentNameTicketKey", "/80/108/97/110/44/32/118/50"),
       "@PJL SET HOLD=STORE\n@PJL SET USERNAME=\"bob\"\r\n@PJL SET JOBNAME=\"Plan, v2\"\r\n" + ClientRows() + owner},
      {"type absent with user name", Opt("PrintTypeUserNameTicketKey", "bob"),
       "@PJL SET USERNAME=\"bob\"\r\n" + ClientRows() + owner},
      {"normal print", secure + Opt("PrintTypeTicketKey", "1"), ClientRows() + owner},
      {"no product type: no stored-job name", secure.substr(secure.find(' ') + 1),
       "@PJL SET HOLD=STORE\n@PJL SET USERNAME=\"bob\"\r\n" + ClientRows() + owner},
  });
}

TEST(JobFilterHeader, JobNames) {
  // User-mode accounting keys, which add DAID and ACNA rows after the owner row.
  const std::string userMode = Opt("JBAManageTypeListTicketKey", "2") + Opt("JBAUserSettingRadioBtnTicket", "1");
  const std::string sample =
      Opt("PrintTypeTicketKey", "3") + Opt("PrintTypeUserNameTicketKey", "bob") + Opt("DocumentNameTypeTicketKey", "1");
  const std::string sampleRows = "@PJL SET HOLD=PROOF\n@PJL SET USERNAME=\"bob\"\r\n";
  // 254 bytes is the longest user name written whole; one more byte gives UnknownUser.
  const std::string longUser(254, 'u');
  // Job name length depends on product type: 12 bytes for 2, 64 for 3, 24 for the rest, and for
  // product 2 the ACNA row is cut to 12 as well. UTF-8 titles and names are written in ISO Latin
  // 1, so the two-byte é becomes one byte. A title with 0xFF loses its JOBNAME row but keeps ACNA.
  // Blank names, and names with no ISO Latin 1 form, become UnknownUser.
  ExpectHeaders({
      {"product 2 cuts the title to 12 bytes everywhere", sample + userMode + Opt("PrintTypeProductTypeTicketKey", "2"),
       sampleRows + "@PJL SET JOBNAME=\"Twenty-one c\"\r\n" + ClientRows() + AttrCRLF("JOAU", "alice") +
           AttrCRLF("DAID", "") + AttrCRLF("ACNA", "Twenty-one c"),
       "alice", "Twenty-one characters"},
      {"product 3 keeps 64 bytes", sample + Opt("PrintTypeProductTypeTicketKey", "3"),
       sampleRows + "@PJL SET JOBNAME=\"Twenty-one characters\"\r\n" + ClientRows() + AttrCRLF("JOAU", "alice"),
       "alice", "Twenty-one characters"},
      {"other products keep 24 bytes", sample + Opt("PrintTypeProductTypeTicketKey", "9"),
       sampleRows + "@PJL SET JOBNAME=\"A title that runs on lon\"\r\n" + ClientRows() + AttrCRLF("JOAU", "alice"),
       "alice", "A title that runs on longer"},
      {"title with 0xFF: no job name, still the stored name",
       sample + userMode + kNoUserIdKey + Opt("PrintTypeProductTypeTicketKey", "1"),
       sampleRows + ClientRows() + AttrCRLF("DAID", "") +
           AttrCRLF("ACNA",
                    "\xff"
                    "cole"),
       "alice",
       "\xc3\xbf"
       "cole"},
      {"blank user name", "", ClientRows("UnknownUser") + AttrCRLF("JOAU", "UnknownUser"), "   "},
      {"user name without ISO Latin 1 form", "", ClientRows("UnknownUser") + AttrCRLF("JOAU", "UnknownUser"),
       "\xe5\xb1\xb1\xe7\x94\xb0"},
      {"accented user name", "", ClientRows("Jos\xe9") + AttrCRLF("JOAU", "Jos\xe9"), "Jos\xc3\xa9"},
      {"254-byte user name is written whole", "", ClientRows(longUser) + AttrCRLF("JOAU", longUser), longUser},
      {"255-byte user name is too long", "", ClientRows("UnknownUser") + AttrCRLF("JOAU", "UnknownUser"),
       longUser + "u"},
  });
}

// Titles come from document names and mail subjects, text values from the
// dialog: none of them may add a PJL command or end a row early.
TEST(JobFilterHeader, TextsCannotAddPJLCommands) {
  // A title with a quote and a newline; each of them becomes a blank, as flat shows.
  const std::string injected = "Q3\"\n@PJL COMMENT x";
  const std::string flat = "Q3  @PJL COMMENT x";
  // Text keys with CR LF, quotes and an ESC sequence. Each CR, LF and quote becomes a blank, so
  // "\r\n" gives two blanks and quote, CR, LF give three.
  const std::string options = Opt("PrintTypeProductTypeTicketKey", "3") + Opt("PrintTypeTicketKey", "3") +
                              Opt("DocumentNameTypeTicketKey", "2") + Opt("DocumentNameTicketKey", "x\"\r\n@PJL y") +
                              Opt("PrintTypeUserNameTicketKey", "bob\r\n@PJL x") +
                              Opt("JBAManageTypeListTicketKey", "2") + Opt("JBAUserSettingRadioBtnTicket", "1") +
                              Opt("JBAUserIDTextEditTicket", "id\"\x1b%-12345X");
  const FilterRun run = RunJob(options, "alice", injected);
  EXPECT_EQ(run.status, 0);
  // The header ends where the language switch starts.
  const std::string header = run.out.substr(0, run.out.find(kEnterLanguage));
  EXPECT_NE(header.find("@PJL SET USERNAME=\"bob  @PJL x\"\r\n"), std::string::npos) << header;
  EXPECT_NE(header.find("@PJL SET JOBNAME=\"x   @PJL y\"\r\n"), std::string::npos) << header;
  EXPECT_NE(header.find(AttrCRLF("ACNA", flat)), std::string::npos) << header;
  // Every row is one line of the form @PJL ..., with its quotes paired, and
  // the only ESC is the job start's.
  EXPECT_EQ(header.find('\x1b', 1), std::string::npos) << header;
  // Rows start after the job start, which holds the one ESC.
  size_t at = kJobStart.size();
  while (at < header.size()) {
    const size_t end = header.find('\n', at);
    // Every row must end with a newline before the language switch.
    ASSERT_NE(end, std::string::npos) << header.substr(at);
    const std::string row = header.substr(at, end - at);
    EXPECT_EQ(row.rfind("@PJL SET ", 0), 0u) << row;
    EXPECT_EQ(std::count(row.begin(), row.end(), '"') % 2, 0) << row;
    // A CR may only be the last byte of a row.
    EXPECT_EQ(row.find('\r'), row.back() == '\r' ? row.size() - 1 : std::string::npos) << row;
    at = end + 1;
  }
}

TEST(JobFilterHeader, Accounting) {
  // User-mode and administrator-mode keys with the same settings; the rows they give differ only
  // in whether the accounting rows come after the client rows or before them.
  const std::string userLogin = Opt("JBAManageTypeListTicketKey", "2") + Opt("JBAUserSettingRadioBtnTicket", "1") +
                                Opt("JBAUserIDListCtrlTicket", "1") + Opt("JBAInfoListTicketKey", "0") +
                                Opt("JBAUserPasswordTextEditTicket", "") + Opt("JBAAccountIDTextEditTicket", "A1") +
                                kNoUserIdKey;
  const std::string adminLogin =
      Opt("JBAManageTypeListTicketKey", "1") + Opt("JBAAdminUserSettingRadioBtnTicket", "1") +
      Opt("JBAAdminUserIDListCtrlTicket", "1") + Opt("JBAInfoListTicketKey", "0") +
      Opt("JBAAdminUserPasswordTextEditTicket", "") + Opt("JBAAdminAccountIDTextEditTicket", "A1") + kNoUserIdKey;
  // JOAU, JOEP, DAID and ACNA as both login cases write them.
  const std::string loginRows =
      AttrCRLF("JOAU", "alice") + AttrCRLF("JOEP", "") + AttrCRLF("DAID", "A1") + AttrCRLF("ACNA", "Report");
  const std::string entered = Opt("JBAManageTypeListTicketKey", "2") + Opt("JBAUserSettingRadioBtnTicket", "1") +
                              Opt("JBAUserIDListCtrlTicket", "2");
  const std::string prompt =
      Opt("JBAManageTypeListTicketKey", "2") + Opt("JBAUserInputRadioBtnTicket", "1") + kNoUserIdKey;
  // An information list of 2, or of 1 with set 8, replaces the owner with UnknownUser, written
  // with LF only. The entered user ID in byte-string form decodes to the JOAU text shown,
  // apostrophe included. A storage ID adds ACID and an empty ACEP. The prompt-at-print storage
  // case puts JOAU and JOEP after ACNA. Host name, address and number-up keys replace the client
  // rows with CNAM, LUNA, HOAD and NLPP, where number-up 4 gives N4.
  ExpectHeaders({
      {"user mode, login name", userLogin, ClientRows() + loginRows},
      {"administrator mode, login name, rows first", adminLogin, loginRows + ClientRows()},
      {"billing ID fixed", userLogin + Opt("JBAInfoListTicketKey", "2"),
       ClientRows() + AttrLF("JOAU", "UnknownUser") + AttrCRLF("JOEP", "") + AttrCRLF("DAID", "A1") +
           AttrCRLF("ACNA", "Report")},
      {"user ID fixed with information set 8",
       userLogin + Opt("JBAInfoListTicketKey", "1") + Opt("JBAInfoSetListTicketKey", "8"),
       ClientRows() + AttrLF("JOAU", "UnknownUser") + AttrCRLF("JOEP", "") + AttrCRLF("DAID", "A1") +
           AttrCRLF("ACNA", "Report")},
      {"entered user ID with a byte-string encoded apostrophe",
       entered + Opt("JBAUserIDTextEditTicket", "/65/46/32/79/39/66/114/105/101/110") +
           Opt("JBAUserPasswordTextEditTicket", "c2VjcmV0"),
       ClientRows() + AttrCRLF("JOAU", "A. O'Brien") + AttrCRLF("JOEP", "c2VjcmV0") + AttrCRLF("DAID", "") +
           AttrCRLF("ACNA", "Report")},
      {"storage ID without password",
       entered + Opt("JBAUserIDTextEditTicket", "u1") + Opt("JBAStorageIDTextEditTicket", "S9"),
       ClientRows() + AttrCRLF("JOAU", "u1") + AttrCRLF("JOEP", "") + AttrCRLF("DAID", "") + AttrCRLF("ACID", "S9") +
           AttrCRLF("ACNA", "Report") + AttrCRLF("ACEP", "")},
      {"prompt at print, information set 8",
       prompt + Opt("JBAInputAuthRadioBtnTicketKey", "1") + Opt("JBAInfoSetListTicketKey", "8") +
           Opt("JBAInputAccountIDTextEditTicket", "9"),
       ClientRows() + AttrCRLF("JOAU", "UnknownUser") + AttrCRLF("JOEP", "") + AttrCRLF("DAID", "") +
           AttrCRLF("ACNA", "Report")},
      {"prompt at print, authentication",
       prompt + Opt("JBAInputAuthRadioBtnTicketKey", "1") + Opt("JBAInputUserIDTextEditTicket", "carol") +
           Opt("JBAInputUserPasswordTextEditTicket", "cHc=") + Opt("JBAInputAccountIDTextEditTicket", "77"),
       ClientRows() + AttrCRLF("JOAU", "carol") + AttrCRLF("JOEP", "cHc=") + AttrCRLF("DAID", "77") +
           AttrCRLF("ACNA", "Report")},
      {"prompt at print, storage",
       prompt + Opt("JBAInputStrgRadioBtnTicketKey", "1") + Opt("JBAInfoListTicketKey", "1") +
           Opt("JBAInputStorageIDTextEditTicket", "77") + Opt("JBAInputStoragePasswordTextEditTicket", "cHc="),
       ClientRows() + AttrCRLF("DAID", "") + AttrCRLF("ACID", "77") + AttrCRLF("ACNA", "Report") +
           AttrLF("JOAU", "UnknownUser") + "@PJL SET JOBATTR=\"@JOEP=\"\n" + AttrCRLF("ACEP", "cHc=")},
      {"client name and address from the print dialog",
       Opt("JBAMacHostNameStringTicket", "Studio, 2nd floor") + Opt("JBAIPAddressStringTicket", "IC0A8010A") +
           Opt("number-up", "4"),
       AttrLF("CNAM", "Studio, 2nd floor") + AttrLF("LUNA", "alice") + AttrLF("HOAD", "IC0A8010A") +
           AttrLF("NLPP", "N4") + AttrCRLF("JOAU", "alice")},
      {"a user ID key suppresses the login-name owner", kNoUserIdKey, ClientRows()},
  });
}

TEST(JobFilterHeader, Finishing) {
  // Client rows and owner row as a job without finishing writes them; finishing rows come after
  // these.
  const std::string base = ClientRows() + AttrCRLF("JOAU", "alice");
  // Tab shift writes TABS with the amount, or OFF when switched off; on without an amount writes
  // nothing. Trimmer and numbering write TRMR and MDOC, 0 when off. Offset by pages or by copies
  // writes JOBOFFSET, then OCSN with the count; list value 2, end of set, writes nothing.
  ExpectHeaders({
      {"tab margin shift", Opt("TabMarginSwitchTicket", "1") + Opt("TabMarginMMShiftTicket", "12"),
       base + AttrLF("TABS", "12")},
      {"tab margin on without a shift writes nothing", Opt("TabMarginSwitchTicket", "1"), base},
      {"everything off",
       Opt("TabMarginSwitchTicket", "0") + Opt("TrimmerSwitchTicket", "0") + Opt("NumInSequenceSwitchTicket", "0"),
       base + AttrLF("TABS", "OFF") + AttrLF("TRMR", "0") + AttrLF("MDOC", "0")},
      {"trimmer and numbering",
       Opt("TrimmerSwitchTicket", "1") + Opt("TrimmerMMCuttingSizeTicket", "1234") +
           Opt("NumInSequenceSwitchTicket", "1") + Opt("NumInSequenceLArrowTicket", "5"),
       base + AttrLF("TRMR", "1234") + AttrLF("MDOC", "5")},
      {"offset stacking by pages",
       Opt("OffsetStackingListTicket", "4") + Opt("OffsetStackingPagesLArrowTicket", "10") +
           Opt("TrimmerSwitchTicket", "0") + Opt("NumInSequenceSwitchTicket", "0"),
       base + AttrLF("TRMR", "0") + AttrLF("MDOC", "0") + "@PJL SET JOBOFFSET=PAGES\n" + AttrLF("OCSN", "10")},
      {"offset stacking by copies", Opt("OffsetStackingListTicket", "5") + Opt("OffsetStackingUnitsLArrowTicket", "3"),
       base + "@PJL SET JOBOFFSET=COPIES\n" + AttrLF("OCSN", "3")},
      {"offset stacking at end of set", Opt("OffsetStackingListTicket", "2"), base},
  });
}

// Holds the lines the blocks are placed at: %%BeginProlog, %%BeginSetup, the setpagedevice line
// and %%EndSetup.
const std::string kSetupJob =
    "%!PS\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\nuserdict/setpagedevice{pop}bind put\n"
    "%%EndSetup\nbp\nep\n";

// Wraps a command in the PostScript stopped form: an error inside ends the block, and cleartomark
// removes the mark and anything left above it, so the job goes on.
std::string Block(const std::string& command) {
  return "[{\n%%BeginNonPPDFeatures\n" + command + "\n%%EndNonPPDFeatures\n} stopped cleartomark\n";
}

TEST(JobFilterPostScript, FinishingBlocksAtTheirPoints) {
  // The page list "1 3" goes into the array as given.
  const std::string separator =
      Block("1 dict dup/SeparatorPages[1 3]put/Custom/ProcSet findresource/setcoverseparator get exec");
  // Booklet shift key 10 becomes 10.000.
  const std::string shift = Block("10.000/Custom/ProcSet findresource/setsignatureimageshift get exec");
  const std::string fitOff = Block(
      "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known {get false exch exec} "
      "{pop pop} ifelse");
  const std::string fitOn = Block(
      "/Custom/ProcSet findresource/setsignatureautoscale 2 copy known {get true exch exec} "
      "{pop pop} ifelse");
  const std::string finishing = Opt("SeparatorPageListTicket", "2") + Opt("SeparatorPageTicket", "1 3") +
                                Opt("BookletMarginSwitchTicket", "1") + Opt("BookletMarginMMShiftTicket", "10");
  // Layout rows and columns keys; 1 by 2 counts as 2-up.
  auto layout = [](const char* rows, const char* columns) {
    return Opt("com.apple.print.PrintSettings.PMLayoutRows..n.", rows) +
           Opt("com.apple.print.PrintSettings.PMLayoutColumns..n.", columns);
  };
  // With 1-up, the separator block follows %%BeginProlog and the shift and auto-fit blocks go
  // before %%EndSetup. With 2-up, all three come right after %%BeginSetup, ahead of the
  // setpagedevice line. The auto-fit block is written only when its key is present and only with
  // booklet shift on; without layout keys no block is written.
  struct Case {
    std::string name;
    std::string options;
    std::string body;
  } cases[] = {
      {"1-up", finishing + Opt("AutoFitSwitchTicket", "0") + layout("1", "1"),
       "%!PS\n%%BeginProlog\n" + separator +
           "%%EndProlog\n%%BeginSetup\n"
           "userdict/setpagedevice{pop}bind put\n" +
           shift + fitOff + "%%EndSetup\nbp\nep\n"},
      {"2-up", finishing + Opt("AutoFitSwitchTicket", "0") + layout("1", "2"),
       "%!PS\n%%BeginProlog\n%%EndProlog\n%%BeginSetup\n" + separator + shift + fitOff +
           "userdict/setpagedevice{pop}bind put\n%%EndSetup\nbp\nep\n"},
      {"auto-fit on", finishing + Opt("AutoFitSwitchTicket", "1") + layout("1", "1"),
       "%!PS\n%%BeginProlog\n" + separator +
           "%%EndProlog\n%%BeginSetup\n"
           "userdict/setpagedevice{pop}bind put\n" +
           shift + fitOn + "%%EndSetup\nbp\nep\n"},
      {"auto-fit absent", finishing + layout("1", "1"),
       "%!PS\n%%BeginProlog\n" + separator +
           "%%EndProlog\n%%BeginSetup\n"
           "userdict/setpagedevice{pop}bind put\n" +
           shift + "%%EndSetup\nbp\nep\n"},
      {"booklet off ignores auto-fit",
       Opt("BookletMarginSwitchTicket", "0") + Opt("AutoFitSwitchTicket", "1") + layout("1", "1"), kSetupJob},
      {"no layout, no blocks", finishing + Opt("AutoFitSwitchTicket", "1"), kSetupJob},
  };
  for (const Case& c : cases) {
    // Each case runs on kSetupJob; AfterHeader leaves the job part to compare.
    const FilterRun run = RunJob(c.options, "alice", "Report", kSetupJob);
    ASSERT_EQ(run.status, 0) << c.name;
    EXPECT_EQ(AfterHeader(run.out), c.body + "\x04") << c.name;
  }
}

// The header of a run with an empty job: all of its output except the closing 0x04.
std::string Header(const std::string& options = "") {
  const std::string out = RunJob(options).out;
  return out.substr(0, out.size() - 1);  // without the 0x04
}

std::string TempFile(const std::string& content) {
  // mkstemp replaces XXXXXX in place and opens the file; the caller removes it.
  char path[] = "/tmp/jobfilter-test-XXXXXX";
  const int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  close(fd);
  return path;
}

TEST(JobFilterStream, InputFromStandardInputOrFile) {
  const std::string header = Header();
  // CR LF lines and a last line without a terminator must pass as they are.
  const std::string job = "%!PS\r\n%%EndSetup\r\nbp\r\nep\r\nshowpage";
  const std::string file = TempFile("%!PS\nfrom the file\n");

  // With five arguments, the job comes from standard input.
  FilterRun run = RunFilter({"1", "alice", "Report", "1", ""}, job);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, header + job + "\x04");

  // A sixth argument names the job file; standard input is then not used, and arguments after it
  // are ignored.
  run = RunFilter({"1", "alice", "Report", "1", "", file}, "ignored standard input");
  EXPECT_EQ(run.out, header + "%!PS\nfrom the file\n\x04");
  run = RunFilter({"1", "alice", "Report", "1", "", file, "extra", "arguments"}, "");
  EXPECT_EQ(run.out, header + "%!PS\nfrom the file\n\x04");
  std::remove(file.c_str());
}

// No job start reaches the printer without a job behind it.
TEST(JobFilterStream, MissingInputFileStopsTheJobBeforeTheHeader) {
  // Nothing may be written before the file is found missing, and the log names the path.
  const FilterRun run = RunFilter({"1", "alice", "Report", "1", "", "/nonexistent/job.ps"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("ERROR: ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find("/nonexistent/job.ps"), std::string::npos) << run.err;
}

// CUPS starts a filter with SIGPIPE at its default. When the next program
// stops reading, the filter must report the failed write and exit 1, not
// die of the signal with nothing in the job's log.
TEST(JobFilterStream, ReaderThatClosesEarlyGivesAnErrorAndStatus1) {
  // Larger than any pipe buffer the filter can get, so writes must fail.
  const std::string file = TempFile("%!PS\n" + std::string(8 * 1024 * 1024, 'x') + "\nshowpage\n");
  // The child's stderr goes to an in-memory file, read back afterwards with pread at offset 0
  // because the child's writes moved the shared offset.
  const int err = memfd_create("stderr", 0);
  ASSERT_GE(err, 0);
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child puts SIGPIPE back to its default, as CUPS starts filters, so a write to the closed
    // pipe kills it unless the filter handles the signal.
    signal(SIGPIPE, SIG_DFL);
    dup2(out[1], STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    close(out[0]);
    close(out[1]);
    execl(JOBFILTER_PATH, JOBFILTER_PATH, "1", "alice", "Report", "1", "", file.c_str(), static_cast<char*>(nullptr));
    // _exit if exec fails, so the child runs none of the parent's exit handlers.
    _exit(127);
  }
  // The parent closes its write end so that only the filter holds the pipe's writer.
  close(out[1]);
  char first[16];
  EXPECT_GT(read(out[0], first, sizeof first), 0);
  close(out[0]);  // the reader goes away after a few bytes
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  char message[4096];
  const ssize_t length = pread(err, message, sizeof message, 0);
  const std::string error(message, static_cast<size_t>(std::max<ssize_t>(length, 0)));
  close(err);
  std::remove(file.c_str());
  // An end by signal fails here, before the exit status is read.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(error.rfind("ERROR: ", 0), 0u) << error;
}

TEST(JobFilterStream, TooFewArgumentsIsAUsageError) {
  // Only four arguments, one short of the five the filter needs.
  const FilterRun run = RunFilter({"1", "alice", "Report", "1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("Usage:"), std::string::npos);
}

TEST(JobFilterStream, BinaryJobPassesUnchanged) {
  std::mt19937 random(7);
  // 6 MiB of random bytes from a fixed seed.
  std::string job(6 * 1024 * 1024, '\0');
  for (char& byte : job) byte = static_cast<char>(random());
  const FilterRun run = RunFilter({"1", "alice", "Report", "1", ""}, job);
  EXPECT_EQ(run.status, 0);
  // The size is checked first, so the compare cannot read past the output.
  ASSERT_EQ(run.out.size(), Header().size() + job.size() + 1);
  EXPECT_TRUE(run.out.compare(Header().size(), job.size(), job) == 0);
  EXPECT_EQ(run.out.back(), '\x04');
}

// The page list goes into the PostScript array as it is: a text that is not
// a list of page numbers (saved settings edited by hand, another program's
// ticket) must never reach the PostScript.
TEST(JobFilterPostScript, SeparatorPagesAreWrittenOnlyForAPageList) {
  std::string twenty, twentyOne;
  // twenty is "2 3 … 21", twenty numbers; twentyOne has 21.
  for (int page = 2; page <= 21; ++page) twenty += (twenty.empty() ? "" : " ") + std::to_string(page);
  twentyOne = twenty + " 22";
  // A page list is accepted only as up to 20 numbers of at most 4 digits, with single blanks
  // between them and none at the ends. Anything else, PostScript included, writes no separator
  // block.
  const struct {
    std::string pages;
    bool written;
  } cases[] = {
      {"2", true},           {"3 5 10", true},
      {"9999", true},        {twenty, true},
      {"", false},           {"3 5 ", false},
      {" 3", false},         {"3  5", false},
      {"3,5", false},        {"12345", false},
      {twentyOne, false},    {"1]put/Custom/ProcSet findresource/setcoverseparator get exec quit [", false},
      {"3 (x) show", false},
  };
  const std::string prefix = "1 dict dup/SeparatorPages[";
  for (const auto& c : cases) {
    const std::string options = Opt("SeparatorPageListTicket", "2") + Opt("SeparatorPageTicket", c.pages) +
                                Opt("com.apple.print.PrintSettings.PMLayoutRows..n.", "1") +
                                Opt("com.apple.print.PrintSettings.PMLayoutColumns..n.", "1");
    const FilterRun run = RunJob(options, "alice", "Report", kSetupJob);
    EXPECT_EQ(run.status, 0) << c.pages;
    const std::size_t row = run.out.find(prefix);
    EXPECT_EQ(row != std::string::npos, c.written) << "\"" << c.pages << "\"";
    if (c.written && row != std::string::npos) {
      // The array holds the list exactly, followed by the closing bracket.
      EXPECT_EQ(run.out.compare(row + prefix.size(), c.pages.size() + 1, c.pages + "]"), 0) << c.pages;
    }
  }
}

TEST(JobFilterStream, HostileInputIsHandled) {
  const std::string huge(32000, 'h');
  // 32000-byte texts, lone or oversized byte-string forms, invalid UTF-8, huge layout counts and
  // an unbalanced option string.
  const std::vector<std::string> options = {
      Opt("PrintTypeUserNameTicketKey", huge) + Opt("WMARKNameTicket", huge),
      Opt("JBAUserIDTextEditTicket", "/") + Opt("JBAAccountIDTextEditTicket", "//") +
          Opt("DocumentNameTicketKey", "/999999999999") + Opt("SeparatorPageTicket", "/-1/0"),
      Opt("JBAAccountIDTextEditTicket", "\xff\xfe\xc3") + Opt("number-up", "\xc3\x28"),
      Opt("com.apple.print.PrintSettings.PMLayoutRows..n.", "999999999") +
          Opt("com.apple.print.PrintSettings.PMLayoutColumns..n.", "999999999"),
      "unbalanced=\"quote 'mixed\\",
  };
  for (const std::string& o : options) {
    // An invalid UTF-8 user, a 1000-byte title and a job with a NUL. The run need only finish with
    // status 0, start with the job start and end with 0x04.
    const FilterRun run =
        RunFilter({"1", "\xff\xfe", std::string(1000, 't'), "1", o}, std::string("a\0b\nep\n%%EndSetup\n", 18));
    EXPECT_EQ(run.status, 0) << o.substr(0, 80);
    EXPECT_EQ(run.out.rfind(kJobStart, 0), 0u);
    EXPECT_EQ(run.out.back(), '\x04');
  }
}

// The scheduler's page accounting: one PAGE line per sheet the print
// chain's converter marked, with the copies it asked the printer for.
TEST(JobFilterStream, WritesAPageLinePerSheetWithItsCopies) {
  // A %RBINumCopies comment before the first sheet sets the copies of every PAGE line.
  const std::string header = "%!PS-Adobe-3.0\n%RBINumCopies: 3\n%%EndComments\n";
  const std::string sheet = "%%Page: 1 1\nshowpage\n";
  // A copies comment inside %%BeginDocument … %%EndDocument, or after the first sheet, is ignored.
  // Pages inside an embedded document don't count, and only lines starting exactly with %%Page:
  // do. A damaged count falls back to 1.
  struct Case {
    std::string name;
    std::string job;
    std::string pageLines;
  } cases[] = {
      {"no copies comment", "%!PS\n" + sheet + sheet, "PAGE: 1 1\nPAGE: 2 1\n"},
      {"copies made by the printer", header + sheet + "%%Page: (2) 2\r\nshowpage\r\n", "PAGE: 1 3\nPAGE: 2 3\n"},
      {"an embedded document's pages are no sheets",
       header + sheet + "%%BeginDocument: x.eps\n%%Page: 1 1\n%RBINumCopies: 9\n%%EndDocument\n" + sheet,
       "PAGE: 1 3\nPAGE: 2 3\n"},
      {"a copies comment after the first sheet is the job's own", "%!PS\n" + sheet + "%RBINumCopies: 5\n" + sheet,
       "PAGE: 1 1\nPAGE: 2 1\n"},
      {"no sheet comments", "%!PS\nshowpage\n%%PageX\n % %Page: 1 1\n", ""},
      {"a damaged copy count", "%!PS\n%RBINumCopies: -4x\n" + sheet, "PAGE: 1 1\n"},
  };
  for (const Case& c : cases) {
    const FilterRun run = RunJob("", "alice", "Report", c.job);
    EXPECT_EQ(run.status, 0) << c.name;
    std::string pageLines;
    // Collects each PAGE line from the log, up to and including its newline, in order.
    for (size_t at = run.err.find("PAGE: "); at != std::string::npos; at = run.err.find("PAGE: ", at + 1)) {
      pageLines += run.err.substr(at, run.err.find('\n', at) + 1 - at);
    }
    EXPECT_EQ(pageLines, c.pageLines) << c.name << "\n" << run.err;
    // PAGE lines go to the log only; the job text must still appear whole in the output.
    EXPECT_NE(run.out.find(c.job), std::string::npos) << c.name << ": the job must pass unchanged";
  }
}

}  // namespace
