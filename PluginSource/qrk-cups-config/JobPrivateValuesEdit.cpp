// The JobPrivateValues editor: a line scanner that knows <Policy> sections
// and the directive's value words, and writes back only the lines it edits.
#include "JobPrivateValuesEdit.h"

#include <strings.h>

#include <algorithm>
#include <sstream>

namespace qrk::cupsconfig {

// Add uses this to write out "default", and Remove to fold a line back into "default". Remove
// compares whole vectors, so the order of the names here matters.
const std::vector<std::string> kDefaultJobPrivateValues = {"job-name", "job-originating-host-name",
                                                           "job-originating-user-name", "phone"};

namespace {

constexpr char kDirective[] = "JobPrivateValues";

// The ending is kept separately so that Assemble gives back the original bytes for every line that
// is not edited.
struct Line {
  std::string text;    // without its line end
  std::string ending;  // "\n", "\r\n" or "" for a last line without one
};

// For example, "a\r\nb" gives {"a", "\r\n"} and {"b", ""}. A final "\n" makes no empty last line,
// because the loop stops at the text's end. An empty text gives no lines.
std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back({text.substr(start), ""});
      break;
    }
    Line line{text.substr(start, end - start), "\n"};
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.ending = "\r\n";
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Splits on any whitespace, so a rewritten line loses its original spacing and anything after the
// values.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The scheduler's keywords are compared without regard to case.
bool SameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// The first word of a line.
std::string FirstWord(const std::string& text) {
  const auto words = Words(text);
  return words.empty() ? std::string() : words.front();
}

// "<Policy name>": the word "<Policy" followed by a blank or the ">".
bool OpensPolicy(const std::string& text) {
  const std::string word = FirstWord(text);
  // "<Policy default>" and "<Policy>" both match, the first by size 7 and the second by the '>' at
  // index 7. "<PolicyX" does not match.
  return strncasecmp(word.c_str(), "<Policy", 7) == 0 && (word.size() == 7 || word[7] == '>');
}

bool ClosesPolicy(const std::string& text) { return SameWord(FirstWord(text), "</Policy>"); }

bool IsDirective(const std::string& text) { return SameWord(FirstWord(text), kDirective); }

// A line of only blanks is returned whole, because find_first_not_of gives npos and substr then
// takes everything.
std::string Indentation(const std::string& text) { return text.substr(0, text.find_first_not_of(" \t")); }

std::string Join(const std::string& indent, const std::vector<std::string>& values) {
  std::string line = indent + kDirective;
  for (const std::string& value : values) line += " " + value;
  return line;
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// A policy section: where it starts and its JobPrivateValues lines.
struct Policy {
  size_t open = 0;
  std::vector<size_t> directives;
};

// A "</Policy>" outside a section is ignored, and so is a directive outside a section. A second
// opening before a close is an error.
std::optional<std::vector<Policy>> FindPolicies(const std::vector<Line>& lines, std::string* error) {
  std::vector<Policy> policies;
  bool inside = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i].text;
    // A line whose first word starts with '#' is a comment, so a commented-out section or
    // directive is not counted. An empty line has an empty first word and goes on.
    if (FirstWord(text).rfind('#', 0) == 0) continue;
    if (OpensPolicy(text)) {
      if (inside) {
        *error = "line " + std::to_string(i + 1) + ": a <Policy> section opens inside another";
        return std::nullopt;
      }
      inside = true;
      policies.push_back({i, {}});
    } else if (ClosesPolicy(text)) {
      inside = false;
    } else if (inside && IsDirective(text)) {
      policies.back().directives.push_back(i);
    }
  }
  if (inside) {
    *error = "the <Policy> section of line " + std::to_string(policies.back().open + 1) + " is not closed";
    return std::nullopt;
  }
  // With no section there would be nothing to edit, so the whole edit fails rather than answering
  // that no policy changed.
  if (policies.empty()) {
    *error = "no <Policy> section: the scheduler would use its built-in policy, which cannot be given names";
    return std::nullopt;
  }
  return policies;
}

std::string Assemble(const std::vector<Line>& lines) {
  std::string text;
  for (const Line& line : lines) text += line.text + line.ending;
  return text;
}

// The line ending the file mostly uses, for a line that is added.
std::string UsualEnding(const std::vector<Line>& lines) {
  // Example: 3 of 5 lines end in "\r\n", and 6 > 5 gives "\r\n". A tie of 2 of 4 gives "\n".
  const auto crlf = std::count_if(lines.begin(), lines.end(), [](const Line& l) { return l.ending == "\r\n"; });
  return crlf * 2 > static_cast<long>(lines.size()) ? "\r\n" : "\n";
}

}  // namespace

std::optional<PolicyEdit> AddJobPrivateValues(const std::string& conf, const std::vector<std::string>& names,
                                              std::string* error) {
  std::vector<Line> lines = SplitLines(conf);
  const auto policies = FindPolicies(lines, error);
  if (!policies) return std::nullopt;

  PolicyEdit edit;
  edit.policies = static_cast<int>(policies->size());
  // Insertions are only collected here. They are applied after the loop, so the line indices found
  // by FindPolicies stay valid while it runs.
  std::vector<std::pair<size_t, Line>> insertions;  // after the given line
  for (const Policy& policy : *policies) {
    if (policy.directives.empty()) {
      // Nothing said means the default names: keep them, add ours.
      std::vector<std::string> values = kDefaultJobPrivateValues;
      for (const std::string& name : names) {
        if (!Contains(values, name)) values.push_back(name);
      }
      // The new line is indented two blanks more than its <Policy> line.
      const std::string indent = Indentation(lines[policy.open].text) + "  ";
      insertions.push_back({policy.open, {Join(indent, values), UsualEnding(lines)}});
      ++edit.changed;
      continue;
    }
    // The scheduler goes by the last line of the section.
    Line& line = lines[policy.directives.back()];
    // The first word is the directive itself. It is always there, because IsDirective matched it.
    std::vector<std::string> values = Words(line.text);
    values.erase(values.begin());
    // "all" already hides every name, so the line is left as it is.
    if (std::any_of(values.begin(), values.end(), [](const std::string& v) { return SameWord(v, "all"); })) continue;
    std::vector<std::string> kept;
    for (const std::string& value : values) {
      if (SameWord(value, "default")) {
        for (const std::string& name : kDefaultJobPrivateValues) kept.push_back(name);
      } else if (!SameWord(value, "none")) {
        kept.push_back(value);
      }
    }
    // Expanding "default" or dropping "none" already makes kept differ from values, and the line
    // is then rewritten. Example: "JobPrivateValues none" with names {x} becomes "JobPrivateValues
    // x".
    bool added = kept != values;
    for (const std::string& name : names) {
      if (!Contains(kept, name)) {
        kept.push_back(name);
        added = true;
      }
    }
    if (!added) continue;
    line.text = Join(Indentation(line.text), kept);
    ++edit.changed;
  }
  // From the last to the first, so that earlier positions stay right.
  for (auto it = insertions.rbegin(); it != insertions.rend(); ++it) {
    // A last line without an ending gets one before a line is inserted after it; otherwise the two
    // would run together.
    if (lines[it->first].ending.empty()) lines[it->first].ending = it->second.ending;
    // Insertions go from the highest index down, so inserting after a later line never shifts an
    // earlier position still to be used.
    lines.insert(lines.begin() + static_cast<long>(it->first) + 1, it->second);
  }
  edit.text = Assemble(lines);
  return edit;
}

// Every directive line of a section is edited, not only the last. Names are matched exactly, so
// "default" and "all" are not expanded and are never taken out.
std::optional<PolicyEdit> RemoveJobPrivateValues(const std::string& conf, const std::vector<std::string>& names,
                                                 std::string* error) {
  std::vector<Line> lines = SplitLines(conf);
  const auto policies = FindPolicies(lines, error);
  if (!policies) return std::nullopt;

  PolicyEdit edit;
  edit.policies = static_cast<int>(policies->size());
  for (const Policy& policy : *policies) {
    bool changed = false;
    for (const size_t index : policy.directives) {
      Line& line = lines[index];
      std::vector<std::string> values = Words(line.text);
      values.erase(values.begin());
      std::vector<std::string> kept;
      for (const std::string& value : values) {
        if (!Contains(names, value)) kept.push_back(value);
      }
      // Nothing was removed, so the line keeps its original bytes.
      if (kept.size() == values.size()) continue;
      // The comparison depends on order. For example, the four default names in their order
      // followed by a removed name become "default", but the same names in another order stay
      // written out.
      if (kept == kDefaultJobPrivateValues) {
        kept = {"default"};
      } else if (kept.empty()) {
        kept = {"none"};
      }
      line.text = Join(Indentation(line.text), kept);
      changed = true;
    }
    // The count is of sections, not lines, matching what Add reports.
    if (changed) ++edit.changed;
  }
  edit.text = Assemble(lines);
  return edit;
}

}  // namespace qrk::cupsconfig
