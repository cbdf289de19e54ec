// Fuzzes the PostScript copy with its insertions: the first bytes choose
// watermark, finishing and layout settings, the rest is the job.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FilterFrame.h"
#include "JobStream.h"
#include "OutputSink.h"

namespace {

// The path is written once at start-up and includes the process id, so fuzzers running side by
// side each have their own image.
std::string imagePath;

// Names containing a dot, and number-up, pass unchanged; others get the print-settings prefix.
// Option("number-up", "4") gives "number-up='4' ", where the trailing blank separates options.
std::string Option(const std::string& name, const std::string& value) {
  const bool systemOption = name.find('.') != std::string::npos || name == "number-up";
  return (systemOption ? name : "com.kelvarion.qrn.printsettings." + name) + "='" + value + "' ";
}

// Each byte becomes a slash plus its decimal value, so "ab" gives "/97/98" and no quote can end
// the single-quoted value early.
std::string ByteString(const std::string& text) {
  std::string encoded;
  for (unsigned char byte : text) encoded += "/" + std::to_string(byte);
  return encoded;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("JOBFILTER_SPECIAL_PAGE_DIR", "/nonexistent/fuzz-spool", 1);
  imagePath = "/tmp/fuzz-watermark-" + std::to_string(getpid()) + ".ppm";
  // A 3 × 2 image with three bytes per pixel needs 18 bytes of samples.
  std::ofstream(imagePath, std::ios::binary) << "P6\n3 2\n255\n" << std::string(18, '\x7f');
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // The pool covers negatives, zero, both 32-bit extremes, an exponent beyond the integer range
  // and nan.
  const char* numbers[] = {"-1", "0",  "1",  "2",   "3",          "4",           "5",    "6",
                           "9",  "16", "25", "400", "2147483647", "-2147483648", "1e40", "nan"};
  auto number = [&] { return std::string(input.PickValueInArray(numbers)); };

  // Options are consumed in a fixed order, so the same input always builds the same string.
  std::string options;
  options += Option("WMARKNameTicket", input.ConsumeBool() ? "W" : "");
  options += Option("WMARKTypeTicket", number());
  options += Option("WMARKOptionsTicket", number());
  options += Option("WMARKOnlyFirstTicket", number());
  options += Option("WMARKFontTypeTicket", number());
  options += Option("WMARKOrientationTicket", number());
  options += Option("WMARKAngleTicket", number());
  options += Option("WMARKDensityTicket", number());
  options += Option("WMARKScaleTicket", number());
  options += Option("WMARKPaperWidthTicket", number());
  options += Option("WMARKPaperHeightTicket", number());
  options += Option("WMARKWidthTicket", number());
  options += Option("WMARKHeightTicket", number());
  options += Option("WMARKFilePathTicket", ByteString(imagePath));
  options += Option("WMARKTextTicket", ByteString(input.ConsumeRandomLengthString(300)));
  options += Option("SeparatorPageListTicket", number());
  options += Option("BookletMarginSwitchTicket", number());
  options += Option("AutoFitSwitchTicket", number());
  options += Option("com.apple.print.PrintSettings.PMLayoutRows..n.", number());
  options += Option("com.apple.print.PrintSettings.PMLayoutColumns..n.", number());
  options += Option("com.apple.print.PrintSettings.PMLayoutDirection..n.", number());
  options += Option("number-up", number());
  // The block size is taken before the rest, so all remaining bytes become the job.
  const size_t blockSize = input.ConsumeIntegralInRange<size_t>(1, 70000);
  const std::string job = input.ConsumeRemainingBytesAsString();

  char program[] = "jobfilter", id[] = "1", user[] = "fuzz", title[] = "Fuzz", copies[] = "1";
  char* arguments[] = {program, id, user, title, copies, options.data(), nullptr};
  // Follows the same order as the job header fuzzer: StartJob, then GetTicketFromPDE, before any
  // copy.
  StartJob(arguments);
  GetTicketFromPDE(arguments);

  const int fd = memfd_create("job", 0);
  // Aborts when the job cannot be staged whole.
  if (fd < 0 || write(fd, job.data(), job.size()) != static_cast<ssize_t>(job.size())) abort();
  // Rewinds so the copy reads from the first job byte.
  lseek(fd, 0, SEEK_SET);
  std::string output;
  JobOutput().CaptureInto(&output);
  const bool copied = CopyPostScript(fd, JobOutput(), OutputPSCommandFromFilter, blockSize);
  JobOutput().Flush();
  JobOutput().CaptureInto(nullptr);
  close(fd);

  // The job's own bytes all pass, and the end-of-job byte closes it.
  if (!copied || output.empty() || output.back() != '\x04' || output.size() < job.size() + 1) {
    __builtin_trap();
  }
  return 0;
}
