// The print command's arguments:
//   qrk-print [-d PRINTER | --ppd FILE] [-a ACTIONS] [--summary]
//             [--options | --output FILE] [--plugins DIR] [-o NAME=VALUE]...
//             [-n COPIES] [-t TITLE] [-U USER] [--timings] [FILE]
//   qrk-print --gui [-d PRINTER | --ppd FILE] [-a ACTIONS] [--summary] [--options | --output FILE]
//             [--plugins DIR] [-o NAME=VALUE]... [-n COPIES] [-t TITLE] [-U USER] [FILE]
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qrkprint {

struct CommandLine {
  std::optional<std::string> printer;        // -d: a queue
  std::optional<std::filesystem::path> ppd;  // --ppd: a PPD file, no queue
  std::optional<std::string> actions;        // -a: a file, or "-" for standard input
  bool summary = false;
  bool optionsOnly = false;                                  // --options
  std::optional<std::filesystem::path> output;               // --output
  std::optional<std::filesystem::path> plugIns;              // --plugins
  std::vector<std::pair<std::string, std::string>> options;  // -o, in order
  int copies = 1;
  std::optional<std::string> title;
  std::optional<std::string> user;
  std::optional<std::filesystem::path> document;
  bool help = false;
  bool timings = false;  // --timings: the time of each step on standard error
  bool gui = false;      // --gui: a dialog on the desktop instead of a script
};

// Nothing, with the reason in *error, for arguments that do not fit.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string* error);

extern const char kUsage[];

}  // namespace qrkprint
