// Runs the built jobfilter as CUPS does and collects what it writes.
#pragma once

#include <string>
#include <vector>

struct FilterRun {
  std::string out;
  std::string err;
  int status;  // exit status, or 128 + signal
};

// `arguments` are argv[1...]; `input` is given as standard input.
FilterRun RunFilter(const std::vector<std::string>& arguments, const std::string& input = {});
