// Reading and replacing the scheduler's configuration file: the new text
// and the backup appear whole or not at all, with the file's owner and mode.
#pragma once

#include <optional>
#include <string>

namespace qrk::cupsconfig {

// The text of a regular file (a symbolic link is followed, as the scheduler
// follows it). Nothing, with `error` set, when it cannot be read.
std::optional<std::string> ReadConfiguration(const std::string& path, std::string* error);

// Writes `before` to `backup`, then `after` to `path`, each through a new
// file in the same folder renamed into place, with the owner, group and
// mode `path` has. False, with `error` set, when either step fails; the
// configuration is then unchanged.
bool ReplaceConfiguration(const std::string& path, const std::string& before, const std::string& after,
                          const std::string& backup, std::string* error);

}  // namespace qrk::cupsconfig
