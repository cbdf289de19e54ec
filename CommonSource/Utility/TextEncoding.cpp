// PPD encodings and conversion through iconv.
#include "TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "Printing/PrintStatus.h"
#include "Utf.h"

namespace {

// Maps each enum value to its iconv name; an unlisted value gives nullptr, which
// ConvertBytesToUTF8 treats as not convertible.
const char* IconvName(CFStringEncoding encoding) {
  switch (encoding) {
    case kCFStringEncodingMacRoman:
      return "MACINTOSH";
    case kCFStringEncodingMacJapanese:
      return "SHIFT_JIS";
    case kCFStringEncodingISOLatin1:
      return "ISO-8859-1";
    case kCFStringEncodingWindowsLatin1:
      return "CP1252";
    case kCFStringEncodingUTF8:
      return "UTF-8";
  }
  return nullptr;
}

}  // namespace

int GetCFStringEncodingFromPPD(const ppd_file_t* ppd, CFStringEncoding* out) {
  if (out == nullptr) return platform::kPMInvalidParameter;
  struct Entry {
    const char* name;
    CFStringEncoding encoding;
  };
  static constexpr Entry kEncodings[] = {
      {"ISOLatin1", kCFStringEncodingISOLatin1},
      {"WindowsANSI", kCFStringEncodingWindowsLatin1},
      {"JIS83-RKSJ", kCFStringEncodingMacJapanese},
      {"UTF-8", kCFStringEncodingUTF8},
      {"UTF8", kCFStringEncodingUTF8},
  };
  *out = kCFStringEncodingMacRoman;
  // Mac Roman, set just above, stays when there is no PPD or no encoding name.
  if (ppd == nullptr || ppd->lang_encoding == nullptr) return 0;
  for (const Entry& entry : kEncodings) {
    // Matches exactly and case-sensitively; the names are distinct, so at most one entry applies.
    if (std::strcmp(ppd->lang_encoding, entry.name) == 0) *out = entry.encoding;
  }
  return 0;
}

std::optional<std::string> ConvertBytesToUTF8(std::string_view bytes, CFStringEncoding encoding) {
  // UTF-8 input is only checked, by trying to convert it to UTF-16, and then returned as given.
  if (encoding == kCFStringEncodingUTF8) {
    if (!Utf8ToUtf16(bytes)) return std::nullopt;
    return std::string(bytes);
  }
  const char* name = IconvName(encoding);
  if (name == nullptr) return std::nullopt;
  iconv_t converter = iconv_open("UTF-8", name);
  // iconv_open answers (iconv_t)-1 when it does not know a name.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;

  // iconv advances a non-const input pointer, so the bytes are copied into a buffer it may move
  // through.
  std::vector<char> input(bytes.begin(), bytes.end());
  std::string result;
  char* inPointer = input.data();
  size_t inLeft = input.size();
  bool failed = false;
  // Each pass converts as much as fits in 256 bytes. With 600 bytes of Latin-1 "é" (1200 UTF-8
  // bytes, 128 per chunk), there are four full passes and one of 88. Empty input skips the loop
  // and gives an empty string.
  while (inLeft > 0 && !failed) {
    char chunk[256];
    char* outPointer = chunk;
    size_t outLeft = sizeof chunk;
    const size_t status = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
    // Output written before a stop is appended first, so nothing converted in an E2BIG pass is
    // lost.
    result.append(chunk, static_cast<size_t>(outPointer - chunk));
    // E2BIG only means the chunk was full. Any other error, such as an invalid or incomplete
    // sequence, ends the conversion with none.
    if (status == static_cast<size_t>(-1) && errno != E2BIG) failed = true;
  }
  // The converter is closed on both the success and the failure path.
  iconv_close(converter);
  if (failed) return std::nullopt;
  return result;
}
