// Reading the print command's arguments.
#include "CommandLine.h"

#include <cups/cups.h>

#include <charconv>

#include "StandardOptions.h"

namespace qrkprint {

// The help text for -h and --help; its exit statuses 0 to 4 are the values of ExitStatus.
const char kUsage[] =
    "usage: qrk-print [-d PRINTER | --ppd FILE] [-a ACTIONS] [--summary]\n"
    "                 [--options | --output FILE] [--plugins DIR] [-o NAME=VALUE]...\n"
    "                 [-n COPIES] [-t TITLE] [-U USER] [--timings] [FILE]\n"
    "       qrk-print --gui [-d PRINTER | --ppd FILE] [-a ACTIONS] [--summary] [--options | --output FILE]\n"
    "                 [--plugins DIR] [-o NAME=VALUE]... [-n COPIES] [-t TITLE] [-U USER] [FILE]\n"
    "Opens the print dialog with the driver's panels for the printer (a CUPS queue,\n"
    "the default one when neither -d nor --ppd is given), acts on it as the action\n"
    "script says (-a; one action a line: panel, click, pick, type, set, step, date,\n"
    "ppd, answer, help, key, print, cancel) and prints FILE (standard input without\n"
    "one). With --gui the dialog shows on the desktop for the person to choose, or\n"
    "-a runs the script through its real widgets; \"key NAME\" (Return, Escape, Tab,\n"
    "Backtab, Alt+P, ...) presses a key in the window that has the focus, there only.\n"
    "  --gui       show the dialog on the desktop\n"
    "  --summary   print each panel's summary\n"
    "  --options   print the job's options and send nothing\n"
    "  --output F  write the printer's data to F (no print server needed)\n"
    "  --timings   show how long each step took, on standard error\n"
    "Exit status: 0 printed, 1 the print system or filter failed, 2 bad arguments\n"
    "or actions, 3 a panel stopped printing, 4 cancelled (nothing printed).\n";

// One pass over the arguments: flags set booleans, and the nine value options take the next
// argument. Checks that span several arguments run only after the loop, so argument order does not
// matter to them. The first problem ends parsing with nothing returned and its reason in *error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string* error) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Advances i past the value so the value is never read as an argument of its own; at the end
    // of the list, {"-d"} gives "-d needs a value".
    auto value = [&]() -> const std::string* {
      if (i + 1 < arguments.size()) return &arguments[++i];
      *error = arg + " needs a value";
      return nullptr;
    };
    const std::string* v = nullptr;
    if (arg == "-h" || arg == "--help") {
      line.help = true;
    } else if (arg == "--summary") {
      line.summary = true;
    } else if (arg == "--gui") {
      line.gui = true;
    } else if (arg == "--timings") {
      line.timings = true;
    } else if (arg == "--options") {
      line.optionsOnly = true;
    } else if (arg == "-d" || arg == "--ppd" || arg == "-a" || arg == "--output" || arg == "--plugins" || arg == "-o" ||
               arg == "-n" || arg == "-t" || arg == "-U") {
      // A repeated -d, --ppd, -a, -t, -U, --output or --plugins keeps only its last value, while
      // each -o adds to the list.
      if (!(v = value())) return std::nullopt;
      if (arg == "-d") line.printer = *v;
      if (arg == "--ppd") line.ppd = *v;
      if (arg == "-a") line.actions = *v;
      if (arg == "--output") line.output = *v;
      if (arg == "--plugins") line.plugIns = *v;
      if (arg == "-t") line.title = *v;
      if (arg == "-U") line.user = *v;
      if (arg == "-o") {
        // As lp: one -o may hold several options, read as CUPS reads them.
        cups_option_t* options = nullptr;
        // One value such as "a=1 b=2" yields two options, appended after those of earlier -o
        // arguments.
        const int count = cupsParseOptions(v->c_str(), 0, &options);
        for (int k = 0; k < count; ++k) line.options.emplace_back(options[k].name, options[k].value);
        cupsFreeOptions(count, options);
        // An empty value, for example, parses to no option at all and is refused.
        if (count == 0) {
          *error = "-o \"" + *v + "\" holds no option";
          return std::nullopt;
        }
        // The dialog's standard options take the values the print system
        // lays out.
        for (const auto& [name, value] : line.options) {
          if (auto problem = StandardOptionProblem(name, value)) {
            *error = *problem;
            return std::nullopt;
          }
        }
      }
      if (arg == "-n") {
        // The whole value must be the number: "3x" stops before the end, and "+3" or " 3" fail to
        // parse. Values like "0" or "10000" parse but fall outside 1 to 9999.
        auto [end, status] = std::from_chars(v->data(), v->data() + v->size(), line.copies);
        if (status != std::errc() || end != v->data() + v->size() || line.copies < 1 || line.copies > 9999) {
          *error = "-n takes a number of copies from 1 to 9999";
          return std::nullopt;
        }
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      *error = "unknown option " + arg;
      return std::nullopt;
    } else if (line.document) {
      *error = "one document at a time: " + arg;
      // A second plain argument, as in "a.pdf b.pdf", is refused here.
      return std::nullopt;
    } else {
      // A lone "-" is not an option by the test above, so it lands here as the document.
      line.document = arg;
    }
  }
  if (line.printer && line.ppd) {
    *error = "-d and --ppd both name the printer: give one";
    return std::nullopt;
  }
  if (line.optionsOnly && line.output) {
    *error = "--options and --output exclude each other";
    return std::nullopt;
  }
  // A person at the desktop dialog can still choose a queue; a script
  // cannot.
  if (line.ppd && (!line.gui || line.actions) && !line.optionsOnly && !line.output) {
    *error = "--ppd names no queue to print to: add --output FILE or --options";
    return std::nullopt;
  }
  // With no document the job itself reads standard input, so "-a -" would compete for it;
  // --options sends nothing, so it reads no document.
  if (line.actions && *line.actions == "-" && !line.document && !line.optionsOnly) {
    *error = "the actions and the document cannot both come from standard input";
    return std::nullopt;
  }
  return line;
}

}  // namespace qrkprint
