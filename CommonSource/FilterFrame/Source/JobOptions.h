// The job's option string (argument 5 of a CUPS filter), parsed by the
// print system's own rules: name=value pairs separated by blanks; values
// may be quoted with ' or " and may escape any byte with a backslash; a bare
// name is name=true and a bare noname is name=false; names compare without
// regard to case and the last of two equal names wins.
//
// The filter keeps its own parser so that it need not load the print
// system's client library (with its network and security libraries) just
// to split a string; the tests hold it to that library's results.
//
// Parsing and every lookup take time linear in the string: an option
// string near the argument limit (tens of thousands of options) costs no
// more than copying it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JobOptions {
 public:
  explicit JobOptions(const char* optionString);

  // The value of option `name`, or nullptr when the options do not hold it.
  const char* Get(std::string_view name) const;

  // Overwrites the value of option `name` with NUL bytes (a password read
  // in clear must not stay in memory); the option then reads as empty.
  void WipeValue(std::string_view name);

  // Every option once, under the name it first had, with its last value.
  std::vector<std::pair<std::string, std::string>> All() const;

  // How many option strings this process has parsed (tests).
  static int ParseCount();

 private:
  struct Entry {
    uint32_t name, nameLength, value;  // offsets into text_; values end with NUL
  };

  void Add(std::string_view name, std::string_view value);
  std::string_view NameOf(const Entry& entry) const { return {text_.data() + entry.name, entry.nameLength}; }
  // The slot of `name` in the hash index: its entry's, or the empty one
  // where it belongs.
  size_t Slot(std::string_view name) const;
  void GrowIndex();

  std::string text_;             // names and NUL-terminated values, one after the other
  std::vector<Entry> entries_;   // in order of first appearance
  std::vector<uint32_t> index_;  // open addressing: entry number + 1, 0 for empty
};

// The options of `optionString`, parsed at the first call and kept while
// later calls pass the same string: every reader table of a job shares one
// parse. A null string reads as no options.
const JobOptions& ParsedJobOptions(const char* optionString);

// Wipes the value of option `name` in the options ParsedJobOptions keeps.
void WipeParsedJobOptionValue(std::string_view name);
