// Putting values into translated texts. A translation is outside input: it
// may hold a stray "%" or lack a placeholder. These functions never treat
// the text as a printf format; they copy it and put the given values where
// its placeholders are, literally.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Substitutes printf-style placeholders in order: "%@", "%s", "%d", "%i",
// "%u", "%ld", "%lu", "%lld" and "%llu" take the next argument; "%1$@",
// "%2$d" ... take the numbered one. "%%" is one "%". A placeholder without an
// argument, and any other "%" sequence, stay as they are.
// Example: SubstituteArguments("%d of %@ (100%)", {"3", "ten"}) is
// "3 of ten (100%)".
std::string SubstituteArguments(std::string_view format, const std::vector<std::string>& arguments);

// Replaces the first occurrence of the marker (for example "[n]") with the
// value; a text without the marker is answered unchanged.
std::string ReplaceFirstMarker(std::string_view text, std::string_view marker, std::string_view value);

}  // namespace platform
