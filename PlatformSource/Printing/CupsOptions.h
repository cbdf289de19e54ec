// Turning print settings into the option string that travels with a CUPS
// job: each key becomes an option name and each value is quoted so that any
// text comes back unchanged from cupsParseOptions.
#pragma once

#include <optional>
#include <string>

#include "Printing/PrintSettings.h"

namespace platform {

// "name='value' name2='value2'". Answers nothing, with the reason in
// *error, when a key cannot be an option name (empty, holding blanks, "=",
// quotes, backslashes or braces) or two keys differ only in letter case
// (option names are compared without case, so one would be lost).
[[nodiscard]] std::optional<std::string> PrintSettingsToCupsOptions(const PrintSettings& settings,
                                                                    std::string* error = nullptr);

// Whether a name can travel as an option name (see above).
bool IsUsableOptionName(const std::string& name);

// The value in single quotes, quote and backslash escaped: cupsParseOptions
// gives back exactly the value.
std::string QuotedOptionValue(const std::string& value);

}  // namespace platform
