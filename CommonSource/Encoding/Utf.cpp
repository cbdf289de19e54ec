// UTF-8 and UTF-16 conversions.
#include "Utf.h"

#include <cstdint>

namespace {

// Decodes one character at text[*position]; false for a malformed sequence,
// an overlong form, a surrogate or a value above U+10FFFF.
bool DecodeUtf8(std::string_view text, size_t* position, char32_t* character) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  const uint8_t lead = byte(*position);
  size_t length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  // The lead byte picks the sequence length and its payload bits. A stray continuation byte (0x80
  // to 0xBF) or a lead of 0xF8 and up matches no branch and fails.
  if (lead < 0x80) {
    *character = lead;
    *position += 1;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  // The whole sequence must lie inside the text before any continuation byte is read.
  if (*position + length > text.size()) return false;
  for (size_t i = 1; i < length; ++i) {
    const uint8_t next = byte(*position + i);
    if ((next & 0xC0) != 0x80) return false;
    value = value << 6 | (next & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, below the 2-byte minimum 0x80), surrogate values,
  // and anything past U+10FFFF. For example, F4 90 80 80 decodes to 0x110000 and is rejected.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  *character = value;
  *position += length;
  return true;
}

}  // namespace

std::optional<std::u16string> Utf8ToUtf16(std::string_view text) {
  std::u16string result;
  // Each UTF-8 byte yields at most one UTF-16 unit (four bytes give a pair), so this reserve is
  // never exceeded.
  result.reserve(text.size());
  for (size_t position = 0; position < text.size();) {
    char32_t character = 0;
    if (!DecodeUtf8(text, &position, &character)) return std::nullopt;
    // Characters above U+FFFF become a surrogate pair. U+1F600 less 0x10000 is 0xF600; its top ten
    // bits give D83D and its low ten bits give DE00.
    if (character >= 0x10000) {
      character -= 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (character >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (character & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(character));
    }
  }
  return result;
}

std::optional<std::string> Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  // One UTF-16 unit gives at most three bytes and a pair of two units gives four, so three bytes
  // per unit is always enough.
  result.reserve(text.size() * 3);
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t character = text[i];
    if (character >= 0xD800 && character <= 0xDBFF) {
      // A high surrogate must be followed at once by a low one. A lone low surrogate fails in the
      // next branch.
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return std::nullopt;
      character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (character >= 0xDC00 && character <= 0xDFFF) {
      return std::nullopt;
    }
    if (character < 0x80) {
      result.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
      result.push_back(static_cast<char>(0xC0 | character >> 6));
      result.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else if (character < 0x10000) {
      result.push_back(static_cast<char>(0xE0 | character >> 12));
      result.push_back(static_cast<char>(0x80 | (character >> 6 & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
      result.push_back(static_cast<char>(0xF0 | character >> 18));
      result.push_back(static_cast<char>(0x80 | (character >> 12 & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (character >> 6 & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
  }
  return result;
}

// Only the cut point is adjusted; the bytes before it are not checked. "aé" (61 C3 A9) cut at 2
// lands on the continuation byte A9, steps back to 1, and gives "a". A limit of 0 gives the empty
// text.
std::string_view CutUtf8AtCharacter(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  // Step back over continuation bytes to the start of the cut character.
  while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}
