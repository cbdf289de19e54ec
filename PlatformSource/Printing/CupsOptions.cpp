// The option string of a job's print settings.
#include "Printing/CupsOptions.h"

#include <set>

namespace platform {
namespace {

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

bool IsUsableOptionName(const std::string& name) {
  if (name.empty()) return false;
  for (unsigned char c : name) {
    if (c <= ' ' || c == 0x7F || c == '=' || c == '\'' || c == '"' || c == '\\' || c == '{' || c == '}') return false;
  }
  return true;
}

// Inside single quotes the parser drops a backslash and keeps the byte after
// it, so escaping the quote and the backslash is enough for any text.
std::string QuotedOptionValue(const std::string& value) {
  std::string out = "'";
  for (char c : value) {
    if (c == '\'' || c == '\\') out += '\\';
    out += c;
  }
  return out + "'";
}

std::optional<std::string> PrintSettingsToCupsOptions(const PrintSettings& settings, std::string* error) {
  std::set<std::string> seen;
  std::string options;
  for (const auto& [key, entry] : settings.entries()) {
    if (!IsUsableOptionName(key)) {
      if (error) *error = "print settings key \"" + key + "\" cannot be an option name";
      return std::nullopt;
    }
    if (!seen.insert(LowerCase(key)).second) {
      if (error) *error = "print settings keys differ only in letter case: \"" + key + "\"";
      return std::nullopt;
    }
    if (!options.empty()) options += ' ';
    options += key + '=' + QuotedOptionValue(entry.value);
  }
  return options;
}

}  // namespace platform
