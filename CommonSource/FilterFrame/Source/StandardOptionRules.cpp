// The plug-ins' field rules, applied by the filter.
#include "StandardOptionRules.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "PasswordProtection.h"
#include "TextConversion.h"

namespace {

constexpr int kMostSeparatorPages = 20;
constexpr int32_t kLowestSeparatorPage = 2;
constexpr int32_t kHighestSeparatorPage = 9999;
constexpr size_t kLongestSeparatorList = 99;
constexpr int kSecondsPerDay = 86400;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit); }

}  // namespace

// Converts first, then applies the length, byte and blank rules to the converted bytes, so lengths
// count Latin 1 characters, not UTF-8 bytes: "é" counts as one.
bool CheckLatin1Field(std::string_view text, int minLength, int maxLength, bool refuseBlank, std::string* out) {
  // A byte more than the longest text, so that a longer one fails to fit.
  std::string latin1(static_cast<size_t>(maxLength) + 2, '\0');
  const std::string utf8(text);
  const int length = ConvertUTF8ToEncoding(utf8.c_str(), latin1.data(), maxLength + 2);
  // An empty text is decided here, before a zero length below is read as a failed conversion.
  if (utf8.empty()) {
    if (minLength > 0) return false;
    out->clear();
    return true;
  }
  if (length == 0) return false;  // no ISO Latin 1 form, or too long
  latin1.resize(static_cast<size_t>(length));
  if (length < minLength || length > maxLength) return false;
  // Refuses control bytes and 0xFF: a converted "é" (0xE9) passes, a tab (0x09) does not.
  for (unsigned char c : latin1) {
    if (c < 0x20 || c > 0xFE) return false;
  }
  if (refuseBlank && latin1.find_first_not_of(' ') == std::string::npos) return false;
  *out = latin1;
  return true;
}

// Decodes the UTF-8 in place rather than converting it, so no second copy of the password is made;
// length counts characters, one per decoded code.
bool CheckLatin1Password(std::string_view text, int minLength, int maxLength) {
  int length = 0;
  for (size_t i = 0; i < text.size(); ++i, ++length) {
    auto byte = static_cast<unsigned char>(text[i]);
    unsigned code = byte;
    // U+0080 to U+00FE take two bytes, C2 or C3 and a continuation byte.
    if (byte == 0xC2 || byte == 0xC3) {
      if (i + 1 >= text.size() || (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) return false;
      // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, "é"; the ++i skips the continuation byte,
      // so the pair counts as one character.
      code = ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
    } else if (byte >= 0x80) {
      return false;
    }
    if (code < 0x20 || code > 0xFE) return false;
  }
  return length >= minLength && length <= maxLength;
}

// An empty text passes when minLength is 0.
bool CheckDigitsField(std::string_view text, int minLength, int maxLength) {
  const auto length = static_cast<int>(text.size());
  return length >= minLength && length <= maxLength && std::all_of(text.begin(), text.end(), IsDigit);
}

bool CheckWholeNumber(std::string_view text, int maxDigits, int32_t minimum, int32_t maximum, std::string* out) {
  // Digits only, so no sign or blank; with minimum 1 and maximum 999, "007" gives "7" and "000"
  // fails the range.
  if (!AllDigits(text) || static_cast<int>(text.size()) > maxDigits) return false;
  int64_t value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  if (value < minimum || value > maximum) return false;
  *out = std::to_string(value);
  return true;
}

bool CheckTenthsOfMillimetre(std::string_view text, int32_t minimum, int32_t maximum, std::string* out) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string_view fraction;
  if (point != std::string_view::npos) {
    fraction = text.substr(point + 1);
    if (fraction.size() != 1 || !IsDigit(fraction[0])) return false;
  }
  // Five whole digits at most; "12.7" gives 127 and "8" gives 80, while ".5", "8." and "8.75"
  // fail.
  if (!AllDigits(whole) || whole.size() > 5) return false;
  int64_t tenths = 0;
  for (char c : whole) tenths = tenths * 10 + (c - '0');
  tenths = tenths * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
  if (tenths < minimum || tenths > maximum) return false;
  *out = std::to_string(tenths);
  return true;
}

bool CheckDelayTime(std::string_view text, std::time_t now, std::string* out) {
  const size_t colon = text.find(':');
  // The colon sits at index 1 or 2, with exactly two characters after it: "9:05" and "09:05" pass,
  // "9:5" and "123:00" fail.
  if (colon == std::string_view::npos || colon < 1 || colon > 2 || text.size() != colon + 3) return false;
  const std::string_view hourText = text.substr(0, colon), minuteText = text.substr(colon + 1);
  if (!AllDigits(hourText) || !AllDigits(minuteText)) return false;
  int hour = 0, minute = 0;
  // The parse results go unchecked: AllDigits and the two-character bound already make both texts
  // valid numbers.
  std::from_chars(hourText.data(), hourText.data() + hourText.size(), hour);
  std::from_chars(minuteText.data(), minuteText.data() + minuteText.size(), minute);
  if (hour > 23 || minute > 59) return false;

  // As the time control does: a time earlier than the present one is
  // tomorrow's, any other today's.
  std::tm today{};
  if (localtime_r(&now, &today) == nullptr) return false;
  std::tm day = today;
  // At 14:30, "14:29" takes tomorrow's date and "14:30" today's; only the date comes from
  // tomorrow, while the hour and minute stay as given.
  if (hour < today.tm_hour || (hour == today.tm_hour && minute < today.tm_min)) {
    const std::time_t tomorrow = now + kSecondsPerDay;
    if (localtime_r(&tomorrow, &day) == nullptr) return false;
  }
  char form[64];
  std::snprintf(form, sizeof form, "%d:%02d:%02d:%02d:%02d", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday, hour,
                minute);
  *out = form;
  return true;
}

bool CheckSeparatorPageList(std::string_view text, std::string* out) {
  if (text.empty() || text.size() > kLongestSeparatorList) return false;
  std::vector<int32_t> pages;
  std::string entry;
  // Runs one step past the end with a pretend comma, so the last entry is checked like the others;
  // blanks are dropped anywhere, so "1 2" reads as 12.
  for (size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ',';
    if (c == ' ') continue;
    if (c != ',' && !IsDigit(c)) return false;
    if (c != ',') {
      entry += c;
      continue;
    }
    std::string page;
    // An empty entry, from ",," or a trailing comma, fails here because AllDigits refuses empty
    // text.
    if (!CheckWholeNumber(entry, 4, kLowestSeparatorPage, kHighestSeparatorPage, &page)) return false;
    pages.push_back(std::stoi(page));
    entry.clear();
  }
  if (pages.size() > static_cast<size_t>(kMostSeparatorPages)) return false;
  // Duplicates are kept; "10, 3,5" is stored as "3 5 10".
  std::sort(pages.begin(), pages.end());
  out->clear();
  for (int32_t page : pages) *out += (out->empty() ? "" : " ") + std::to_string(page);
  return true;
}

bool ProtectedPassword(std::string_view password, uint32_t key, std::string* out) {
  return ProtectPassword(password, key, out) == 0;
}

void WipeString(std::string& text) {
  // Writing through a volatile pointer keeps the compiler from dropping these stores as dead
  // before the clear.
  volatile char* bytes = text.data();
  for (size_t i = 0; i < text.size(); ++i) bytes[i] = '\0';
  text.clear();
}
