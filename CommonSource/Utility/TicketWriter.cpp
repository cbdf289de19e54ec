// Print-settings writers of the plug-ins.
#include "TicketWriter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Utf.h"

namespace {

constexpr std::string_view kFullwidthBrokenBar = "\xEF\xBF\xA4";  // U+FFE4
constexpr std::string_view kBrokenBar = "\xC2\xA6";               // U+00A6
constexpr std::string_view kRightSingleQuote = "\xE2\x80\x99";    // U+2019
constexpr size_t kCStringLimit = 255;
constexpr size_t kByteFilterCut = 32;
constexpr int kDefaultByteFilterLimit = 256;

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Length of the UTF-8 sequence that starts with `lead` (text already valid).
size_t Utf8SequenceLength(uint8_t lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

int SetValueToSettingsWithTicketKeyAndLock(const char* text, platform::PrintSettings* settings, const char* key,
                                           bool locked) {
  if (text == nullptr || settings == nullptr || key == nullptr || *key == '\0') return kTicketParamErr;
  std::string value(text);
  if (!Utf8ToUtf16(value)) return kTicketMemFullErr;
  ReplaceAll(value, kFullwidthBrokenBar, kBrokenBar);
  return platform::PMPrintSettingsSetValue(settings, key, &value, locked);
}

int SetCStringToTicket(platform::PrintSettings* settings, const char* text, const char* key, bool locked) {
  if (text == nullptr) return kTicketParamErr;
  const std::string head(CutUtf8AtCharacter(text, kCStringLimit));
  return SetValueToSettingsWithTicketKeyAndLock(head.c_str(), settings, key, locked);
}

int SetCFStringToTicketWithByteFilter(platform::PrintSettings* settings, const char* text, const char* key, bool locked,
                                      uint8_t low, uint8_t high, int limit) {
  if (text == nullptr || settings == nullptr || key == nullptr) return kTicketParamErr;
  if (limit <= 0) limit = kDefaultByteFilterLimit;
  if (!Utf8ToUtf16(text)) return kTicketMemFullErr;

  const size_t cut = std::min(kByteFilterCut, static_cast<size_t>(limit - 1));
  std::string name(CutUtf8AtCharacter(text, cut));
  if (std::all_of(name.begin(), name.end(), [](char c) { return c == ' '; })) name.clear();

  // Quotation marks first: their bytes lie inside the usual range and would
  // otherwise pass unchanged.
  ReplaceAll(name, kRightSingleQuote, "___");
  // A character with any byte outside the range becomes "_" for each of its
  // bytes, so that no lone piece of a character is left behind.
  for (size_t at = 0; at < name.size();) {
    const size_t length = Utf8SequenceLength(static_cast<uint8_t>(name[at]));
    const bool outside = std::any_of(name.begin() + at, name.begin() + at + length, [&](char c) {
      const auto byte = static_cast<uint8_t>(c);
      return byte < low || byte > high;
    });
    if (outside) name.replace(at, length, length, '_');
    at += length;
  }
  return SetValueToSettingsWithTicketKeyAndLock(name.c_str(), settings, key, locked);
}
