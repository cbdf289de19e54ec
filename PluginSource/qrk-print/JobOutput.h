// Where a printed job goes: through the filter into a file (the printer's
// data, no print server needed), or to a print queue.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Locations.h"

namespace qrkprint {

struct Job {
  std::optional<std::filesystem::path> document;  // none: standard input
  std::string title;
  std::string user;
  int copies = 1;
  std::string options;       // the option string, as lp -o takes it
  bool holdsSecret = false;  // a protected password is among the options
};

// Writes the printer's data for the job to `output`, as the print system
// would make it: a PostScript document goes to jobfilter as CUPS starts it
// (job id, user, title, copies, options, file); any other document first
// through the conversions CUPS applies for the PPD, run by cupsfilter with a
// private configuration whose filter folder holds the system's filters and
// ours. A regular file appears whole or not at all, a device or FIFO is
// written through (see OutputFile.h). Answers 0, or 1 with *error
// when the filter or a conversion failed.
int WriteJobLocally(const Job& job, const std::filesystem::path& ppd, const Locations& where,
                    const std::filesystem::path& output, std::string* error);

// Sends the job to the queue (the document, or standard input) and answers
// the job id; 0 with *error when the print server refused it.
int SendJobToQueue(const Job& job, const std::string& queue, std::string* error);

}  // namespace qrkprint
