// Text validation and widths of the dialogs' text fields.
#include "PlugInTextFunctions.h"

#include <algorithm>

#include "Utf.h"

namespace {

// Clamping keeps the loops inside the ranges array: a negative count gives 0 ranges, and so does a
// null filter, so both validators then answer 0.
int RangeCount(const InputFilterData* filter) {
  if (filter == nullptr) return 0;
  return std::clamp(filter->count, 0, kInputFilterMaxRanges);
}

// Only a high surrogate (D800 to DBFF) can start a pair; GetShortenString uses this to keep a pair
// together.
bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

int ISByteValid(uint8_t byte, const InputFilterData* filter) {
  for (int i = 0; i < RangeCount(filter); ++i) {
    // Each bound keeps only its low 8 bits, so 0x130 is compared as 0x30.
    const auto low = static_cast<uint8_t>(filter->ranges[i][0]);
    const auto high = static_cast<uint8_t>(filter->ranges[i][1]);
    if (byte >= low && byte <= high) return 1;
  }
  return 0;
}

int ISWordValid(char16_t character, const InputFilterData* filter) {
  for (int i = 0; i < RangeCount(filter); ++i) {
    if (character >= filter->ranges[i][0] && character <= filter->ranges[i][1]) return 1;
  }
  return 0;
}

int ISWordSpace(char16_t character, const InputFilterData* filter) { return ISWordValid(character, filter); }

int validateInput(std::u16string_view text, const TextEditFilterData* textEditFilter) {
  // With no text-edit filter the character filter is null, so any character fails, but an empty
  // text still answers 1 because the loop never runs.
  const InputFilterData* filter = textEditFilter != nullptr ? &textEditFilter->characterFilter : nullptr;
  for (char16_t character : text) {
    if (!ISWordValid(character, filter)) return 0;
  }
  return 1;
}

int validateDensityInput(const char* bytes, const InputFilterData* filter) {
  if (bytes == nullptr) return 0;
  // Stops at the first NUL, so only the bytes before it are checked.
  for (const char* byte = bytes; *byte != '\0'; ++byte) {
    if (!ISByteValid(static_cast<uint8_t>(*byte), filter)) return 0;
  }
  return 1;
}

int IsAllSpace(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c == u' ' || c == u'\u3000'; }) ? 1 : 0;
}

void RemoveAllSpaces(std::u16string_view text, std::u16string* out) {
  if (out == nullptr) return;
  out->clear();
  std::copy_if(text.begin(), text.end(), std::back_inserter(*out), [](char16_t c) { return c != u' '; });
}

int ExistNumericString(std::u16string_view text) {
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }) ? 1 : 0;
}

int GetStringLength(std::u16string_view text) {
  int width = 0;
  // "aé漢" is 1 + 1 + 2 = 4. A surrogate pair counts its two units separately, 2 + 2 = 4.
  for (char16_t unit : text) width += unit < 0x100 ? 1 : 2;
  return width;
}

int GetUTF8StringLength(std::string_view bytes) {
  const auto text = Utf8ToUtf16(bytes);
  // Invalid UTF-8 makes the conversion fail, giving 0 rather than a partial width.
  return text ? GetStringLength(*text) : 0;
}

std::u16string GetShortenString(std::u16string_view text, int limit) {
  int width = 0;
  size_t end = 0;
  while (end < text.size()) {
    // A surrogate pair is measured and taken as one piece.
    const size_t units = IsHighSurrogate(text[end]) && end + 1 < text.size() ? 2 : 1;
    int pieceWidth = 0;
    // The cut-off here is 0x80, not GetStringLength's 0x100, so "é" costs 2 here but 1 there. With
    // limit 4, "ab漢c" runs 1, 2, 4, and then "c" would make 5, so "ab漢" is kept.
    for (size_t i = 0; i < units; ++i) pieceWidth += text[end + i] < 0x80 ? 1 : 2;
    // Stops at the first piece that does not fit, so a zero or negative limit gives an empty
    // string.
    if (width + pieceWidth > limit) break;
    width += pieceWidth;
    end += units;
  }
  return std::u16string(text.substr(0, end));
}
