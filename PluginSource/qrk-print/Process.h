// Running a helper program (the filter, cupsfilter) the way the print system
// runs it: arguments as given, standard streams to given file descriptors.
#pragma once

#include <string>
#include <vector>

namespace qrkprint {

// Runs the program and waits for it. stdinFd, stdoutFd and stderrFd are
// given to the child as its standard input, output and error (-1 keeps
// ours); `environment` ("NAME=value") is added to ours, replacing what has
// the same name. Answers the exit status, 128 + n for death by signal n, or
// -1 with *error when it could not start.
int RunProgram(const std::vector<std::string>& argv, int stdinFd, int stdoutFd, int stderrFd, std::string* error,
               const std::vector<std::string>& environment = {});

}  // namespace qrkprint
