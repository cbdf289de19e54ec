// Conversion of texts to ISO Latin 1 and the allowed-byte checks of names.
#include "TextConversion.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr ValidateDataScale kPrintableLatin1 = {1, {{0x20, 0xFE}}, 0, {}};

bool InRange(uint32_t value, const int32_t (&range)[2], uint32_t mask) {
  return value >= (static_cast<uint32_t>(range[0]) & mask) && value <= (static_cast<uint32_t>(range[1]) & mask);
}

// ISO Latin 1 is the first 256 code points: in UTF-8 the ASCII bytes and
// the two-byte forms led by 0xC2 and 0xC3. Every other lead byte starts a
// larger code point or is no UTF-8 at all. Done by hand: the library's
// converter loads a module from disk in every filter run.
bool Utf8ToLatin1(const unsigned char* in, char* out, size_t room, size_t* length) {
  size_t n = 0;
  while (*in != 0) {
    unsigned char c = *in++;
    if (c >= 0x80) {
      if ((c != 0xC2 && c != 0xC3) || (*in & 0xC0) != 0x80) return false;
      c = static_cast<unsigned char>(((c & 0x03) << 6) | (*in++ & 0x3F));
    }
    if (n == room) return false;
    out[n++] = static_cast<char>(c);
  }
  *length = n;
  return true;
}

}  // namespace

const ValidateDataScale userNameValidateDataScale = kPrintableLatin1;
const ValidateDataScale docuNameValidateDataScale = kPrintableLatin1;
const ValidateDataScale docuNameValidateDataScaleForProduct02 = kPrintableLatin1;
const ValidateDataScale docuNameValidateDataScaleForProduct03 = kPrintableLatin1;

int ConvertUTF8ToEncoding(const char* text, char* out, int size) {
  if (out == nullptr || size <= 0) return 0;
  std::memset(out, 0, static_cast<size_t>(size));
  if (text == nullptr) return 0;

  size_t length = 0;
  if (!Utf8ToLatin1(reinterpret_cast<const unsigned char*>(text), out, static_cast<size_t>(size) - 1, &length)) {
    std::memset(out, 0, static_cast<size_t>(size));
    return 0;
  }
  // A NUL inside the result would silently shorten the text; the input has
  // none, and ISO Latin 1 maps no other character to 0.
  return static_cast<int>(length);
}

int ValidateDada(const char* text, const ValidateDataScale& table) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  size_t i = 0;
  while (bytes[i] != 0) {
    if (table.wordRangeCount > 0 && bytes[i + 1] != 0) {
      const uint32_t word = (uint32_t{bytes[i]} << 8) | bytes[i + 1];
      bool matched = false;
      for (int32_t r = 0; r < table.wordRangeCount && r < 13; ++r) {
        if (InRange(word, table.wordRanges[r], 0xFFFF)) matched = true;
      }
      if (matched) {
        i += 2;
        continue;
      }
    }
    if (table.byteRangeCount <= 0) return 0;
    bool matched = false;
    for (int32_t r = 0; r < table.byteRangeCount && r < 10; ++r) {
      if (InRange(bytes[i], table.byteRanges[r], 0xFF)) matched = true;
    }
    if (!matched) return 0;
    ++i;
  }
  return 1;
}

int IsAllSpace(const char* text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  size_t i = 0;
  while (bytes[i] != 0) {
    if (bytes[i] == 0x20) {
      ++i;
    } else if (bytes[i] == 0x81 && bytes[i + 1] == 0x40) {
      i += 2;
    } else {
      return 0;
    }
  }
  return 1;
}
