// Reading an action script from a file or standard input, with limits: a
// script is a few lines typed by a person or a test, so an endless or huge
// source (/dev/zero, a log file named by mistake) is refused early instead
// of filling memory.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

namespace qrkprint {

inline constexpr std::size_t kMaxActionLineBytes = 64 * 1024;
inline constexpr std::size_t kMaxActionScriptBytes = 4 * 1024 * 1024;

// The script's text from the stream; nothing, with the reason in *error
// ("line N: longer than ..." or "larger than ..."), when a line or the
// whole exceeds the limits.
std::optional<std::string> ReadActionScript(std::istream& in, std::string* error);

// The script of the file, or of standard input for "-"; nothing, with the
// reason in *error, when it cannot be read or exceeds the limits.
std::optional<std::string> ReadActionSource(const std::string& source, std::string* error);

}  // namespace qrkprint
