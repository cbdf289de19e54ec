// The job's option string (argument 5 of a CUPS filter), parsed by the
// print system's own rules: name=value pairs separated by blanks; values
// may be quoted with ' or " and may escape any byte with a backslash; a bare
// name is name=true and a bare noname is name=false; names compare without
// regard to case and the last of two equal names wins.
//
// The filter keeps its own parser so that it need not load the print
// system's client library (with its network and security libraries) just
// to split a string; the tests hold it to that library's results.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class JobOptions {
 public:
  explicit JobOptions(const char* optionString);

  // The value of option `name`, or nullptr when the options do not hold it.
  const char* Get(std::string_view name) const;

  const std::vector<std::pair<std::string, std::string>>& All() const { return options_; }

 private:
  void Add(std::string name, std::string value);

  std::vector<std::pair<std::string, std::string>> options_;
};
