// Fuzzes the option readers and the whole job header: the input is the
// user name, the title and the option string, separated by NUL bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FilterFrame.h"
#include "OutputSink.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Nothing the fuzzer names may be copied or removed.
  setenv("JOBFILTER_SPECIAL_PAGE_DIR", "/nonexistent/fuzz-spool", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string parts[3];
  size_t part = 0;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && part < 2) {
      ++part;
    } else {
      parts[part] += static_cast<char>(data[i]);
    }
  }
  char program[] = "jobfilter", id[] = "1", copies[] = "1";
  char* arguments[] = {program, id, parts[0].data(), parts[1].data(), copies, parts[2].data(), nullptr};

  std::string header;
  JobOutput().CaptureInto(&header);
  StartJob(arguments);
  GetTicketFromPDE(arguments);
  OutputQPJLCommand(arguments);
  JobOutput().Flush();
  JobOutput().CaptureInto(nullptr);

  // Whatever the options, the header is whole: it starts with the job
  // start line and ends with the switch to PostScript.
  static const std::string start = "\x1b%-12345X@PJL JOB MODE=PRINTER\r\n";
  static const std::string end = "@PJL ENTER LANGUAGE=POSTSCRIPT\n";
  if (header.compare(0, start.size(), start) != 0 || header.size() < end.size() ||
      header.compare(header.size() - end.size(), end.size(), end) != 0) {
    __builtin_trap();
  }
  return 0;
}
