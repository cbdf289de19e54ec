// Reading action scripts within their limits.
#include "ActionSource.h"

#include <fstream>
#include <iostream>

namespace qrkprint {

// Reads an action script from a stream or a named file while enforcing per-line and total byte
// limits. ReadActionScript copies 16 KiB chunks, tracking where the current line starts so an
// over-long line is reported with its number, and checks the total after each chunk;
// ReadActionSource takes standard input for "-" and otherwise opens the file in binary mode.
std::optional<std::string> ReadActionScript(std::istream& in, std::string* error) {
  std::string text;
  std::size_t lineStart = 0, lineNumber = 1;
  char buffer[1 << 14];
  // The gcount test keeps the last partial chunk, for which read reports failure at end of file.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    const auto count = static_cast<std::size_t>(in.gcount());
    for (std::size_t i = 0; i < count; ++i) {
      text += buffer[i];
      if (buffer[i] == '\n') {
        lineStart = text.size();
        ++lineNumber;
      } else if (text.size() - lineStart > kMaxActionLineBytes) {
        *error =
            "line " + std::to_string(lineNumber) + ": longer than " + std::to_string(kMaxActionLineBytes) + " bytes";
        return std::nullopt;
      }
    }
    if (text.size() > kMaxActionScriptBytes) {
      *error = "larger than " + std::to_string(kMaxActionScriptBytes) + " bytes";
      return std::nullopt;
    }
  }
  if (in.bad()) {
    *error = "cannot be read";
    return std::nullopt;
  }
  return text;
}

std::optional<std::string> ReadActionSource(const std::string& source, std::string* error) {
  if (source == "-") return ReadActionScript(std::cin, error);
  std::ifstream file(source, std::ios::binary);
  if (!file) {
    *error = "cannot be read";
    return std::nullopt;
  }
  return ReadActionScript(file, error);
}

}  // namespace qrkprint
