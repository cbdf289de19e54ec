#include "JobOptions.h"

#include <strings.h>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  return strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

JobOptions::JobOptions(const char* optionString) {
  if (optionString == nullptr) return;
  std::string_view text(optionString);
  size_t at = 0;
  // A string wrapped in braces is a collection; its members are the options.
  if (text.size() >= 2 && text.front() == '{' && text.back() == '}') {
    at = 1;
    text.remove_suffix(1);
  }
  const size_t end = text.size();

  while (at < end) {
    while (at < end && IsSpace(text[at])) ++at;
    if (at >= end) break;

    const size_t nameStart = at;
    while (at < end && !IsSpace(text[at]) && text[at] != '=') ++at;
    std::string name(text.substr(nameStart, at - nameStart));
    if (name.empty()) break;

    while (at < end && IsSpace(text[at])) ++at;
    if (at >= end || text[at] != '=') {
      // A bare name is a boolean; "no" in front of it means false.
      if (strncasecmp(name.c_str(), "no", 2) == 0) {
        Add(name.substr(2), "false");
      } else {
        Add(std::move(name), "true");
      }
      continue;
    }

    ++at;  // past "="
    std::string value;
    while (at < end && !IsSpace(text[at])) {
      const char c = text[at];
      if (c == ',') {
        // A comma separates values; the next may again be quoted.
        value += c;
        ++at;
      } else if (c == '\'' || c == '"') {
        // Quoted: blanks belong to the value, a backslash escapes any byte.
        for (++at; at < end && text[at] != c; ++at) {
          if (text[at] == '\\' && at + 1 < end) ++at;
          value += text[at];
        }
        if (at < end) ++at;
      } else if (c == '{') {
        // A collection is kept whole, braces included, down to its match.
        for (int depth = 0; at < end; ++at) {
          if (text[at] == '\\' && at + 1 < end) ++at;
          else if (text[at] == '{') ++depth;
          else if (text[at] == '}' && --depth == 0) {
            value += text[at++];
            break;
          }
          value += text[at];
        }
      } else {
        // Plain text runs to the next blank; quotes in it are ordinary bytes.
        for (; at < end && !IsSpace(text[at]); ++at) {
          if (text[at] == '\\' && at + 1 < end) ++at;
          value += text[at];
        }
      }
    }
    Add(std::move(name), std::move(value));
  }
}

void JobOptions::Add(std::string name, std::string value) {
  if (name.empty()) return;
  for (auto& option : options_) {
    if (SameName(option.first, name)) {
      option.second = std::move(value);
      return;
    }
  }
  options_.emplace_back(std::move(name), std::move(value));
}

const char* JobOptions::Get(std::string_view name) const {
  for (const auto& option : options_) {
    if (SameName(option.first, name)) return option.second.c_str();
  }
  return nullptr;
}
