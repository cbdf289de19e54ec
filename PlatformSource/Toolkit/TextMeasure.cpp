// Text widths: the headless measure and the installed one.
#include "Toolkit/TextMeasure.h"

#include <cstdint>
#include <utility>

namespace platform {
namespace {

// A function-local static, created on first use; it stays empty until SetTextMeasure installs a
// function.
TextMeasure& InstalledMeasure() {
  static TextMeasure measure;
  return measure;
}

// Decodes one UTF-8 character at text[i], advancing i; a malformed byte
// counts as one character of its own.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // A sequence cut off by the end of the text is taken as one lone byte.
  if (i + length > text.size()) length = 1;
  // The mask drops the lead's length bits: a three-byte lead 0xE2 is masked with 0x7F >> 3 = 0x0F,
  // keeping 0x2.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    // A continuation byte must have the form 10xxxxxx; otherwise only the lead is consumed, and
    // the next byte is read afresh as a new character.
    if ((next & 0xC0) != 0x80) {
      length = 1;
      code = lead;
      break;
    }
    code = (code << 6) | (next & 0x3F);
  }
  i += length;
  return code;
}

bool IsZeroWidth(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) ||
         (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

double HeadlessTextWidth(std::string_view text, double fontSize) {
  double ems = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    // NextCodePoint has already advanced i, so skipping the character here cannot loop.
    if (IsZeroWidth(c)) continue;
    // A Latin letter followed by a CJK ideograph at 10 points gives (0.6 + 1.0) * 10 = 16 points.
    ems += IsWide(c) ? 1.0 : 0.6;
  }
  return ems * fontSize;
}

double TextWidth(std::string_view text, double fontSize) {
  const TextMeasure& measure = InstalledMeasure();
  // An empty installed function falls back to the headless measure, which is how an empty
  // SetTextMeasure restores it.
  return measure ? measure(text, fontSize) : HeadlessTextWidth(text, fontSize);
}

void SetTextMeasure(TextMeasure measure) { InstalledMeasure() = std::move(measure); }

}  // namespace platform
