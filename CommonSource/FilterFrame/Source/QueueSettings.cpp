// Reading the stored-job limits and the scramble key out of the queue's PPD
// with a line scanner of its own: the filter does not load the print
// system's PPD library for three lines.
#include "QueueSettings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "QSPKeySetting.h"

namespace {

constexpr size_t kMostBytesRead = 4u << 20;

// The text after "*Keyword:" with blanks and one pair of quotes removed, or
// nothing when `line` is not that keyword's main line.
bool ValueOf(std::string_view line, std::string_view keyword, std::string_view* value) {
  if (!line.starts_with(keyword) || line.size() <= keyword.size() || line[keyword.size()] != ':') return false;
  std::string_view text = line.substr(keyword.size() + 1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  *value = text;
  return true;
}

// The whole number at the start of `text` ("6Digits" gives 6, "050" 50).
bool LeadingNumber(std::string_view text, int32_t* number) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || value < 0) return false;
  *number = value;
  return true;
}

// The plug-ins' key grammar: decimal, or hexadecimal after "0x".
bool ParseKey(std::string_view text, uint32_t* key) {
  int base = 10;
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
    base = 16;
  }
  if (text.empty()) return false;
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  *key = value;
  return true;
}

}  // namespace

QueueSettings ReadQueueSettings(const char* path) {
  QueueSettings settings;
  settings.qspKey = kQSPDefaultKey;
  if (path == nullptr || path[0] == '\0') return settings;
  std::ifstream file(path, std::ios::binary);
  std::string line;
  size_t read = 0;
  while (read < kMostBytesRead && std::getline(file, line)) {
    read += line.size() + 1;
    std::string_view value;
    // The queue's copy carries the administrator's choice as the default.
    if (ValueOf(line, "*DefaultQRMinDigitPasscode", &value)) {
      if (!LeadingNumber(value, &settings.minPasscodeDigits)) settings.minPasscodeDigits = 0;
    } else if (ValueOf(line, "*QRQMailBoxSettings", &value)) {
      // The plug-ins read the number of its first three characters.
      if (!LeadingNumber(value.substr(0, 3), &settings.maxMailboxNumber)) settings.maxMailboxNumber = 0;
    } else if (ValueOf(line, "*QRQSPKey", &value)) {
      if (!ParseKey(value, &settings.qspKey)) settings.qspKey = kQSPDefaultKey;
    }
  }
  return settings;
}

QueueSettings ReadQueueSettingsFromEnvironment() { return ReadQueueSettings(std::getenv("PPD")); }
