// The options every print dialog offers besides the printer's own: two-sided
// printing, orientation, page ranges, pages per sheet with their layout,
// collation and reverse order. They travel as the print system's standard
// job options; this table is the one list of them, for the dialog's page of
// printer options, the command's -o check and the summary.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qrkprint {

struct StandardChoice {
  const char* value;  // as the job option carries it
  const char* title;  // as the dialog shows it
};

struct StandardOption {
  const char* name;                     // the job option
  const char* caption;                  // the dialog's caption, with its access key
  std::vector<StandardChoice> choices;  // empty: a page-ranges text
  const char* defaultValue;             // what the job gets without the option
};

const std::vector<StandardOption>& StandardOptions();

// The option of that name (as CUPS compares names: case aside), or null.
const StandardOption* FindStandardOption(std::string_view name);

// Whether "1-3,5,9-" style page ranges: numbers from 1, ranges rising.
bool IsPageRanges(std::string_view text);

// Nothing when the value is one the option takes (or the option is not a
// standard one); else the reason, naming the values it takes.
std::optional<std::string> StandardOptionProblem(std::string_view name, std::string_view value);

// The title of the value for the summary: the choice's title, or the text.
std::string StandardValueTitle(const StandardOption& option, std::string_view value);

}  // namespace qrkprint
