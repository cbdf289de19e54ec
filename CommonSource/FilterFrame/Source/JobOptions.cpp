// Parsing the job's option string and looking options up.
#include "JobOptions.h"

#include <cstring>
#include <optional>

namespace {

int parseCount = 0;

// The options of the job's string, shared by every reader table.
std::string parsedString;
std::optional<JobOptions> parsed;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Names compare as the print system compares them: ASCII letters without
// regard to case, every other byte as it is.
char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

uint32_t HashName(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(Fold(c))) * 16777619u;
  return hash;
}

}  // namespace

JobOptions::JobOptions(const char* optionString) {
  ++parseCount;
  if (optionString == nullptr) return;
  std::string_view text(optionString);
  text_.reserve(text.size() + 16);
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
    const std::string_view name = text.substr(nameStart, at - nameStart);
    if (name.empty()) break;

    while (at < end && IsSpace(text[at])) ++at;
    if (at >= end || text[at] != '=') {
      // A bare name is a boolean; "no" in front of it means false.
      if (name.size() >= 2 && Fold(name[0]) == 'n' && Fold(name[1]) == 'o') {
        Add(name.substr(2), "false");
      } else {
        Add(name, "true");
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
          if (text[at] == '\\' && at + 1 < end)
            ++at;
          else if (text[at] == '{')
            ++depth;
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
    Add(name, value);
  }
}

void JobOptions::Add(std::string_view name, std::string_view value) {
  if (name.empty()) return;
  if (entries_.size() * 2 >= index_.size()) GrowIndex();
  const size_t slot = Slot(name);
  if (index_[slot] != 0) {
    // A name seen before keeps its place and first spelling; the new value
    // goes to the end of the text, and the old one is cleared (it may be a
    // password that a later wipe would no longer find).
    Entry& entry = entries_[index_[slot] - 1];
    for (char* old = text_.data() + entry.value; *old != '\0'; ++old) *old = '\0';
    entry.value = static_cast<uint32_t>(text_.size());
    text_.append(value).push_back('\0');
    return;
  }
  const auto at = static_cast<uint32_t>(text_.size());
  text_.append(name).append(value).push_back('\0');
  const auto length = static_cast<uint32_t>(name.size());
  entries_.push_back({at, length, at + length});
  index_[slot] = static_cast<uint32_t>(entries_.size());
}

size_t JobOptions::Slot(std::string_view name) const {
  const size_t mask = index_.size() - 1;
  size_t slot = HashName(name) & mask;
  while (index_[slot] != 0 && !SameName(NameOf(entries_[index_[slot] - 1]), name)) {
    slot = (slot + 1) & mask;
  }
  return slot;
}

void JobOptions::GrowIndex() {
  index_.assign(index_.empty() ? 16 : index_.size() * 2, 0);
  for (size_t i = 0; i < entries_.size(); ++i) {
    index_[Slot(NameOf(entries_[i]))] = static_cast<uint32_t>(i + 1);
  }
}

const char* JobOptions::Get(std::string_view name) const {
  if (index_.empty()) return nullptr;
  const uint32_t found = index_[Slot(name)];
  return found != 0 ? text_.data() + entries_[found - 1].value : nullptr;
}

std::vector<std::pair<std::string, std::string>> JobOptions::All() const {
  std::vector<std::pair<std::string, std::string>> all;
  all.reserve(entries_.size());
  for (const Entry& entry : entries_) all.emplace_back(NameOf(entry), text_.data() + entry.value);
  return all;
}

void JobOptions::WipeValue(std::string_view name) {
  if (index_.empty()) return;
  const uint32_t found = index_[Slot(name)];
  if (found == 0) return;
  volatile char* value = text_.data() + entries_[found - 1].value;
  while (*value != '\0') *value++ = '\0';
}

int JobOptions::ParseCount() { return parseCount; }

const JobOptions& ParsedJobOptions(const char* optionString) {
  const char* text = optionString != nullptr ? optionString : "";
  if (!parsed || parsedString != text) {
    parsed.emplace(text);
    parsedString = text;
  }
  return *parsed;
}

void WipeParsedJobOptionValue(std::string_view name) {
  if (parsed) parsed->WipeValue(name);
}
