// The value of a PPD option as print dialogs and lp send it: a choice name,
// or "Custom." and the typed text of a custom option's one parameter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text of `value`: "Custom." removed, and each backslash escape (a dialog
// escapes blanks as "\ ") replaced by the byte it escapes. Nothing for a
// missing value, an emptied one ("Foo="), "None" and an emptied custom value
// ("Custom."): the option was not set.
std::optional<std::string> CustomOptionText(const char* value);
